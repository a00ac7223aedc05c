#include "records/scorefile.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "core/log.h"
#include "core/text.h"
#include "online/scores.h"
#include "platform/files.h"
#include "records/awards.h"
#include "records/scores.h"
#include "records/scramble.h"

std::string MyName = "Player";
bool ScoreFileBlocked = false;
bool ScoreSaveFailed = false;

namespace {
constexpr int FlagWords = 27;  // Achieve words 0..26 are stored
constexpr int CounterLines = 40;
constexpr int CountersPerLine = 25;
constexpr int StoredStats = 30;  // Best slots 1..30

// Text to a 64-bit integer by the rule ToInt follows at 32 bits: leading blanks, a sign,
// then decimal digits, "$" and hex digits or "%" and binary digits; wraps at 64 bits.
int64_t ToLong(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= 9 && text[i] <= 13))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (d >= base) break;
        v = v * base + d;
    }
    return static_cast<int64_t>(negative ? 0 - v : v);
}

int32_t Abs32(int32_t v) {
    // Two's complement: the most negative value stays as it is.
    return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
}

std::string RecordText(const Scores& s) {
    std::string t = std::to_string(s.Score) + "|QVR|";
    for (const int64_t v : {int64_t{s.Badges}, s.Timestamp, int64_t{s.Level},
                            int64_t{s.GameMode}, int64_t{s.GameFlags}, int64_t{s.Quit}})
        t += std::to_string(v) + "|";
    for (int k = 1; k <= StoredStats; ++k) t += std::to_string(s.Best[k]) + "|";
    return t;
}

// Every line of the file, scrambled, in file order. Sorts the score list newest first.
std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    lines.push_back(Scramble(RegName + "|" + RegPass, build::RegKey));
    std::string flags;
    for (int w = 0; w < FlagWords; ++w) flags += std::to_string(Achieve[w]) + "|";
    lines.push_back(Scramble(flags, ""));
    for (int m = 0; m < CounterLines; ++m) {
        std::string t;
        for (int k = 0; k < CountersPerLine; ++k)
            t += std::to_string(Achieved[m * CountersPerLine + k]) + "|";
        lines.push_back(Scramble(t, ""));
    }
    SortScores();
    for (const auto& rec : Highscores) {
        if (rec->GameMode < 0) continue;
        lines.push_back(Scramble(RecordText(*rec), ""));
    }
    return lines;
}

Scores RecordFromLine(const std::string& recordPart, const std::string& statsPart) {
    auto field = [&](int n) { return SplitText(recordPart, "|", n, 0); };
    Scores s;
    s.Score = ToLong(field(1));
    s.Name = Trim(field(2));
    s.Badges = Abs32(ToInt(field(3)));
    s.Timestamp = ToLong(field(4));
    s.Level = Abs32(ToInt(field(5)));
    s.GameMode = Abs32(ToInt(field(6)));
    s.GameFlags = Abs32(ToInt(field(7)));
    s.Quit = Abs32(ToInt(field(8)));
    for (int k = 1; k <= StoredStats; ++k)
        s.Best[k] = Abs32(ToInt(SplitText(statsPart, "|", 8 + k, 0)));
    return s;
}
}  // namespace

void SetAccount(const std::string& name, const std::string& pass) {
    RegName = name;
    for (char& c : RegName)
        if (c == '|') c = '_';
    RegPass = pass;
}

bool SaveScores() {
    const std::vector<std::string> lines = FileLines();
    const char* target = ScoreFileBlocked ? ScoreFileAside : ScoreFileName;
    bool ok = false;
    {
        pf::TextFile f;
        if (f.OpenWrite(ScoreFileTemp)) {
            for (const std::string& line : lines)
                if (!f.WriteLine(line)) break;
            ok = f.Sync();
            ok = f.Close() && ok;
        }
    }
    if (ok) ok = pf::RenameFile(ScoreFileTemp, target);
    if (ok) pf::SyncFolder(".");
    if (!ok) {
        pf::DeleteFile(ScoreFileTemp);
        Debug("Could not save the score file; the previous one is kept.");
    } else if (ScoreFileBlocked) {
        Debug("Scores saved as nuscores.new; nuscores.dat could not be read and is kept.");
    }
    ScoreSaveFailed = !ok;
    return ok;
}

int LoadScores() {
    if (ScoreSaveFailed) {
        Debug("The last score save failed; the scores held in memory are kept.");
        return 0;
    }
    if (ScoreFileBlocked) return 0;
    const bool present = pf::IsFile(ScoreFileName) || pf::IsFolder(ScoreFileName);
    if (!present) return 0;
    pf::TextFile f;
    if (!pf::IsFile(ScoreFileName) || !f.OpenRead(ScoreFileName)) {
        // Saving over it would lose whatever it holds: it stays, and saves go beside it.
        ScoreFileBlocked = true;
        Debug("Score file nuscores.dat could not be read; it is kept, and scores are saved as nuscores.new.");
        return 0;
    }

    // A refused line among these zeroes what it held at the next save: keep the file aside.
    // A NUL byte is damage too: the line is refused whole, so no line shifts into another's
    // place.
    bool refused = false;
    auto line = [&]() {
        bool nul = false;
        std::string text = f.ReadLineNoNul(nul);
        if (nul) {
            refused = true;
            text.clear();
        }
        return std::make_pair(text, nul);
    };
    auto next = [&](const std::string& key) {
        const auto [text, nul] = line();
        const std::string plain = nul ? std::string(RefusedLine) : Unscramble(text, key);
        if (plain == RefusedLine) refused = true;
        return plain;
    };

    const std::string account = Trim(next(build::RegKey));
    RegName = SplitText(account, "|", 1, 0);
    // The password is the rest of the line, so one holding "|" comes back whole.
    const size_t bar = account.find('|');
    RegPass = bar == std::string::npos ? account : account.substr(bar + 1);

    const std::string flags = next("");
    for (int w = 0; w < FlagWords; ++w) Achieve[w] = ToInt(SplitText(flags, "|", w + 1, 0));

    for (int m = 0; m < CounterLines; ++m) {
        const std::string line = next("");
        for (int j = 1; j <= CountersPerLine; ++j) {
            const int32_t v = ToInt(SplitText(line, "|", j, 0));
            Achieved[m * CountersPerLine + j - 1] = v < 0 ? TonsMarker : v;
        }
    }

    Highscores.clear();
    bool first = true;
    do {
        auto [text, nul] = line();
        if (nul) continue;
        if (text.size() > 2) text = Unscramble(text, "");
        const std::string recordPart = SplitText(text, PartSeparator, 1, 0);
        if (recordPart.find('|') == std::string::npos) continue;
        const std::string statsPart = SplitText(text, PartSeparator, 2, 0);
        High = std::make_shared<Scores>(RecordFromLine(recordPart, statsPart));
        if (first) MyName = High->Name;
        first = false;
        Highscores.push_back(High);
    } while (!f.Eof());
    // One stable sort at the end orders the list as a sort after every line would.
    SortScores();
    f.Close();

    if (refused) {
        if (pf::CopyFile(ScoreFileName, ScoreFileBad))
            Debug("Score file partly unreadable; a copy is kept as nuscores.bad.");
        else
            Debug("Score file partly unreadable; no copy could be kept.");
    }
    return 0;
}
