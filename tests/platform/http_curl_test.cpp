// The libcurl client against a small server on 127.0.0.1 inside the test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iostream>
#include <mutex>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_curl.h"

namespace {

using namespace std::chrono_literals;

// A socket listening on an ephemeral port of 127.0.0.1, its port in `port`.
int ListenOnLoopback(int backlog, int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd, backlog) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        ADD_FAILURE() << "no listening socket";
    port = ntohs(a.sin_port);
    return fd;
}

// Listens on an ephemeral port of 127.0.0.1 and answers each of the next
// `connections` requests with `response`, remembering what was asked.
class TinyServer {
public:
    explicit TinyServer(std::string response, int connections = 1, bool hold = false)
        : response_(std::move(response)), hold_(hold) {
        fd_ = ListenOnLoopback(4, port_);
        thread_ = std::thread([this, connections] {
            for (int i = 0; i < connections && ServeOne(); ++i) {
            }
        });
    }
    ~TinyServer() {
        stop_ = true;
        Finish();
        close(fd_);
    }

    // The scheme is a parameter so that a test can aim ftp or gopher at this same port and see
    // whether anything connects.
    std::string Url(const std::string& scheme = "http", const std::string& path = "/day") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Waits for the serving thread; then the requests below are complete.
    void Finish() {
        // After one join the thread is no longer joinable, so a test may call Finish() and the
        // destructor may call it again.
        if (thread_.joinable()) thread_.join();
    }
    // The vector has no lock; the join in Finish() is what makes the serving thread's writes
    // visible here.
    const std::vector<std::string>& requests() const { return requests_; }  // after Finish()
    int accepted() const { return accepted_; }  // at any time

private:
    // Waits about 5 s at most, in steps of 50 ms so that stop_ is noticed within one step.
    bool Readable(int fd) const {
        pollfd p{fd, POLLIN, 0};
        for (int waited = 0; waited < 5000 && !stop_; waited += 50)
            if (poll(&p, 1, 50) > 0) return true;
        return false;
    }
    bool ServeOne() {
        if (!Readable(fd_)) return false;
        const int c = accept(fd_, nullptr, nullptr);
        if (c < 0) return false;
        // Counted before the request is read, so a test can see a connection that is still in
        // progress.
        ++accepted_;
        std::string req;
        char buf[1024];
        // A request may arrive in pieces, so the bytes are gathered up to the blank line that ends
        // the headers.
        while (req.find("\r\n\r\n") == std::string::npos && Readable(c)) {
            const ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
        }
        requests_.push_back(req);
        // A held connection stays open and unanswered until the destructor sets stop_, so Finish()
        // must not be called first on such a server: its join would not return.
        if (hold_)
            while (!stop_) std::this_thread::sleep_for(10ms);
        else
            send(c, response_.data(), response_.size(), MSG_NOSIGNAL);
        close(c);
        return true;
    }

    std::string response_;
    bool hold_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> accepted_ = 0;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// Each line in headers must bring its own line ending, because Content-Length is appended straight
// after it. The length of 2 is that of the body "ok".
std::string Response(const std::string& status, const std::string& headers) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
}

// What arrived through Poll(), and on which thread.
struct Inbox {
    std::vector<eng::HttpDateResult> got;
    std::vector<std::thread::id> threads;
    // The callback keeps a pointer to this Inbox, which must therefore still exist whenever the
    // callback runs.
    eng::HttpDateCallback Keep() {
        return [this](const eng::HttpDateResult& r) {
            got.push_back(r);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // Polls the way the frame loop does until `n` answers are in (or well past
    // the client's own 10 s limit, so a fault fails instead of hanging).
    void PollUntil(eng::HttpClient& http, size_t n) {
        for (auto end = std::chrono::steady_clock::now() + 20s;
             got.size() < n && std::chrono::steady_clock::now() < end;)
        {
            http.Poll();
            std::this_thread::sleep_for(5ms);
        }
        // A failed ASSERT returns from this function only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE before they index got.
        ASSERT_EQ(got.size(), n);
    }
};

constexpr const char* kDate = "Wed, 23 Dec 2026 01:18:54 GMT";

class CurlDateHeader : public testing::TestWithParam<const char*> {};

TEST_P(CurlDateHeader, IsFoundInAnySpellingAndDeliveredOnThePollingThread) {
    // Together with the space in some spellings' absence, two spaces follow the colon here; the
    // date must still come back without them.
    TinyServer server(Response("200 OK", std::string(GetParam()) + "  " + kDate + "\r\n"));
    plat::CurlHttpClient http;
    Inbox in;
    http.GetDateHeader(server.Url(), in.Keep());
    server.Finish();
    // The server has sent its answer by now. The pause lets the client receive it, so an empty
    // inbox means that delivery waits for Poll() and not that the answer is late.
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(in.got.empty()) << "answers wait for Poll()";

    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 1));
    EXPECT_TRUE(in.got[0].ok) << in.got[0].error;
    EXPECT_EQ(in.got[0].date, kDate);
    EXPECT_EQ(in.threads[0], std::this_thread::get_id());
    ASSERT_EQ(server.requests().size(), 1u);
    // Finding the text at position 0 makes this a test of how the request begins.
    EXPECT_EQ(server.requests()[0].rfind("GET /day HTTP/1.1\r\n", 0), 0u) << server.requests()[0];
}

INSTANTIATE_TEST_SUITE_P(Spellings, CurlDateHeader, testing::Values("Date:", "date:", "DATE:", "dAtE:"));

TEST(CurlHttp, AnAnswerWithoutADateIsAFailure) {
    // X-Date ends in the same letters as the wanted header, so a search for "Date:" anywhere in a
    // line would wrongly succeed.
    TinyServer server(Response("200 OK", "Server: tiny\r\nX-Date: " + std::string(kDate) + "\r\n"));
    plat::CurlHttpClient http;
    Inbox in;
    http.GetDateHeader(server.Url(), in.Keep());
    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 1));
    EXPECT_FALSE(in.got[0].ok);
    EXPECT_TRUE(in.got[0].date.empty());
    EXPECT_FALSE(in.got[0].error.empty());
}

TEST(CurlHttp, ARefusedConnectionIsAFailure) {
    std::string url;
    {
        TinyServer closed("", 0);  // take a free port, then let it go
        url = closed.Url();
    }
    plat::CurlHttpClient http;
    Inbox in;
    http.GetDateHeader(url, in.Keep());
    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 1));
    EXPECT_FALSE(in.got[0].ok);
    EXPECT_FALSE(in.got[0].error.empty());
}

// A server is listening, so only the client's own refusal keeps these from
// reaching it.
TEST(CurlHttp, SchemesOtherThanHttpAreRefusedWithoutConnecting) {
    TinyServer server(Response("200 OK", "Date: " + std::string(kDate) + "\r\n"));
    plat::CurlHttpClient http;
    Inbox in;
    const std::vector<std::string> urls = {"file:///etc/passwd", server.Url("ftp", "/"),
                                           server.Url("dict", "/d:date"), server.Url("gopher", "/")};
    for (const std::string& u : urls) http.GetDateHeader(u, in.Keep());
    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, urls.size()));
    for (size_t i = 0; i < urls.size(); ++i) {
        EXPECT_FALSE(in.got[i].ok) << urls[i];
        EXPECT_FALSE(in.got[i].error.empty()) << urls[i];
    }
    EXPECT_EQ(server.accepted(), 0);
}

// The redirect's own answer is dated; following it to file:// would read the disk.
TEST(CurlHttp, ARedirectIsNotFollowed) {
    TinyServer server(Response("302 Found", "Location: file:///etc/passwd\r\nDate: " + std::string(kDate) + "\r\n"));
    plat::CurlHttpClient http;
    Inbox in;
    http.GetDateHeader(server.Url(), in.Keep());
    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 1));
    EXPECT_TRUE(in.got[0].ok) << in.got[0].error;
    EXPECT_EQ(in.got[0].date, kDate);
}

TEST(CurlHttp, ACallbackMayAskAgain) {
    // Two connections, since the response says Connection: close and the second question needs a
    // new one.
    TinyServer server(Response("200 OK", "Date: " + std::string(kDate) + "\r\n"), 2);
    plat::CurlHttpClient http;
    Inbox in;
    http.GetDateHeader(server.Url(), [&](const eng::HttpDateResult& r) {
        in.Keep()(r);
        // The second question gets the plain Inbox callback, not this lambda, so the chain ends
        // after two answers.
        http.GetDateHeader(server.Url(), in.Keep());
    });
    ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 2));
    EXPECT_TRUE(in.got[0].ok && in.got[1].ok);
}

TEST(CurlHttp, DestroyingTheClientMidRequestCallsNothing) {
    TinyServer server("", 1, /*hold=*/true);  // reads the request, never answers
    // Declared outside the client's block, so it outlives the client and a late callback would be
    // recorded.
    Inbox in;
    {
        plat::CurlHttpClient http;
        http.GetDateHeader(server.Url(), in.Keep());
        http.GetDateHeader(server.Url(), in.Keep());  // still waiting its turn
        // Waits up to 2 s for the server to accept, so that the first request is really under way
        // when the client is destroyed.
        for (int i = 0; i < 200 && server.accepted() == 0; ++i) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(in.got.empty());
}

}  // namespace

namespace {

// Answers one request with `headers`, then keeps writing `body` (or, for an
// endless one, filler) until the client hangs up or `cap` bytes are out. The
// send buffer is small, so what send() took is close to what the client was
// willing to read.
class FloodServer {
public:
    FloodServer(std::string headers, std::string filler, size_t cap)
        : headers_(std::move(headers)), filler_(std::move(filler)), cap_(cap) {
        fd_ = ListenOnLoopback(4, port_);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FloodServer() {
        Finish();
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/day"; }
    void Finish() {
        if (thread_.joinable()) thread_.join();
    }
    size_t sent() const { return sent_; }          // after Finish()
    bool hung_up() const { return hung_up_; }      // the client closed before the cap

private:
    void Serve() {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) return;
        const int c = accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        const int small = 16 * 1024;
        setsockopt(c, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        timeval limit{5, 0};  // a client that neither reads nor closes
        setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        char buf[1024];
        std::string req;
        while (req.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
        }
        if (!SendAll(c, headers_)) hung_up_ = true;
        while (!hung_up_ && sent_ < cap_)
            if (!SendAll(c, filler_)) hung_up_ = true;
        close(c);
    }
    bool SendAll(int c, const std::string& s) {
        for (size_t off = 0; off < s.size();) {
            const ssize_t n = send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
            sent_ += static_cast<size_t>(n);
        }
        return true;
    }

    std::string headers_, filler_;
    size_t cap_;
    int fd_ = -1;
    int port_ = 0;
    size_t sent_ = 0;
    bool hung_up_ = false;
    std::thread thread_;
};

// Only the headers are wanted: however much the server has to say after
// them, the client hangs up as soon as they are in. The client's limit of
// 1.5 s would let the old full read stream gigabytes over loopback.
TEST(CurlHttp, StopsReadingOnceTheHeadersAreIn) {
    const std::string date = "Date: " + std::string(kDate) + "\r\n";
    const std::string kib(64 * 1024, 'x');
    std::string filler_headers;
    for (int i = 0; i < 1024; ++i) filler_headers += "X-Filler: " + std::string(100, 'a') + "\r\n";
    const struct {
        const char* what;
        std::string headers;
        std::string filler;
        bool ok;
    } cases[] = {
        {"a 100 MB body", "HTTP/1.1 200 OK\r\n" + date + "Content-Length: 104857600\r\n\r\n", kib, true},
        {"an endless chunked body", "HTTP/1.1 200 OK\r\n" + date + "Transfer-Encoding: chunked\r\n\r\n",
         "10000\r\n" + kib + "\r\n", true},
        {"an endless body until close", "HTTP/1.1 200 OK\r\n" + date + "Connection: close\r\n\r\n", kib, true},
        {"a body after an interim answer",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n" + date + "Content-Length: 104857600\r\n\r\n", kib, true},
        {"endless headers", "HTTP/1.1 200 OK\r\n" + date, filler_headers, false},
    };
    constexpr size_t kCap = 256u << 20;
    for (const auto& c : cases) {
        FloodServer server(c.headers, c.filler, kCap);
        plat::CurlHttpClient http(500, 1500);
        Inbox in;
        http.GetDateHeader(server.Url(), in.Keep());
        ASSERT_NO_FATAL_FAILURE(in.PollUntil(http, 1)) << c.what;
        server.Finish();
        EXPECT_EQ(in.got[0].ok, c.ok) << c.what << ": " << in.got[0].error;
        if (c.ok) EXPECT_EQ(in.got[0].date, kDate) << c.what;
        EXPECT_TRUE(server.hung_up()) << c.what;
        // The headers, what fits in the sockets' buffers, and for the endless
        // headers the 64 KiB the client accepts.
        EXPECT_LT(server.sent(), 1u << 20) << c.what;
        std::cout << "[ bytes    ] " << c.what << ": " << server.sent() << " sent before the client hung up\n";
    }
}

// Reads the request, never answers, and tells how many of its connections
// the client still holds open.
class HoldingServer {
public:
    HoldingServer() {
        fd_ = ListenOnLoopback(16, port_);
        thread_ = std::thread([this] {
            pollfd p{fd_, POLLIN, 0};
            while (!stop_)
                if (poll(&p, 1, 20) > 0) {
                    const int c = accept(fd_, nullptr, nullptr);
                    std::lock_guard lock(mutex_);
                    if (c >= 0) clients_.push_back(c);
                }
        });
    }
    ~HoldingServer() {
        stop_ = true;
        thread_.join();
        for (int c : clients_) close(c);
        close(fd_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int accepted() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(clients_.size());
    }
    // Connections the client has not closed (a closed one reads as end of file).
    int open() {
        std::lock_guard lock(mutex_);
        int n = 0;
        char buf[4096];
        for (int c : clients_) {
            ssize_t got;
            while ((got = recv(c, buf, sizeof buf, MSG_DONTWAIT)) > 0) {
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++n;
        }
        return n;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<int> clients_;
    std::thread thread_;
};

// A cancelled request is never answered and does not hold up the next one:
// its transfer is stopped, not waited out (the limit here is 10 s).
TEST(CurlHttp, ACancelledRequestStopsAtOnceAndIsNeverAnswered) {
    HoldingServer silent;
    TinyServer answering(Response("200 OK", "Date: " + std::string(kDate) + "\r\n"));
    plat::CurlHttpClient http;
    Inbox cancelled, in;
    const eng::HttpRequestId first = http.GetDateHeader(silent.Url(), cancelled.Keep());
    const eng::HttpRequestId waiting = http.GetDateHeader(silent.Url(), cancelled.Keep());
    EXPECT_NE(first, waiting);
    for (int i = 0; i < 500 && silent.accepted() == 0; ++i) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(silent.accepted(), 1) << "one request at a time";
    http.Cancel(waiting);
    http.Cancel(first);
    http.Cancel(first);  // twice, or an unknown id: nothing happens
    http.Cancel(12345);
    http.GetDateHeader(answering.Url(), in.Keep());
    // Polled once a frame: the answer is in long before the silent request's limit.
    int frames = 0;
    for (; in.got.empty() && frames < 600; ++frames) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    ASSERT_EQ(in.got.size(), 1u);
    EXPECT_TRUE(in.got[0].ok) << in.got[0].error;
    EXPECT_LT(frames, 30);
    EXPECT_EQ(silent.accepted(), 1) << "the waiting request was dropped, not started";
    EXPECT_EQ(silent.open(), 0) << "the cancelled transfer's connection is closed";
    http.Poll();
    EXPECT_TRUE(cancelled.got.empty());
}

}  // namespace
