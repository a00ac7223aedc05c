// IPv4 name lookup, TCP connect with a time limit, and a line stream with read time limits
// and a size cap. Used by the online score client only.
#pragma once
#include <chrono>
#include <cstddef>
#include <string>

namespace pf {

// Dotted IPv4 text for a host name, "" when it cannot be resolved.
std::string LookupIPv4(const std::string& host);

class TcpStream {
public:
    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    bool Connect(const std::string& ipv4, int port, int timeoutMs);
    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const std::string& bytes);
    // A line ends at LF (CR dropped) or at the end of the stream. Fails (ok false) on the
    // time limit or when more than the cap has been read in all.
    std::string ReadLine();
    // Everything up to the end of the stream, within the cap.
    std::string ReadAll();
    // At the end: closed, or the peer has closed and nothing unread is left. Answers at
    // once, without waiting for data.
    bool Eof();
    bool ok() const { return ok_; }
    void SetReadTimeout(int ms) { readTimeoutMs_ = ms; }
    // One limit for everything still to come: no write or read waits past this many
    // milliseconds from now, however the peer paces its bytes.
    void SetDeadline(int msFromNow);
    void SetCap(size_t bytes) { cap_ = bytes; }
    void Close();

private:
    bool Fill();
    // The wait a poll may take: the read time limit, cut to what is left before the
    // deadline (0 once it has passed).
    int WaitMs() const;
    int fd_ = -1;
    bool hasDeadline_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    bool eof_ = false, ok_ = true;
    int readTimeoutMs_ = 5000;
    size_t cap_ = 1 << 20, total_ = 0;
    std::string buf_;
};

}  // namespace pf
