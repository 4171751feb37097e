#pragma once
// The real HttpClient on libcurl. Requests run one at a time on a worker
// thread; finished results wait in a queue until the main loop's Poll().
//
// Only http and https are spoken, redirects are not followed (the redirect's
// own answer carries a date too), TLS certificates and host names are checked,
// and a request gives up after 5 s without a connection or 10 s in all. Only
// the headers matter: the transfer stops as soon as they are in, so no body
// is read, and headers past 64 KiB fail the request. A cancelled transfer
// stops at once (the worker waits in curl_multi_poll, which Cancel wakes).
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/http.h"

namespace plat {

class CurlHttpClient : public eng::HttpClient {
public:
    explicit CurlHttpClient(long connect_timeout_ms = 5000, long total_timeout_ms = 10000);
    // Stops a running transfer and drops the requests and results not yet
    // delivered.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    eng::HttpRequestId GetDateHeader(const std::string& url, eng::HttpDateCallback callback) override;
    void Cancel(eng::HttpRequestId id) override;
    void Poll() override;

    static constexpr size_t kMaxHeaderBytes = 64 * 1024;

private:
    struct Job {
        eng::HttpRequestId id = 0;
        std::string url;
        eng::HttpDateCallback callback;
        eng::HttpDateResult result;
    };

    void WorkerLoop();
    bool NextJob(Job& job);
    bool RunningAbandoned();
    // nullopt when the request was abandoned (cancelled, or the client is going).
    std::optional<eng::HttpDateResult> Fetch(const std::string& url);

    const long connect_timeout_ms_;
    const long total_timeout_ms_;
    void* multi_;  // the worker's CURLM; Cancel and the destructor only wake it
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;          // asked for, not started
    std::deque<Job> done_;             // finished, not yet polled
    eng::HttpRequestId running_ = 0;   // the transfer under way, 0 for none
    bool running_cancelled_ = false;
    bool stopping_ = false;
    eng::HttpRequestId last_id_ = 0;   // main thread only
    std::thread worker_;               // last: it starts once everything above exists
};

}  // namespace plat
