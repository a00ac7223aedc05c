#include "records/scorefile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "core/log.h"
#include "core/text.h"
#include "online/scores.h"
#include "platform/clock.h"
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
constexpr int HeadLines = 2 + CounterLines;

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

// What a plain line looks like: the format gives each kind its own count of values.
enum class LineKind { Other, Flags, Counters, Record };

LineKind KindOf(const std::string& plain) {
    const std::string recordPart = SplitText(plain, PartSeparator, 1, 0);
    if (recordPart.find('|') != std::string::npos && Trim(SplitText(recordPart, "|", 2, 0)) == "QVR")
        return LineKind::Record;
    if (plain.empty() || plain.back() != '|') return LineKind::Other;
    const auto bars = std::count(plain.begin(), plain.end(), '|');
    if (bars == FlagWords) return LineKind::Flags;
    if (bars == CountersPerLine) return LineKind::Counters;
    return LineKind::Other;
}

// The run's list started from the file saved aside: it read that file, or made it.
bool gAsideOwned = false;
// Saves wait this long for another copy of the game to finish its own.
constexpr int LockWaitMs = 20000;

bool Exists(const char* name) { return pf::IsFile(name) || pf::IsFolder(name); }

bool IsBackupName(const std::string& name) {
    const std::string head = ScoreBackupHead, tail = ScoreBackupTail;
    return name.size() > head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Copies the file as it was read under a name of its time, then drops the oldest copies
// past the number kept. Returns the copy's name, "" when none could be made.
std::string KeepBackup(const char* source) {
    const pf::LocalTime t = pf::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    // Copies made within one second count on from the last one, so the names keep their order.
    const std::string prefix = ScoreBackupHead + std::string(stamp) + "-";
    int seq = 1;
    for (const std::string& b : ScoreFileBackups())
        if (b.compare(0, prefix.size(), prefix) == 0) seq = std::max(seq, std::atoi(b.c_str() + prefix.size()) + 1);
    char tail[8];
    std::snprintf(tail, sizeof tail, "%02d", seq);
    const std::string name = prefix + tail + ScoreBackupTail;
    if (seq > 99 || Exists(name.c_str())) return "";
    if (!pf::CopyFile(source, name)) {
        pf::DeleteFile(name);
        return "";
    }
    std::vector<std::string> backups = ScoreFileBackups();
    for (size_t k = 0; k + ScoreBackupsKept < backups.size(); ++k) pf::DeleteFile(backups[k]);
    return name;
}

// Where the head's lines stand in a file read as plain lines. The flag line belongs after
// the account line and the counter lines after it; lines added or lost in between move
// them, and stray copies of them can stand among the records.
struct HeadPlaces {
    size_t flags = 0;                        // 0: no flag line to read
    std::array<size_t, CounterLines> counters{};  // 0: that counter line reads as refused
    size_t end = HeadLines;                  // the first line of the record section
    bool misplaced = false;                  // a head line stands away from its place
};

HeadPlaces FindHead(const std::vector<LineKind>& kind) {
    const size_t count = kind.size();
    HeadPlaces h;

    // The flag line at its place, else the first one before any counter line.
    if (kind[1] != LineKind::Flags)
        for (size_t n = 2; n < count && kind[n] != LineKind::Counters; ++n)
            if (kind[n] == LineKind::Flags) {
                h.flags = n;
                break;
            }
    if (!h.flags && kind[1] != LineKind::Counters && kind[1] != LineKind::Record) h.flags = 1;
    h.misplaced = h.flags != 1;

    // The counter lines run from after the flag line to where the records start: two
    // record lines in a row, so that one record line that slipped in among the counters
    // does not end them.
    const size_t start = h.flags ? h.flags + 1 : 1;
    size_t stop = count;
    for (size_t n = start; n + 1 < count; ++n)
        if (kind[n] == LineKind::Record && kind[n + 1] == LineKind::Record) {
            stop = n;
            break;
        }
    std::vector<size_t> found;
    for (size_t n = start; n < stop; ++n)
        if (kind[n] == LineKind::Counters) found.push_back(n);

    const size_t base = h.flags ? h.flags : 1;
    if (found.size() == CounterLines) {
        // All forty are there: lines added between them are passed over.
        std::copy(found.begin(), found.end(), h.counters.begin());
    } else {
        // A line refused, lost or doubled: nothing tells where a line went missing or came
        // in, so each counter line is read at its place, as an intact head would be. A
        // refused line there reads 0, and no record or flag line is read as counters.
        h.misplaced = h.misplaced || found.size() > CounterLines;
        for (size_t m = 0; m < CounterLines; ++m) {
            const size_t n = base + 1 + m;
            if (n < stop && (kind[n] == LineKind::Counters || kind[n] == LineKind::Other))
                h.counters[m] = n;
            else
                h.misplaced = true;
        }
    }
    for (size_t m = 0; m < CounterLines; ++m) {
        if (h.counters[m] && h.counters[m] != 2 + m) h.misplaced = true;
        h.end = std::max(h.end, h.counters[m] + 1);
    }
    return h;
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

void ResetScoreFileState() {
    ScoreFileBlocked = false;
    ScoreSaveFailed = false;
    gAsideOwned = false;
}

std::vector<std::string> ScoreFileBackups() {
    std::vector<std::string> names;
    for (const std::string& name : pf::ListFolder("."))
        if (IsBackupName(name) && pf::IsFile(name)) names.push_back(name);
    std::sort(names.begin(), names.end());  // the names sort by their time
    return names;
}

void SetAccount(const std::string& name, const std::string& pass) {
    RegName = name;
    RegPass = pass;
    for (std::string* text : {&RegName, &RegPass})
        for (char& c : *text)
            if (c == '|') c = '_';
}

bool SaveScores() {
    const std::vector<std::string> lines = FileLines();
    const char* target = ScoreFileBlocked ? ScoreFileAside : ScoreFileName;
    bool ok = false;
    // Another copy of the game on this folder saves in turn, never in between.
    pf::FolderLock lock;
    if (!lock.Take(".", LockWaitMs)) {
        Debug("Could not lock the score file's folder for the save.");
    } else if (ScoreFileBlocked && !gAsideOwned && Exists(ScoreFileAside)) {
        Debug("nuscores.new holds scores this run could not read; it is kept.");
    } else {
        // Only a save holds the lock: a temporary file found now was left by one that died.
        for (const std::string& name : pf::ListFolder("."))
            if (pf::IsReplaceTemp(name, ScoreFileName) || pf::IsReplaceTemp(name, ScoreFileAside))
                pf::DeleteFile(name);
        ok = pf::ReplaceFile(target, lines);
        if (ok && ScoreFileBlocked) gAsideOwned = true;
    }
    if (!ok) {
        Debug("Could not save the score file; the previous one is kept.");
    } else if (ScoreFileBlocked) {
        Debug("Scores saved as nuscores.new; nuscores.dat could not be read and is kept.");
    }
    ScoreSaveFailed = !ok;
    return ok;
}

namespace {
struct FileLine {
    std::string text;
    bool nul = false;
};

void ReadScoreFile(pf::TextFile& f, const char* source) {
    // Every line first: where each kind of line stands is checked before any is used.
    // A NUL byte is damage: its line is refused whole, so no line shifts into another's place.
    std::vector<FileLine> raw;
    auto read = [&] {
        FileLine l;
        l.text = f.ReadLineNoNul(l.nul);
        if (l.nul) l.text.clear();
        raw.push_back(std::move(l));
    };
    for (int n = 0; n < HeadLines; ++n) read();  // a missing line reads empty
    do read();
    while (!f.Eof());
    f.Close();

    std::vector<std::string> plain(raw.size());
    int refused = 0;
    for (size_t n = 0; n < raw.size(); ++n) {
        const bool head = n < HeadLines;
        if (raw[n].nul)
            plain[n] = RefusedLine;
        else if (head || raw[n].text.size() > 2)
            plain[n] = Unscramble(raw[n].text, n == 0 ? build::RegKey : "");
        else
            plain[n] = raw[n].text;
        if (plain[n] == RefusedLine && (head || raw[n].nul || raw[n].text.size() > 2)) ++refused;
    }

    const std::string account = Trim(plain[0]);
    RegName = SplitText(account, "|", 1, 0);
    RegPass = SplitText(account, "|", 2, 0);

    std::vector<LineKind> kind(raw.size(), LineKind::Other);
    for (size_t n = 1; n < raw.size(); ++n) kind[n] = KindOf(plain[n]);
    const HeadPlaces head = FindHead(kind);
    const std::string refusedText = RefusedLine;
    const std::string& flags = head.flags ? plain[head.flags] : refusedText;
    for (int w = 0; w < FlagWords; ++w) Achieve[w] = ToInt(SplitText(flags, "|", w + 1, 0));
    for (int m = 0; m < CounterLines; ++m) {
        const std::string& line = head.counters[m] ? plain[head.counters[m]] : refusedText;
        for (int j = 1; j <= CountersPerLine; ++j) {
            const int32_t v = ToInt(SplitText(line, "|", j, 0));
            Achieved[m * CountersPerLine + j - 1] = v < 0 ? TonsMarker : v;
        }
    }

    // Lines the head did not use: in the head's stretch only score records count; after it
    // every line is a record line, but a stray flag or counter line is refused by itself.
    std::vector<bool> used(raw.size(), false);
    used[0] = true;
    if (head.flags) used[head.flags] = true;
    for (const size_t n : head.counters)
        if (n) used[n] = true;
    bool misplaced = head.misplaced;
    Highscores.clear();
    bool first = true;
    for (size_t n = 1; n < raw.size(); ++n) {
        if (used[n] || raw[n].nul) continue;
        const LineKind k = kind[n];
        if (k == LineKind::Flags || k == LineKind::Counters) {
            misplaced = true;
            continue;
        }
        if (n < head.end && k != LineKind::Record) {
            if (plain[n] != RefusedLine) misplaced = true;
            continue;
        }
        if (n < HeadLines && k == LineKind::Record) misplaced = true;
        const std::string& text = plain[n];
        const std::string recordPart = SplitText(text, PartSeparator, 1, 0);
        if (recordPart.find('|') == std::string::npos) continue;
        const std::string statsPart = SplitText(text, PartSeparator, 2, 0);
        High = std::make_shared<Scores>(RecordFromLine(recordPart, statsPart));
        if (first) MyName = High->Name;
        first = false;
        Highscores.push_back(High);
    }
    // One stable sort at the end orders the list as a sort after every line would.
    SortScores();

    if (refused == 0 && !misplaced) return;
    // The next save writes what memory holds now: the file as it was read is kept first.
    const std::string copy = KeepBackup(source);
    std::string what = std::string("Score file ") + source;
    if (misplaced)
        what += " has lines out of place (" + std::to_string(raw.size()) + " lines); " +
                std::to_string(Highscores.size()) + " score records read";
    else
        what += " partly unreadable: " + std::to_string(refused) + " lines refused";
    Debug(what + (copy.empty() ? "; no copy could be kept." : "; a copy is kept as " + copy + "."));
}
}  // namespace

int LoadScores() {
    if (ScoreSaveFailed) {
        Debug("The last score save failed; the scores held in memory are kept.");
        return 0;
    }
    // Saves of another copy hold it: the read and its backup copy see one and the same file.
    // Without it the read goes on as before.
    pf::FolderLock lock;
    lock.Take(".", LockWaitMs);
    if (!ScoreFileBlocked) {
        if (!Exists(ScoreFileName)) return 0;
        pf::TextFile f;
        if (pf::IsFile(ScoreFileName) && f.OpenRead(ScoreFileName)) {
            if (Exists(ScoreFileAside))
                Debug("nuscores.new holds scores saved while nuscores.dat could not be read; it is kept.");
            ReadScoreFile(f, ScoreFileName);
            return 0;
        }
        // Saving over it would lose whatever it holds: it stays, and saves go beside it.
        ScoreFileBlocked = true;
        Debug("Score file nuscores.dat could not be read; it is kept, and scores are saved as nuscores.new.");
    }
    // The file saved aside stands in for it, read and saved as it would be.
    if (!Exists(ScoreFileAside)) return 0;
    pf::TextFile f;
    if (pf::IsFile(ScoreFileAside) && f.OpenRead(ScoreFileAside)) {
        if (!gAsideOwned) Debug("Reading the scores saved aside in nuscores.new.");
        gAsideOwned = true;
        ReadScoreFile(f, ScoreFileAside);
    } else {
        gAsideOwned = false;
        Debug("nuscores.new could not be read either; it is kept, and scores are not saved.");
    }
    return 0;
}
