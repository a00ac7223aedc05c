#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "build_settings.h"
#include "online/http.h"
#include "online/scores.h"

namespace {

// A one-connection server on 127.0.0.1 that records the request and answers as told.
class TinyServer {
public:
    // Answer sends reply_ once, Flood sends 64 KiB chunks until stopped or refused, Trickle sends
    // one byte per half second, and Silent holds the connection open without sending until stop_
    // is set.
    enum Mode { Answer, Silent, Flood, Trickle };  // Trickle: a byte every half second, no line end
    TinyServer(std::string reply, Mode mode = Answer) : reply_(std::move(reply)), mode_(mode) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // a{} left sin_port at 0, so bind took a free port chosen by the kernel; getsockname reads
        // that port back so tests can hand it to Thttp::Port.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 1);
        // The thread starts last, so Run sees fd_, port_, reply_ and mode_ already set.
        thread_ = std::thread([this] { Run(); });
    }
    // stop_ ends whichever loop Run is in, and the join comes before close so the thread never
    // polls a closed descriptor.
    ~TinyServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    int port() const { return port_; }
    // got_ is read only after the join, so it is never read while Run is still appending to it.
    std::string request() {
        stop_ = true;
        thread_.join();
        // This puts a joinable empty thread in place, so the destructor's join still has something
        // to join after request() has run.
        thread_ = std::thread([] {});
        return got_;
    }

private:
    void Run() {
        pollfd p{fd_, POLLIN, 0};
        // The server waits up to 3 s for a client; when a test sends nothing, Run returns here and
        // request() yields an empty string.
        if (::poll(&p, 1, 3000) != 1) return;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        // The client's request always ends in CR LF (its one line write).
        char buf[4096];
        // Reading ends at a trailing CR LF, after 2 s without data, or on close or error; with
        // kHeaders the final "\r\n" ends it.
        while (got_.size() < 2 || got_.compare(got_.size() - 2, 2, "\r\n") != 0) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 2000) != 1) break;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            got_.append(buf, static_cast<size_t>(n));
        }
        if (mode_ == Answer) {
            ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        } else if (mode_ == Flood) {
            std::string chunk(65536, 'x');
            // MSG_NOSIGNAL makes a send to a closed client fail with an error instead of raising
            // SIGPIPE, which ends the loop.
            while (!stop_ && ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
            }
        } else if (mode_ == Trickle) {
            // Paced by the clock, not by counted sleeps, so a loaded machine keeps the pace.
            auto next = std::chrono::steady_clock::now();
            while (!stop_) {
                // next advances by exactly 500 ms per byte from the start, so a late wake-up sends
                // the byte at once instead of drifting; over 2.5 s that is about 5 or 6 bytes.
                if (std::chrono::steady_clock::now() >= next) {
                    if (::send(c, "x", 1, MSG_NOSIGNAL) != 1) break;
                    next += std::chrono::milliseconds(500);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        } else {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::close(c);
    }
    int fd_ = -1, port_ = 0;
    std::string reply_, got_;
    Mode mode_;
    // This flag is atomic because the test thread writes it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct OnlineTest : ::testing::Test {
    void SetUp() override {
        savedHost = ScoreServerHost;
        ScoreServerHost = "127.0.0.1";
        // 300 ms lets the Silent case fail fast, and 2000 ms bounds each whole request.
        Thttp::ReadTimeoutMs = 300;
        Thttp::RequestTimeoutMs = 2000;
        Thttp::ResponseCap = 1 << 20;
        RegName = "player";
        RegPass = "secret";
    }
    void TearDown() override {
        ScoreServerHost = savedHost;
        Thttp::Port = 80;
        Thttp::ReadTimeoutMs = 10000;
        Thttp::RequestTimeoutMs = 30000;
    }
    std::string savedHost;
};

const std::string kWeek = std::to_string(build::GameWeek);
// Header lines end in LF alone, and the request ends with a blank line and then CR LF, which is
// where TinyServer stops reading.
const std::string kHeaders = "\nHost: 127.0.0.1\nUser-Agent: VexilThttp/1.0\n\n\r\n";

}  // namespace

// Letters, digits and "+-._" stay as they are, and any other UTF-16 unit becomes %XX of its low
// byte, for example U+20AC becomes %AC and U+0100 becomes %00.
TEST(Http, UrlEncodeTable) {
    const struct { std::u16string in; std::string out; } cases[] = {
        {u"", ""},          {u"AZaz09+-._", "AZaz09+-._"}, {u" ", "%20"},  {u"~", "%7E"},
        {u"*", "%2A"},      {u"/", "%2F"},                 {u"%", "%25"},  {u"\u00E9", "%E9"},
        {u"\u20AC", "%AC"}, {u"\u0100", "%00"},            {u"\r\n&=", "%0D%0A%26%3D"},
    };
    for (const auto& c : cases) EXPECT_EQ(Thttp::UrlEncode(c.in), c.out);
}

// '+' is kept rather than turned into a blank, and the malformed escapes pin the decoder's present
// output so that any change to its hex handling shows up here.
TEST(Http, UrlDecodeTable) {
    const struct { std::u16string in, out; } cases[] = {
        {u"%41%42", u"AB"},  {u"a+b%20c", u"a+b c"},
        {u"100%", std::u16string(u"100") + char16_t(0)},
        {u"%4", u"@"},       {u"%2f", std::u16string(1, char16_t(31))},
        {u"%7e", u"o"},      {u"%zz", std::u16string(1, char16_t(65519))},
        {u"%G1", std::u16string(1, char16_t(65521))},
        {u"%%41", std::u16string(1, char16_t(65524)) + u"1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Thttp::UrlDecode(c.in), c.out);
}

// Each case fixes ExtractBody's output for one layout of blank lines; a response with no blank
// line, or empty input, gives an empty body.
TEST(Http, BodyExtraction) {
    const struct { std::string in, out; } cases[] = {
        {"HTTP/1.0 200 OK\nH: 1\n\nX\nY", "X\nY"},
        {"S\nH\n\nB\n\nC\n\nD", "BD"},
        {"S\n\nA\n\n\nB\n\nC", "AC"},
        {"S\n\nA\n\n\n\nB", "A"},
        {"S\nH\n\n\nX", "\nX"},
        {"S\nH", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtractBody(c.in), c.out) << c.in;
}

TEST_F(OnlineTest, GetSendsExactBytesAndJoinsLines) {
    using namespace std::string_literals;
    TinyServer srv("HTTP/1.0 200 OK\r\nServer: t\r\n\r\nbody\0after\r\nlast"s);
    Thttp::Port = srv.port();
    Thttp http;
    ASSERT_EQ(http.Open("127.0.0.1", 0), 1);
    const std::string resp = http.Get("x/y.txt");
    // CR LF in the reply becomes LF, and the NUL byte ends a line just as a line break does.
    EXPECT_EQ(resp, "HTTP/1.0 200 OK\nServer: t\n\nbody\nafter\nlast");
    http.Close();
    // A second Close on a closed client must be harmless.
    http.Close();
    // A leading '/' is added to the page path.
    EXPECT_EQ(srv.request(), "GET /x/y.txt HTTP/1.0" + kHeaders);
}

TEST_F(OnlineTest, PostEncodesFields) {
    TinyServer srv("HTTP/1.0 200 OK\r\n\r\nok");
    Thttp::Port = srv.port();
    Thttp http;
    ASSERT_EQ(http.Open("127.0.0.1", 1), 1);
    // "a b"=1&2 encodes to "a%20b=1%262", which is 5+1+5 = 11 bytes, and that matches
    // Content-Length.
    EXPECT_EQ(http.Post("p", {"a b"}, {"1&2"}), "HTTP/1.0 200 OK\n\nok");
    EXPECT_EQ(srv.request(),
              "POST /p HTTP/1.0\nHost: 127.0.0.1\nUser-Agent: VexilThttp/1.0\nContent-Length: 11\n"
              "Content-Type: application/x-www-form-urlencoded\n\na%20b=1%262\r\n");
}

TEST_F(OnlineTest, RequestsReachTheirPagesAndSanitiseLogin) {
    {
        TinyServer srv("HTTP/1.0 200 OK\r\n\r\naccepted");
        Thttp::Port = srv.port();
        RegName = "a:b;c d|";
        EXPECT_EQ(ServerSend("abc"), "accepted");
        EXPECT_EQ(RegName, "a_b_c d|");
        EXPECT_EQ(srv.request(), "GET //enscore/scores.php?Week=" + kWeek + "&Input=abc HTTP/1.0" + kHeaders);
    }
    {
        TinyServer srv("HTTP/1.0 200 OK\r\n\r\nhi");
        Thttp::Port = srv.port();
        EXPECT_EQ(ServerSend2("abc"), "hi");
        EXPECT_EQ(srv.request(), "GET //enscore/login.php?week=" + kWeek + "&input=abc HTTP/1.0" + kHeaders);
    }
    {
        TinyServer srv("HTTP/1.0 404 Not Found\r\n\r\nnone");
        Thttp::Port = srv.port();
        RegName = "";
        RegPass = "";
        // ServerGet returns the body even with a 404 status and an empty account.
        EXPECT_EQ(ServerGet("abc"), "none");
        EXPECT_EQ(srv.request(), "GET //enscore/tables/" + kWeek + "/abc.txt HTTP/1.0" + kHeaders);
    }
}

TEST_F(OnlineTest, InputGoesIntoTheQueryUnchanged) {
    // The caller encodes: its "%20" arrives as "%20", and nothing else is encoded either.
    const struct {
        std::string input, sent;
    } cases[] = {{"a%20b", "a%20b"}, {"x~y*z", "x~y*z"}, {"", ""}, {"%E9t%C3%A9+1", "%E9t%C3%A9+1"}};
    const struct {
        std::string (*send)(const std::string&);
        std::string query;
    } members[] = {{ServerSend, "scores.php?Week=" + kWeek + "&Input="},
                   {ServerSend2, "login.php?week=" + kWeek + "&input="}};
    for (const auto& m : members) {
        for (const auto& c : cases) {
            TinyServer srv("HTTP/1.0 200 OK\r\n\r\nok");
            Thttp::Port = srv.port();
            // The query and input are streamed so that a failing case can be identified.
            EXPECT_EQ(m.send(c.input), "ok") << m.query << c.input;
            EXPECT_EQ(srv.request(), "GET //enscore/" + m.query + c.sent + " HTTP/1.0" + kHeaders);
        }
    }
}

TEST_F(OnlineTest, InputThatWouldBreakTheRequestLineIsRefused) {
    // A blank or any control character sends nothing: the result of a failed connection.
    using namespace std::string_literals;
    TinyServer srv("HTTP/1.0 200 OK\r\n\r\nt");
    Thttp::Port = srv.port();
    // Each of these contains a blank, CR, LF, tab, NUL or DEL; the test expects every one to be
    // refused by both calls.
    for (const std::string bad : {"a b"s, "abc\r\nX: 1"s, "b\n"s, "\r"s, "t\tab"s, "nul\0"s, "del\x7F"s}) {
        EXPECT_EQ(ServerSend(bad), "") << bad;
        EXPECT_EQ(ServerSend2(bad), "") << bad;
    }
    // With this three-character password the call answers "WRONG PASSWORD" before the input is
    // checked.
    RegPass = "abc";  // the account test still comes first
    EXPECT_EQ(ServerSend("a b"), "WRONG PASSWORD");
    EXPECT_EQ(srv.request(), "");  // nothing reached the server
}

TEST_F(OnlineTest, ShortAccountAndRefusedConnection) {
    RegName = "a*b";
    // The name is still rewritten, '*' to '_', even though the call is refused.
    EXPECT_EQ(ServerSend("x"), "WRONG PASSWORD");
    EXPECT_EQ(RegName, "a_b");
    RegName = "abcd";
    RegPass = "wxyz";
    // With nothing listening on port 1, a refused connection gives an empty result.
    Thttp::Port = 1;  // nothing listens there
    EXPECT_EQ(ServerSend("x"), "");
    EXPECT_EQ(ServerGet("t"), "");
    // The ".invalid" top-level domain never resolves, so Open returns 0, and Close on a client
    // that never opened returns 0.
    ScoreServerHost = "no-such-host.invalid";
    Thttp http;
    EXPECT_EQ(http.Open(ScoreServerHost, 0), 0);
    EXPECT_EQ(http.Close(), 0);
}

TEST_F(OnlineTest, TableNameGoesIntoThePathUnchanged) {
    // Nothing is encoded: the caller's own encoding arrives as it was given, and an empty
    // name asks for the week's ".txt".
    for (const std::string name : {"abc", "a%20b", "..", "", "x.y~z"}) {
        TinyServer srv("HTTP/1.0 200 OK\r\n\r\nt");
        Thttp::Port = srv.port();
        EXPECT_EQ(ServerGet(name), "t") << name;
        EXPECT_EQ(srv.request(), "GET //enscore/tables/" + kWeek + "/" + name + ".txt HTTP/1.0" + kHeaders);
    }
}

TEST_F(OnlineTest, TableNameOutsideOnePathSegmentIsRefused) {
    // A "/", a blank or a control character would leave the segment or break the request
    // line: no request.
    TinyServer srv("HTTP/1.0 200 OK\r\n\r\nt");
    Thttp::Port = srv.port();
    // '/' would leave the tables folder, and blanks or control characters would break the request
    // line.
    for (const char* bad : {"../secret", "a/b", "/", "my table", "a\r\nHost: x", "b\n", "t\tab", "del\x7F"})
        EXPECT_EQ(ServerGet(bad), "") << bad;
    EXPECT_EQ(srv.request(), "");  // nothing reached the server
}

TEST_F(OnlineTest, SilentServerTimesOutAndFloodIsCapped) {
    {
        TinyServer srv("", TinyServer::Silent);
        Thttp::Port = srv.port();
        // The Silent server sends nothing, so the 300 ms read limit ends the call with an empty
        // result.
        EXPECT_EQ(ServerSend("x"), "");
    }
    {
        TinyServer srv("", TinyServer::Flood);
        Thttp::Port = srv.port();
        Thttp::ResponseCap = 100000;
        Thttp http;
        ASSERT_EQ(http.Open("127.0.0.1", 0), 1);
        const std::string resp = http.Get("x");
        // One byte over the cap is tolerated.
        EXPECT_LE(resp.size(), 100001u);
        http.Close();
    }
}

TEST_F(OnlineTest, ATrickleWithoutALineEndEndsAtTheRequestDeadline) {
    // Every byte comes well within the read time limit; only the whole request's deadline
    // can end the wait.
    Thttp::ReadTimeoutMs = 1500;
    // Gaps of 500 ms stay under the 1500 ms read limit, so only this 2500 ms deadline can end the
    // wait; the elapsed time must lie between 2 s and 6 s.
    Thttp::RequestTimeoutMs = 2500;
    TinyServer srv("", TinyServer::Trickle);
    Thttp::Port = srv.port();
    Thttp http;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(http.Open("127.0.0.1", 0), 1);
    const std::string resp = http.Get("x");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(6000));
    EXPECT_GE(took, std::chrono::milliseconds(2000));
    // At two bytes a second, 2.5 s yields about 5 bytes, which leaves room under 8.
    EXPECT_LE(resp.size(), 8u);
    // After the deadline the socket reports itself as no longer usable.
    EXPECT_FALSE(http.sock->ok());
}
