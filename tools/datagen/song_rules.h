// Reads a song file the way the music player does and lists what would make it play
// badly: used by the generator before it writes a song, and by the tests on the result.
#pragma once
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace songrules {

enum Section { Drums, Chords, Bass, Melody, Accompany, SectionCount };
inline const char* const kSectionKey[SectionCount] = {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"};

// The tracker-keyboard keys and their semitones above "q". "z" is a key that sounds nothing.
inline const std::string kKeys = "zsxdcvgbhnjmq2w3er5t6y7ui9o0p[=]";
inline int Semitones(char c) {
    const size_t at = kKeys.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return at == std::string::npos || at == 0 ? -99 : static_cast<int>(at) - 12;
}
inline bool SoundingKey(char c) { return Semitones(c) != -99; }

struct Song {
    std::array<std::vector<std::string>, SectionCount> lines;
    std::array<int, SectionCount> stretch{-1, -1, -1, -1, -1};
    std::vector<std::string> problems;  // lines the player would skip or misread
};

inline std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
inline bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// text is the whole file. Lines end at LF, NUL or the end; CR is dropped; each line is
// trimmed of codes 0..32 at both ends before it is looked at.
inline Song Read(const std::string& text) {
    Song song;
    int selected = -1;
    size_t pos = 0;
    int lineNo = 0;
    for (;;) {
        std::string line;
        bool more = false;
        while (pos < text.size()) {
            const char c = text[pos++];
            if (c == '\n' || c == '\0') {
                more = true;
                break;
            }
            if (c != '\r') line.push_back(c);
        }
        ++lineNo;
        size_t a = 0, b = line.size();
        while (a < b && static_cast<unsigned char>(line[a]) <= 32) ++a;
        while (b > a && static_cast<unsigned char>(line[b - 1]) <= 32) --b;
        line = line.substr(a, b - a);
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        if (line.empty() || line[0] == ';' || line[0] == '#') {
            // blank or comment
        } else if (line[0] == '[') {
            std::string key;
            for (char c : Upper(line))
                if (c != ']') key.push_back(c);
            bool found = false;
            for (int s = 0; s < SectionCount; ++s)
                if (key == kSectionKey[s]) {
                    selected = s;
                    found = true;
                }
            if (!found) song.problems.push_back(where + "unknown section " + line);
        } else if (Upper(line.substr(0, 7)) == "STRETCH") {
            const std::string up = Upper(line);
            int mode = 99;
            if (EndsWith(up, "FALSE")) mode = 0;
            if (EndsWith(up, "RANDOM")) mode = 1;
            if (EndsWith(up, "RANDOM+")) mode = 2;
            if (EndsWith(up, "DOUBLE")) mode = -2;
            if (selected < 0) song.problems.push_back(where + "stretch line before any section");
            else if (mode == 99) song.problems.push_back(where + "stretch line without a mode: " + line);
            else song.stretch[selected] = mode;
        } else if (line[0] == '"') {
            std::string body;
            for (char c : line)
                if (c != '"') body.push_back(c);
            if (line.size() < 2 || line.back() != '"' || body.size() + 2 != line.size())
                song.problems.push_back(where + "pattern line must be one quoted text: " + line);
            if (selected < 0) song.problems.push_back(where + "pattern line before any section");
            else song.lines[selected].push_back(body);
        } else {
            song.problems.push_back(where + "neither section, stretch, pattern nor comment: " + line);
        }
        if (!more) break;
    }
    return song;
}

// The spacing factors a section's stretch mode can give its lines.
inline std::vector<int> Factors(int mode) {
    switch (mode) {
    case 0: return {1};
    case 1: return {1, 2};
    case 2: return {1, 2, 4};
    case -2: return {4};
    default: return {2};
    }
}

// Checks the content: every section has lines the player can use, drum lines fit the
// 64-row pattern, chord lines are whole patterns of sounding keys, notes are keys.
inline std::vector<std::string> Check(const Song& song) {
    std::vector<std::string> out = song.problems;
    static const char* const name[SectionCount] = {"drums", "chords", "bass", "melody", "accompany"};
    for (int s = 0; s < SectionCount; ++s) {
        const auto& lines = song.lines[s];
        if (lines.empty()) out.push_back(std::string(name[s]) + ": no lines");
        if (lines.size() > 998) out.push_back(std::string(name[s]) + ": more than 998 lines");
        for (const std::string& l : lines) {
            const std::string what = std::string(name[s]) + " \"" + l + "\": ";
            if (l.empty()) {
                out.push_back(what + "empty line");
                continue;
            }
            if (s == Drums) {
                for (char c : l)
                    if (!(c >= '1' && c <= '8') && c != '.' && c != ' ')
                        out.push_back(what + "drum rows are 1-8, '.' or blank");
                for (int f : Factors(song.stretch[s]))
                    if (64 % (static_cast<int>(l.size()) * f) != 0)
                        out.push_back(what + "does not divide the 64-row pattern");
            } else if (s == Chords) {
                if (l.size() % 4 != 0) out.push_back(what + "length is not a whole number of patterns");
                for (char c : l)
                    if (!SoundingKey(c)) out.push_back(what + "chord letters must be sounding keys");
            } else {
                for (char c : l)
                    if (c != ' ' && !SoundingKey(c)) out.push_back(what + "notes must be sounding keys");
            }
        }
    }
    if (song.lines[Chords].size() != song.lines[Bass].size())
        out.push_back("chords and bass differ in line count, so bass lines are not matched to chords");
    return out;
}

}  // namespace songrules
