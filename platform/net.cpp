/*
 * Resolves host names to dotted IPv4 text and runs a TCP stream over a non-blocking socket.
 * Connect bounds the handshake by its own time limit; Write and the readers poll before each send
 * or receive, each poll bounded by WaitMs from the read limit and the optional deadline. Received
 * bytes collect in buf_, from which ReadLine takes lines, ReadAll takes everything and Eof checks
 * without waiting. total_ counts every byte received against cap_, and Close releases the socket,
 * also on destruction.
 */
#include "platform/net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pf {

std::string LookupIPv4(const std::string& host) {
    // Only the first address getaddrinfo returns is used.
    if (host.empty()) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || !res) return {};
    char buf[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
    ::inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf);
    ::freeaddrinfo(res);
    return buf;
}

TcpStream::~TcpStream() { Close(); }

void TcpStream::SetDeadline(int msFromNow) {
    // Connect does not clear the deadline, so it also bounds a later connection's reads and
    // writes; a negative value makes every wait 0 at once.
    hasDeadline_ = true;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(msFromNow);
}

int TcpStream::WaitMs() const {
    if (!hasDeadline_) return readTimeoutMs_;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now()).count();
    if (left <= 0) return 0;
    // With a read limit of 5000 and 1200 ms left, the poll may wait 1200; with 9000 left, it waits
    // 5000.
    return left < readTimeoutMs_ ? static_cast<int>(left) : readTimeoutMs_;
}

bool TcpStream::Connect(const std::string& ipv4, int port, int timeoutMs) {
    // Each Connect resets the stream state, while the cap, read limit and deadline carry over.
    Close();
    eof_ = false;
    ok_ = true;
    total_ = 0;
    buf_.clear();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // Only numeric IPv4 text is accepted; host names must go through LookupIPv4 first.
    if (::inet_pton(AF_INET, ipv4.c_str(), &addr.sin_addr) != 1) return false;
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    const int flags = ::fcntl(fd_, F_GETFL, 0);
    ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd_, POLLOUT, 0};
        // A poll that times out or fails counts as failure; after a ready poll, SO_ERROR tells
        // whether the connection succeeded.
        rc = ::poll(&p, 1, timeoutMs) == 1 ? 0 : -1;
        if (rc == 0) {
            int err = 0;
            socklen_t len = sizeof err;
            if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) rc = -1;
        }
    }
    // Any failure closes the socket, so IsOpen reads false.
    if (rc != 0) {
        Close();
        return false;
    }
    return true;
}

bool TcpStream::Write(const std::string& bytes) {
    if (fd_ < 0) return false;
    size_t sent = 0;
    // send may take only part of the bytes, so the loop repeats, waiting each round for the socket
    // to accept more within WaitMs.
    while (sent < bytes.size()) {
        pollfd p{fd_, POLLOUT, 0};
        const int wait = WaitMs();
        if (wait <= 0 || ::poll(&p, 1, wait) != 1) return false;
        // MSG_NOSIGNAL makes a closed peer give an error instead of SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Reads what has arrived into the buffer. False at the end of the stream, on an error,
// on the time limit or past the size cap (the last two also clear ok).
bool TcpStream::Fill() {
    if (fd_ < 0 || eof_) return false;
    pollfd p{fd_, POLLIN, 0};
    const int wait = WaitMs();
    // Once the deadline has passed no poll is made, and this counts as a timeout.
    const int r = wait <= 0 ? 0 : ::poll(&p, 1, wait);
    if (r == 0) {
        ok_ = false;
        eof_ = true;
        return false;
    }
    char tmp[4096];
    // A poll error is treated as the end of the stream and leaves ok set.
    const ssize_t n = r < 0 ? -1 : ::recv(fd_, tmp, sizeof tmp, 0);
    if (n <= 0) {
        eof_ = true;
        return false;
    }
    total_ += static_cast<size_t>(n);
    // The cap is checked before appending, so a chunk that crosses it is dropped whole.
    if (total_ > cap_) {
        ok_ = false;
        eof_ = true;
        return false;
    }
    buf_.append(tmp, static_cast<size_t>(n));
    return true;
}

std::string TcpStream::ReadLine() {
    std::string line;
    for (;;) {
        size_t i = 0;
        for (; i < buf_.size(); ++i) {
            const char c = buf_[i];
            // A NUL byte ends a line just like LF.
            if (c == '\n' || c == '\0') {
                buf_.erase(0, i + 1);
                return line;
            }
            if (c != '\r') line.push_back(c);
        }
        // Every scanned byte is already in line, so the buffer is emptied before refilling; at the
        // end of the stream the partial line is returned, so an empty result may be an empty line
        // or nothing left.
        buf_.clear();
        if (!Fill()) return line;
    }
}

bool TcpStream::Eof() {
    if (!buf_.empty()) return false;
    if (fd_ < 0 || eof_) return true;
    pollfd p{fd_, POLLIN, 0};
    // One non-blocking look; bytes found go into buf_, so the next read sees them.
    if (::poll(&p, 1, 0) != 1) return false;
    char tmp[4096];
    const ssize_t n = ::recv(fd_, tmp, sizeof tmp, 0);
    if (n <= 0) {
        eof_ = true;
        Close();
        return true;
    }
    total_ += static_cast<size_t>(n);
    if (total_ > cap_) {
        ok_ = false;
        eof_ = true;
        Close();
        return true;
    }
    buf_.append(tmp, static_cast<size_t>(n));
    return false;
}

std::string TcpStream::ReadAll() {
    // Reads until Fill fails; ok tells whether the loop stopped at the stream's end or at a time
    // limit or the cap.
    while (Fill()) {
    }
    std::string all;
    all.swap(buf_);
    return all;
}

void TcpStream::Close() {
    // Calling it again does nothing more.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace pf
