// A small HTTP/1.0 client: one object per request. It interprets nothing of the response:
// status and header lines come back in the returned text.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/net.h"

class Thttp {
public:
    Thttp();
    ~Thttp();
    Thttp(const Thttp&) = delete;
    Thttp& operator=(const Thttp&) = delete;

    // 1 connected, 0 not. The port is fixed (Port, 80 outside tests).
    int Open(const std::string& hostName, int closeFlag);
    std::string Get(const std::string& path);
    std::string Post(const std::string& path, const std::vector<std::string>& names,
                     const std::vector<std::string>& values);
    int Close();

    static std::string UrlEncode(const std::u16string& text);
    static std::string UrlEncode(const std::string& bytes);  // each byte one character
    static std::u16string UrlDecode(const std::u16string& text);

    // Limits that keep a silent or hostile server from hanging the game or eating memory.
    static inline int Port = 80;
    static inline int ConnectTimeoutMs = 5000;
    static inline int ReadTimeoutMs = 10000;
    static inline int RequestTimeoutMs = 30000;
    static inline size_t ResponseCap = 1 << 20;

    std::unique_ptr<pf::TcpStream> sock;  // the socket; its line stream is the same object
    bool stream = false;                  // the stream stands (a successful Open)
    std::string host;
    std::string agent;
    int autoClose = 0;

private:
    std::string Send(const std::string& request);
};
