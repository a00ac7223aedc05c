// The command line of a tool or benchmark: --help (or -h) anywhere prints the tool's help on
// standard output and ends with status 0; a bad argument ends with status 2 and one line
// that names the argument and what is wrong with it ("autoplay: --level 5: levels are 1 to
// 4"). Words are read left to right; the value of an option is the word after it.
// Every tool reads its command line first, so this is also where a tool's run is made to
// end on Ctrl-C or a termination request, with the signal's status (130, 143).
#pragma once
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/leveldate.h"
#include "platform/input.h"

namespace tools {

struct Day {
    int year = 0, month = 0, day = 0;
};

// A day written YYYY-MM-DD that the calendar has; false for anything else.
inline bool ReadDay(const std::string& s, Day& out) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (s[static_cast<size_t>(i)] < '0' || s[static_cast<size_t>(i)] > '9') return false;
    Day d{std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()), std::atoi(s.substr(8, 2).c_str())};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
        return false;
    out = d;
    return true;
}

// A whole number from lo to hi, the whole text of it; false for anything else ("5x", "",
// "1.5", a number out of range).
inline bool ReadWhole(const std::string& s, long lo, long hi, long& out) {
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || end == s.c_str() || *end != 0 || errno == ERANGE || n < lo || n > hi) return false;
    out = n;
    return true;
}

// A finite number, the whole text of it; false for anything else ("1.5x", "", nan, inf, a
// number too big for a float). One too small to tell from 0 reads as scanf reads it.
inline bool ReadFinite(const std::string& s, float& out) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || end == s.c_str() || *end != 0 || !std::isfinite(v)) return false;
    out = v;
    return true;
}

class Cli {
public:
    // help: the whole text --help prints (usage, what it does, each option, an example).
    Cli(int argc, char** argv, const char* name, const char* help) : argc_(argc), argv_(argv), name_(name) {
        pf::SignalsEndTheProcess();
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--help" || a == "-h") {
                std::fputs(help, stdout);
                std::exit(0);
            }
        }
    }

    bool Done() const { return at_ >= argc_; }
    // The next word.
    std::string Word() { return argv_[at_++]; }
    // The next word, which is not an option: "-x: no such option" for a word that starts
    // with "-" (a negative number aside).
    std::string Plain() {
        const std::string w = Word();
        if (IsOption(w)) Fail(w + ": no such option");
        return w;
    }
    // A word that starts with "-", a negative number aside.
    static bool IsOption(const std::string& w) {
        return w.size() > 1 && w[0] == '-' && (w[1] < '0' || w[1] > '9');
    }
    // The words not read yet.
    int Left() const { return argc_ - at_; }

    // The value that follows the option just read; "<opt>: needs <what>" when there is none.
    std::string Value(const std::string& opt, const char* what = "a value") {
        if (Done()) Fail(opt + ": needs " + what);
        return Word();
    }

    // A whole number from lo to hi; otherwise "<opt> <text>: <range>" (range defaults to
    // "a whole number from lo to hi").
    long Number(const std::string& opt, const std::string& text, long lo, long hi, const std::string& range = "") {
        long n = 0;
        if (!ReadWhole(text, lo, hi, n))
            Fail(Named(opt, text) + ": " +
                 (range.empty() ? "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) : range));
        return n;
    }
    // The next word as a number (Value, then Number).
    long NumberOf(const std::string& opt, long lo, long hi, const std::string& range = "",
                  const char* what = "a number") {
        return Number(opt, Value(opt, what), lo, hi, range);
    }

    // A day of the calendar; "<opt> <text>: no such date" otherwise.
    Day Date(const std::string& opt, const std::string& text) {
        Day d;
        if (!ReadDay(text, d)) Fail(Named(opt, text) + ": no such date (YYYY-MM-DD)");
        return d;
    }

    // A display mode WxH from 320x200 to 8190x8190; "<opt> <text>: ..." otherwise.
    void Mode(const std::string& opt, const std::string& text, int& w, int& h) {
        char tail = 0;
        int mw = 0, mh = 0;
        if (std::sscanf(text.c_str(), "%dx%d%c", &mw, &mh, &tail) != 2 || mw < 320 || mh < 200 || mw > 8190 ||
            mh > 8190)
            Fail(Named(opt, text) + ": not a mode WxH from 320x200 to 8190x8190");
        w = mw;
        h = mh;
    }

    // The benchmarks' optional "[WxH] [FRAMES]", FRAMES at least 60.
    void SizeAndFrames(int& w, int& h, int& frames) {
        if (!Done()) Mode("", Plain(), w, h);
        if (!Done()) frames = static_cast<int>(Number("FRAMES", Plain(), 60, 10000000));
    }

    // An optional next word that can only be `word`: true when it is there.
    bool Keyword(const std::string& word) {
        if (Done()) return false;
        const std::string w = Plain();
        if (w != word) Fail(w + ": can only be \"" + word + "\" here");
        return true;
    }

    // Fails on the first word not read yet ("<word>: <why>").
    void NoMore(const char* why = "one word too many") {
        if (!Done()) Fail(Word() + ": " + why);
    }

    // "<name>: <why>" and status 2.
    [[noreturn]] void Fail(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n(%s --help lists the options)\n", name_, why.c_str(), name_);
        std::exit(2);
    }

private:
    static std::string Named(const std::string& opt, const std::string& text) {
        return opt.empty() ? text : opt + " " + text;
    }

    int argc_;
    char** argv_;
    const char* name_;
    int at_ = 1;
};

}  // namespace tools
