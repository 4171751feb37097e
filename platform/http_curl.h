#pragma once
// The real HttpClient on libcurl. Requests run one after another on a worker
// thread; finished results wait in a queue until the main loop's Poll().
//
// Only http and https are spoken, redirects are not followed (the redirect's
// own answer carries a date too), TLS certificates and host names are checked,
// and a request gives up after 5 s without a connection or 10 s in all.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/http.h"

namespace plat {

class CurlHttpClient : public eng::HttpClient {
public:
    explicit CurlHttpClient(long connect_timeout_ms = 5000, long total_timeout_ms = 10000);
    // Aborts a running transfer (within about a second) and drops the
    // requests and results not yet delivered.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void GetDateHeader(const std::string& url, eng::HttpDateCallback callback) override;
    void Poll() override;

private:
    struct Job {
        std::string url;
        eng::HttpDateCallback callback;
        eng::HttpDateResult result;
    };

    void WorkerLoop();
    bool NextJob(Job& job);
    eng::HttpDateResult Fetch(const std::string& url) const;

    const long connect_timeout_ms_;
    const long total_timeout_ms_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;             // asked for, not started
    std::deque<Job> done_;                // finished, not yet polled
    std::atomic<bool> stopping_ = false;  // set under mutex_; the transfer's progress check reads it
    std::thread worker_;                  // last: it starts once everything above exists
};

}  // namespace plat
