/*
 * Runs GET requests on one worker thread and reports only the Date header of each answer. A
 * request moves from the waiting queue to the worker, which does the transfer without holding the
 * lock, then to the done queue, and its callback runs on the thread that calls Poll. One mutex
 * guards both queues, while the stop flag is also atomic because a running transfer reads it
 * without locking.
 */
#include "platform/http_curl.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <string_view>

namespace plat {
namespace {

void GlobalInitOnce() {
    // A static initialiser runs once per process, however many clients are made.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// What the header callback gathers while the transfer runs.
struct Answer {
    bool has_date = false;
    std::string date;
    const std::atomic<bool>* stopping = nullptr;
};

// libcurl passes one header line at a time without a terminating NUL, so the length must come from
// size * count. Returning any other number would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<Answer*>(user);
    const std::string_view line(data, size * count);
    if (StartsWithNoCase(line, "http/")) {  // a new response begins; only the last one counts
        a.has_date = false;
        a.date.clear();
    } else if (StartsWithNoCase(line, "date:")) {
        a.has_date = true;
        // Skips the five characters of "date:"; "Date: Tue\r\n" leaves "Tue".
        a.date = std::string(Trim(line.substr(5)));
    }
    return size * count;
}

// Claims every byte as consumed so the transfer goes on; without a write callback libcurl would
// print the body to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Answer*>(user)->stopping->load() ? 1 : 0;  // non-zero aborts
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// libcurl keeps the pointers to answer and error_buffer, so both must outlive the transfer.
void SetOptions(CURL* c, const std::string& url, long connect_ms, long total_ms, Answer& answer,
                char* error_buffer) {
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, total_ms);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: we are on a thread
    curl_easy_setopt(c, CURLOPT_USERAGENT, "toseong");
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Progress calls are off by default; without this OnProgress would never run and shutdown
    // could wait out the whole timeout.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &answer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_buffer);
}

}  // namespace

CurlHttpClient::CurlHttpClient(long connect_timeout_ms, long total_timeout_ms)
    : connect_timeout_ms_(connect_timeout_ms), total_timeout_ms_(total_timeout_ms) {
    GlobalInitOnce();  // not safe to race with other threads, so here on the main one
    worker_ = std::thread([this] { WorkerLoop(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss the wake-up between testing the flag and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void CurlHttpClient::GetDateHeader(const std::string& url, eng::HttpDateCallback callback) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({url, std::move(callback), {}});
    }
    wake_.notify_one();
}

void CurlHttpClient::Poll() {
    std::deque<Job> ready;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole batch at once; results that finish during the callbacks wait for the
        // next Poll.
        ready.swap(done_);
    }
    for (Job& job : ready)  // outside the lock: a callback may ask again
        if (job.callback) job.callback(job.result);
}

bool CurlHttpClient::NextJob(Job& job) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping wins over queued work, so requests still waiting are never started.
    if (stopping_) return false;
    job = std::move(waiting_.front());
    waiting_.pop_front();
    return true;
}

void CurlHttpClient::WorkerLoop() {
    Job job;
    while (NextJob(job)) {
        // Runs unlocked, so GetDateHeader and Poll do not block during a slow transfer.
        job.result = Fetch(job.url);
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(job));
    }
}

eng::HttpDateResult CurlHttpClient::Fetch(const std::string& url) const {
    EasyHandle c(curl_easy_init(), curl_easy_cleanup);
    if (!c) return {false, {}, "curl could not start"};
    Answer answer;
    answer.stopping = &stopping_;
    char error_buffer[CURL_ERROR_SIZE] = {};
    SetOptions(c.get(), url, connect_timeout_ms_, total_timeout_ms_, answer, error_buffer);
    // An HTTP error status still gives CURLE_OK here, so a 404 that carries a date counts as a
    // success.
    const CURLcode code = curl_easy_perform(c.get());
    if (code != CURLE_OK)
        return {false, {}, error_buffer[0] ? error_buffer : curl_easy_strerror(code)};
    if (!answer.has_date || answer.date.empty()) return {false, {}, "no date header in the answer"};
    return {true, answer.date, {}};
}

}  // namespace plat
