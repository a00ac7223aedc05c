// Prints the levels of a day as a game builds them: levelview [--json] YYYY-MM-DD
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/calendar.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "level/titles.h"
#include "play/game.h"

namespace {

struct LevelInfo {
    int level = 0;
    std::string title;
    int enemies[5] = {};
    int boss = 0;  // 0 while the enemy phase does not exist
};

bool ParseDate(const std::string& s, int& y, int& m, int& d) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[i] < '0' || s[i] > '9') return false;
    y = std::atoi(s.substr(0, 4).c_str());
    m = std::atoi(s.substr(5, 2).c_str());
    d = std::atoi(s.substr(8, 2).c_str());
    return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int Usage() {
    std::fprintf(stderr, "usage: levelview [--json] YYYY-MM-DD\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::string date;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--json") json = true;
        else if (date.empty() && a.size() && a[0] != '-') date = a;
        else return Usage();
    }
    int y = 0, m = 0, d = 0;
    if (!ParseDate(date, y, m, d)) return Usage();

    RegisterBaddies();
    ChooseDay(y, m, d);
    std::vector<LevelInfo> levels;
    for (int level = 1; level <= 4; ++level) {
        Level = level;
        LevelInfo info;
        info.level = level;
        GetLevelBaddies(GameMode, level, PlayDay);
        info.title = GetLevelTitle(GameMode, level);
        for (int s = 0; s < 5; ++s) info.enemies[s] = BadSel[s + 1];
        levels.push_back(info);
    }

    if (json) {
        std::printf("{\"date\": \"%s\", \"levels\": [", date.c_str());
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelInfo& l = levels[i];
            std::printf("%s{\"level\": %d, \"title\": %s, \"enemies\": [%d, %d, %d, %d, %d], \"boss\": ",
                        i ? ", " : "", l.level, JsonText(l.title).c_str(), l.enemies[0], l.enemies[1],
                        l.enemies[2], l.enemies[3], l.enemies[4]);
            if (l.boss) std::printf("%d}", l.boss);
            else std::printf("null}");
        }
        std::printf("]}\n");
        return 0;
    }
    static const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    std::printf("%s (%s), day key %d\n", date.c_str(), days[PlayDay], GameMode);
    for (const LevelInfo& l : levels) {
        std::printf("level %d: %s\n  enemies:", l.level, l.title.c_str());
        for (int k : l.enemies) std::printf(" %d %s,", k, BadName[k].c_str());
        if (l.boss) std::printf("\n  boss: %d %s\n", l.boss, BadName[l.boss].c_str());
        else std::printf("\n  boss: (not chosen yet)\n");
    }
    return 0;
}
