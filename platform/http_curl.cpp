/*
 * Fetches the Date header of a web answer on one worker thread, so that callers do not wait for
 * the network. GetDateHeader queues a job; WorkerLoop takes it through NextJob, runs Fetch and
 * leaves the outcome in done_, and Poll runs the callbacks on the thread that calls it. mutex_
 * guards both queues, the stop flag and the state of the running job, while the transfer itself
 * runs unlocked. Cancel and the destructor wake the worker out of curl's poll, so an unwanted
 * transfer ends early.
 */
#include "platform/http_curl.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <string_view>

namespace plat {
namespace {

void GlobalInitOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// Returns a view into the caller's buffer. An all-blank line such as "\r\n" comes back empty,
// which is how OnHeader sees the end of the headers.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// "HTTP/1.1 200 OK" -> 200; 0 when unreadable.
int StatusOf(std::string_view line) {
    const size_t space = line.find(' ');
    // Three characters must follow the space: "HTTP/2 200" has it at 6 and just reaches the needed
    // length of 10.
    if (space == std::string_view::npos || line.size() < space + 4) return 0;
    int code = 0;
    for (size_t i = space + 1; i < space + 4; ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        code = code * 10 + (line[i] - '0');
    }
    return code;
}

// What the header callback gathers while the transfer runs.
struct Answer {
    int status = 0;
    bool has_date = false;
    std::string date;
    // Summed over every response of the transfer; a new status line does not reset it.
    size_t header_bytes = 0;
    bool headers_done = false;  // the final response's headers are all in
    bool too_long = false;
};

// curl passes one header line per call, not null-terminated. Returning anything but `n` makes the
// transfer fail with CURLE_WRITE_ERROR.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& a = *static_cast<Answer*>(user);
    const size_t n = size * count;
    const std::string_view line(data, n);
    a.header_bytes += n;
    if (a.header_bytes > CurlHttpClient::kMaxHeaderBytes) {
        a.too_long = true;
        return 0;  // aborts the transfer
    }
    if (StartsWithNoCase(line, "http/")) {  // a new response begins; only the last one counts
        a.status = StatusOf(line);
        // Without this reset, a date sent with an interim 103 would pass for that of a final 200
        // that has none.
        a.has_date = false;
        a.date.clear();
    } else if (StartsWithNoCase(line, "date:")) {
        a.has_date = true;
        a.date = std::string(Trim(line.substr(5)));
    } else if (Trim(line).empty() && !(a.status >= 100 && a.status < 200)) {
        // The blank line ends the final response's headers: all we need is
        // here, so the body is never read. Aborting closes the connection.
        a.headers_done = true;
        return 0;
    }
    return n;
}

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// curl keeps the pointers to `answer` and `error_buffer`, so both must outlive the transfer.
void SetOptions(CURL* c, const std::string& url, long connect_ms, long total_ms, Answer& answer,
                char* error_buffer) {
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect is an answer like any other here: the date of the 301 itself is taken.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connect_ms);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, total_ms);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM: we are on a thread
    curl_easy_setopt(c, CURLOPT_USERAGENT, "toseong");
    // A proxy's own "200 Connection established" is not the server's answer.
    curl_easy_setopt(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error_buffer);
}

}  // namespace

CurlHttpClient::CurlHttpClient(long connect_timeout_ms, long total_timeout_ms)
    : connect_timeout_ms_(connect_timeout_ms), total_timeout_ms_(total_timeout_ms) {
    GlobalInitOnce();  // not safe to race with other threads, so here on the main one
    multi_ = curl_multi_init();
    // Started last, because the worker uses multi_ and the timeouts at once.
    worker_ = std::thread([this] { WorkerLoop(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker may still be inside curl with multi_, so it must end before the cleanup.
    // Callbacks not yet delivered are dropped.
    worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

eng::HttpRequestId CurlHttpClient::GetDateHeader(const std::string& url, eng::HttpDateCallback callback) {
    const eng::HttpRequestId id = ++last_id_;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({id, url, std::move(callback), {}});
    }
    wake_.notify_one();
    return id;
}

// A job moves between waiting_, running_ and done_ under the lock, so one pass over the three
// finds it wherever it stands.
void CurlHttpClient::Cancel(eng::HttpRequestId id) {
    std::lock_guard lock(mutex_);
    auto has_id = [id](const Job& j) { return j.id == id; };
    std::erase_if(waiting_, has_id);
    std::erase_if(done_, has_id);
    // running_ is 0 while the worker is idle, so an id of 0 must not match.
    if (id != 0 && running_ == id) {
        running_cancelled_ = true;
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

void CurlHttpClient::Poll() {
    std::deque<Job> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(done_);
    }
    for (Job& job : ready)  // outside the lock: a callback may ask again
        if (job.callback) job.callback(job.result);
}

bool CurlHttpClient::NextJob(Job& job) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping wins over queued jobs: they are left unfetched.
    if (stopping_) return false;
    job = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = job.id;
    running_cancelled_ = false;
    return true;
}

bool CurlHttpClient::RunningAbandoned() {
    std::lock_guard lock(mutex_);
    return stopping_ || running_cancelled_;
}

void CurlHttpClient::WorkerLoop() {
    Job job;
    while (NextJob(job)) {
        std::optional<eng::HttpDateResult> result = Fetch(job.url);
        std::lock_guard lock(mutex_);
        // Checked again under the lock, since Cancel may have come after Fetch last looked.
        if (result && !running_cancelled_ && !stopping_) {
            job.result = std::move(*result);
            done_.push_back(std::move(job));
        }
        running_ = 0;
        job = {};
    }
}

// Gives nullopt only for an abandoned job; a failure is a result with its error text.
std::optional<eng::HttpDateResult> CurlHttpClient::Fetch(const std::string& url) {
    CURLM* multi = static_cast<CURLM*>(multi_);
    EasyHandle c(curl_easy_init(), curl_easy_cleanup);
    if (!c || !multi) return eng::HttpDateResult{false, {}, "curl could not start"};
    Answer answer;
    char error_buffer[CURL_ERROR_SIZE] = {};
    SetOptions(c.get(), url, connect_timeout_ms_, total_timeout_ms_, answer, error_buffer);
    if (curl_multi_add_handle(multi, c.get()) != CURLM_OK)
        return eng::HttpDateResult{false, {}, "curl could not start"};
    struct Remove {
        CURLM* m;
        CURL* e;
        // Declared after `c`, so it runs first and detaches the handle before that is freed.
        ~Remove() { curl_multi_remove_handle(m, e); }
    } remove{multi, c.get()};

    CURLcode code = CURLE_OK;
    for (int running = 1;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) return eng::HttpDateResult{false, {}, "curl failed"};
        if (!running) break;
        // A wakeup sent before the poll begins is not lost: curl makes the next poll return at
        // once.
        if (RunningAbandoned()) return std::nullopt;
        // Wakes for the socket, for curl's own timers, or for Cancel.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (RunningAbandoned()) return std::nullopt;
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left))
        if (m->msg == CURLMSG_DONE && m->easy_handle == c.get()) code = m->data.result;

    // Tested first, because this stop also shows as a write error and would otherwise get curl's
    // general message.
    if (answer.too_long) return eng::HttpDateResult{false, {}, "headers too long"};
    // Our own stop at the end of the headers shows as a write error.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && answer.headers_done))
        return eng::HttpDateResult{false, {}, error_buffer[0] ? error_buffer : curl_easy_strerror(code)};
    // The status is not looked at: a 404 with a date counts as success.
    if (!answer.has_date || answer.date.empty()) return eng::HttpDateResult{false, {}, "no date header in the answer"};
    return eng::HttpDateResult{true, answer.date, {}};
}

}  // namespace plat
