// Input scripts for the headless drivers: one event a line, keyed by a frame number that
// the driver counts (for titlerun, title frames from 1).
//   <frame> key <vk> down|up
//   <frame> mouse <x> <y>
//   <frame> button <1|2> down|up
//   <frame> close
// "#" starts a comment; blank lines are skipped. A line that does not read whole (a frame
// "5x", a word too many) is an error, named by its number.
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "tools/shared/cli.h"

namespace tools {

using InputScript = std::multimap<int, pf::ScriptEvent>;

// The words of a script line, a CR at its end and the comment from "#" left out; none for a
// blank line or a comment.
inline std::vector<std::string> ScriptWords(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream s(line);
    std::vector<std::string> words;
    for (std::string w; s >> w;) words.push_back(w);
    return words;
}

// Reads the script at path into out; false with a message in error when it cannot.
inline bool ReadInputScript(const std::string& path, InputScript& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = ScriptWords(line);
        if (w.empty()) continue;
        const std::string at = "line " + std::to_string(n) + ": ";
        long frame = 0;
        if (!ReadWhole(w[0], 0, 2147483647L, frame)) {
            error = at + "\"" + w[0] + "\" is not a frame (a whole number from 0)";
            return false;
        }
        // The words after the frame, each as its kind of event wants it.
        const auto state = [&w](size_t i) { return w[i] == "down" || w[i] == "up"; };
        const auto whole = [&w](size_t i, long lo, long hi, int& v) {
            long x = 0;
            if (!ReadWhole(w[i], lo, hi, x)) return false;
            v = static_cast<int>(x);
            return true;
        };
        const std::string what = w.size() > 1 ? w[1] : "";
        pf::ScriptEvent ev{pf::ScriptEvent::Close};
        bool ok = false;
        if (what == "key") {
            ok = w.size() == 4 && whole(2, 1, 255, ev.a) && state(3);
            ev.kind = ok && w[3] == "down" ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv;
        } else if (what == "mouse") {
            ev.kind = pf::ScriptEvent::MouseMove;
            ok = w.size() == 4 && ReadFinite(w[2], ev.x) && ReadFinite(w[3], ev.y);
        } else if (what == "button") {
            ok = w.size() == 4 && whole(2, 1, 3, ev.a) && state(3);
            ev.kind = ok && w[3] == "down" ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv;
        } else if (what == "close") {
            ok = w.size() == 2;
        }
        if (!ok) {
            error = at + "cannot read \"" + line + "\"";
            return false;
        }
        out.emplace(static_cast<int>(frame), ev);
    }
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace tools
