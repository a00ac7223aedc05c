/*
 * A one-shot HTTP/1.0 client over a platform TCP stream. Open resolves the host to IPv4, connects
 * on the fixed Port and sets the read timeout and response cap. Get or Post then build the request
 * text and hand it to Send, which writes it and reads lines until the peer closes or the deadline
 * passes. With closeFlag set, Send closes the stream itself; otherwise Close or the destructor
 * does.
 */
#include "online/http.h"

#include "platform/clock.h"

Thttp::Thttp() : agent("VexilThttp/1.0") {}
Thttp::~Thttp() { Close(); }

// Open must come before Get or Post: Send returns an empty string while stream is false, as after
// a failed lookup or connect.
int Thttp::Open(const std::string& hostName, int closeFlag) {
    sock = std::make_unique<pf::TcpStream>();
    // The whole request, from the name lookup to the last byte read, has one deadline.
    sock->SetDeadline(RequestTimeoutMs);
    const std::string ip = pf::LookupIPv4(hostName);
    if (ip.empty()) return 0;
    if (!sock->Connect(ip, Port, ConnectTimeoutMs)) return 0;
    sock->SetReadTimeout(ReadTimeoutMs);
    sock->SetCap(ResponseCap);
    host = hostName;
    stream = true;
    autoClose = closeFlag;
    return 1;
}

// One line write (the request and then CR LF), then every line until the peer closes,
// joined by LF, without the last LF.
std::string Thttp::Send(const std::string& request) {
    if (!stream || !sock) return {};
    sock->Write(request + "\r\n");
    std::string response;
    const uint32_t start = pf::Millisecs();
    while (!sock->Eof()) {
        response += sock->ReadLine();
        response += '\n';
        // The unsigned clock difference stays right across a wrap of the millisecond counter.
        if (!sock->ok() || pf::Millisecs() - start > static_cast<uint32_t>(RequestTimeoutMs)) break;
    }
    if (autoClose) Close();
    if (!response.empty()) response.pop_back();
    return response;
}

std::string Thttp::Get(const std::string& path) {
    return Send("GET /" + path + " HTTP/1.0\nHost: " + host + "\nUser-Agent: " + agent + "\n\n");
}

std::string Thttp::Post(const std::string& path, const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
    std::string body;
    for (size_t i = 0; i < names.size(); ++i) {
        // A name without a matching value is sent with an empty value, and extra values are
        // ignored. Every pair ends in '&', and the last one is removed below, so two pairs give
        // "a=1&b=2".
        body += UrlEncode(names[i]) + "=" + UrlEncode(i < values.size() ? values[i] : std::string()) + "&";
    }
    if (!body.empty()) body.pop_back();
    return Send("POST /" + path + " HTTP/1.0\nHost: " + host + "\nUser-Agent: " + agent +
                "\nContent-Length: " + std::to_string(body.size()) +
                "\nContent-Type: application/x-www-form-urlencoded\n\n" + body);
}

int Thttp::Close() {
    if (sock) sock->Close();
    stream = false;
    return 0;
}

namespace {
std::string EncodeUnits(const char16_t* s, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        const unsigned c = s[i];
        // Letters, digits and + - . _ pass unchanged; anything else, a blank included, becomes %
        // and two hex digits of its low byte only.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '+' ||
            c == '-' || c == '.' || c == '_') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[(c >> 4) & 15]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}
}  // namespace

std::string Thttp::UrlEncode(const std::u16string& text) { return EncodeUnits(text.data(), text.size()); }

std::string Thttp::UrlEncode(const std::string& bytes) {
    std::u16string units;
    for (unsigned char c : bytes) units.push_back(c);
    return UrlEncode(units);
}

std::u16string Thttp::UrlDecode(const std::u16string& text) {
    auto digit = [&](size_t pos) -> int {
        if (pos >= text.size()) return 0;
        const char16_t c = text[pos];
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::u16string out;
    const size_t len = text.size();
    for (size_t p = 0; p < len;) {
        if (text[p] == '%') {
            // A missing digit counts as 0 and a non-hex one (lowercase included) as -1. So "%4"
            // gives 0x40 and "%zz" gives (-16-1)&0xFFFF = 0xFFEF; three units are consumed either
            // way.
            const int v = (16 * digit(p + 1) + digit(p + 2)) & 0xFFFF;
            out.push_back(static_cast<char16_t>(v));
            p += 3;
        } else {
            out.push_back(text[p]);
            ++p;
        }
    }
    return out;
}
