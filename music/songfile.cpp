// Song files: five sections of pattern lines, each with an optional STRETCH mode.
#include <string>

#include "music/music.h"
#include "platform/files.h"

namespace {

bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && Blank(s[a])) ++a;
    while (b > a && Blank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// One trimmed line; section is the selected song-file section, -1 before the first.
void SongLine(const std::string& line, int& section) {
    static const char* const kKeys[5] = {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"};
    if (!line.empty() && line[0] == '[') {
        std::string key;
        for (char c : Upper(line))
            if (c != ']') key.push_back(c);
        for (int s = 0; s < 5; ++s)
            if (key == kKeys[s]) section = s;
    }
    if (section >= 0 && Upper(line.substr(0, 7)) == "STRETCH") {
        const std::string up = Upper(line);
        if (EndsWith(up, "FALSE")) QVRM_Stretch[section] = 0;
        if (EndsWith(up, "RANDOM")) QVRM_Stretch[section] = 1;
        if (EndsWith(up, "RANDOM+")) QVRM_Stretch[section] = 2;
        if (EndsWith(up, "DOUBLE")) QVRM_Stretch[section] = -2;
    }
    if (section >= 0 && !line.empty() && line[0] == '"') {
        // A full section keeps its first lines and drops the rest, so the count never
        // names a slot that holds no line of this song.
        if (QVRM_Many[section] >= QVRM_MaxLines) return;
        std::string text;
        for (char c : line)
            if (c != '"') text.push_back(c);
        ++QVRM_Many[section];
        QVRM_Set[section * 1000 + QVRM_Many[section]] = text;
    }
}

}  // namespace

bool QVRM_ReadSongFile(const std::string& path) {
    // A folder or an unreadable file counts as no song.
    if (!pf::IsFile(path)) return false;
    pf::TextFile f;
    if (!f.OpenRead(path)) return false;
    int section = -1;
    do {
        SongLine(Trim(f.ReadLine()), section);
    } while (!f.Eof());
    f.Close();
    return true;
}

bool QVRM_ReadSong(const std::string& name) { return QVRM_ReadSongFile("music/" + name + ".ini"); }
