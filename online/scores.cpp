#include "online/scores.h"

#include "build_settings.h"
#include "online/http.h"

std::string ScoreServerHost = build::ScoreServerHost;
std::string RegName;
std::string RegPass;

namespace {
void SanitiseText(std::string& s) {
    static const char kUnsafe[] = "*\"'-+&?{}[]~#\\/:;";
    for (const char* u = kUnsafe; *u; ++u)
        for (char& c : s)
            if (c == *u) c = '_';
}

// Account check, connection, one GET, close, body. "" when nothing could be fetched.
std::string Fetch(const std::string& path) {
    Thttp http;
    std::string response;
    if (http.Open(ScoreServerHost, 0) == 1) response = http.Get(path);
    http.Close();
    return ExtractBody(response);
}

// A blank or a control character (CR and LF among them) would end the request line early
// or start a header line of the caller's making.
bool BreaksRequestLine(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7F) return true;
    return false;
}

std::string Send(const std::string& page, const std::string& weekKey, const std::string& inputKey,
                 const std::string& input) {
    SanitiseLogin();
    if (RegName.size() < 4 || RegPass.size() < 4) return "WRONG PASSWORD";
    // The caller encodes the input; it goes into the query as given. One that would break
    // the request line is refused and sends nothing, with the result of a failed connection.
    if (BreaksRequestLine(input)) return {};
    return Fetch("/enscore/" + page + "?" + weekKey + "=" + std::to_string(build::GameWeek) + "&" +
                 inputKey + "=" + input);
}
}  // namespace

void SanitiseLogin() {
    SanitiseText(RegName);
    SanitiseText(RegPass);
}

std::string ExtractBody(const std::string& t) {
    std::string r;
    bool on = false;
    const size_t len = t.size();
    for (size_t p = 0; p < len; ++p) {
        if (p + 1 < len && t[p] == '\n' && t[p + 1] == '\n') {
            on = !on;
            p += 2;
        }
        if (on && p < len) r.push_back(t[p]);
    }
    return r;
}

std::string ServerSend(const std::string& input) { return Send("scores.php", "Week", "Input", input); }
std::string ServerSend2(const std::string& input) { return Send("login.php", "week", "input", input); }

std::string ServerGet(const std::string& table) {
    SanitiseLogin();
    // The name goes into the path as the caller gives it (the caller encodes what it must);
    // one that is not a single path segment, or would break the request line, is refused.
    if (table.find('/') != std::string::npos || BreaksRequestLine(table)) return {};
    return Fetch("/enscore/tables/" + std::to_string(build::GameWeek) + "/" + table + ".txt");
}
