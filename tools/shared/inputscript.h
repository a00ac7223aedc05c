// Input scripts for the headless drivers: one event a line, keyed by a frame number that
// the driver counts (for titlerun, title frames from 1).
//   <frame> key <vk> down|up
//   <frame> mouse <x> <y>
//   <frame> button <1|2> down|up
//   <frame> close
// Blank lines and lines starting with "#" are skipped. A line that does not read is an
// error, named by its number.
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testhooks.h"

namespace tools {

using InputScript = std::multimap<int, pf::ScriptEvent>;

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
        std::istringstream s(line);
        int frame = 0;
        std::string what;
        if (line.empty() || line[0] == '#' || !(s >> frame)) {
            if (line.empty() || line[0] == '#') continue;
            error = "line " + std::to_string(n) + ": no frame number";
            return false;
        }
        s >> what;
        pf::ScriptEvent ev{pf::ScriptEvent::Close};
        std::string state;
        bool ok = frame >= 0;
        if (what == "key") {
            ok = ok && (s >> ev.a >> state) && (state == "down" || state == "up") && ev.a > 0 &&
                 ev.a < 256;
            ev.kind = state == "down" ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv;
        } else if (what == "mouse") {
            ev.kind = pf::ScriptEvent::MouseMove;
            ok = ok && static_cast<bool>(s >> ev.x >> ev.y);
        } else if (what == "button") {
            ok = ok && (s >> ev.a >> state) && (state == "down" || state == "up") && ev.a >= 1 &&
                 ev.a <= 3;
            ev.kind = state == "down" ? pf::ScriptEvent::MouseDownEv : pf::ScriptEvent::MouseUpEv;
        } else if (what != "close") {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(n) + ": cannot read \"" + line + "\"";
            return false;
        }
        out.emplace(frame, ev);
    }
    return true;
}

}  // namespace tools
