#pragma once
// One kind of web request: a GET whose `date` response header dates the daily
// check-in. Game code calls eng::TheHttp().GetDateHeader(url, callback); the
// platform installs the real client at start-up. Until then a StaticHttpClient
// with an empty table answers, so every request fails quietly.
//
// Threading: the request may run anywhere, but the callback never does. It is
// called from Poll(), which the frame loop calls once per frame on the main
// thread, so callbacks touch game state without locks. Each callback is
// called exactly once, unless the request is cancelled or the client is
// destroyed first (then never).
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace eng {

struct HttpDateResult {
    bool ok = false;
    std::string date;   // the header's value, surrounding blanks removed (when ok)
    std::string error;  // why there is no date (when not ok)
};

using HttpDateCallback = std::function<void(const HttpDateResult&)>;

// Names one request of one client; never 0.
using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts a GET of `url`; the answer comes later through Poll().
    virtual HttpRequestId GetDateHeader(const std::string& url, HttpDateCallback callback) = 0;
    // Abandons a request: its callback is never called and a transfer under
    // way stops, so the next request does not wait behind it. An id that is
    // unknown, answered or already cancelled is ignored.
    virtual void Cancel(HttpRequestId id) = 0;
    // Calls the callbacks of every request finished since the last Poll().
    virtual void Poll() = 0;
};

// Answers from a table, url -> result; a url not in it fails. Answers wait for
// the next Poll() like real ones, so callers cannot come to rely on getting
// them during GetDateHeader.
class StaticHttpClient : public HttpClient {
public:
    HttpRequestId GetDateHeader(const std::string& url, HttpDateCallback callback) override {
        requested.push_back(url);
        auto it = answers.find(url);
        HttpDateResult r = it != answers.end() ? it->second
                                               : HttpDateResult{false, {}, "no answer for " + url};
        pending_.push_back({++last_id_, std::move(callback), std::move(r)});
        return last_id_;
    }

    void Cancel(HttpRequestId id) override {
        std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
    }

    void Poll() override {
        auto ready = std::move(pending_);
        pending_.clear();  // a callback may ask again; that answer waits for the next Poll
        for (auto& p : ready)
            if (p.callback) p.callback(p.result);
    }

    void SetDate(const std::string& url, const std::string& date) { answers[url] = {true, date, {}}; }
    void SetFailure(const std::string& url, const std::string& error) { answers[url] = {false, {}, error}; }

    std::map<std::string, HttpDateResult> answers;
    std::vector<std::string> requested;  // every url asked for, in order

    size_t pending() const { return pending_.size(); }  // asked, neither answered nor cancelled

private:
    struct Pending {
        HttpRequestId id;
        HttpDateCallback callback;
        HttpDateResult result;
    };
    std::deque<Pending> pending_;
    HttpRequestId last_id_ = 0;
};

inline StaticHttpClient& DefaultHttp() {
    static StaticHttpClient h;
    return h;
}

inline HttpClient*& InstalledHttp() {
    static HttpClient* h = nullptr;
    return h;
}

// nullptr puts the table client back.
inline void InstallHttp(HttpClient* h) { InstalledHttp() = h; }

inline HttpClient& TheHttp() {
    HttpClient* h = InstalledHttp();
    return h ? *h : DefaultHttp();
}

namespace detail {

// Index of `name` in `names`, or -1.
template <size_t N>
inline int IndexOfName(std::string_view name, const std::array<std::string_view, N>& names) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Exactly `width` decimal digits at `pos`, or -1.
inline int Digits(std::string_view s, size_t pos, size_t width) {
    int v = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

inline int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// 0 = Sunday.
inline int WeekdayOf(int year, int month, int day) {
    const long long d = DaysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
    return static_cast<int>(((d + 4) % 7 + 7) % 7);
}

}  // namespace detail

// An IMF-fixdate, "Wed, 23 Dec 2026 01:18:54 GMT", always universal time.
// Anything else is refused: other layouts, unknown or contradicting weekday,
// unknown month, a day the month does not have, hours past 23, minutes past
// 59, seconds past 60 (60 only for a leap second).
inline std::optional<DateTime> ParseHttpDate(std::string_view s) {
    static constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                                   "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "Www, DD Mmm YYYY hh:mm:ss GMT"
    //  0    5  8   12   17 20 23 26
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT")
        return std::nullopt;
    const int weekday = detail::IndexOfName(s.substr(0, 3), kWeekdays);
    const int month = detail::IndexOfName(s.substr(8, 3), kMonths) + 1;
    DateTime t;
    t.year = detail::Digits(s, 12, 4);
    t.month = month;
    t.day = detail::Digits(s, 5, 2);
    t.hour = detail::Digits(s, 17, 2);
    t.minute = detail::Digits(s, 20, 2);
    t.second = detail::Digits(s, 23, 2);
    if (weekday < 0 || month < 1 || t.year < 0 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 60)
        return std::nullopt;
    if (t.day < 1 || t.day > detail::DaysInMonth(t.year, t.month)) return std::nullopt;
    if (detail::WeekdayOf(t.year, t.month, t.day) != weekday) return std::nullopt;
    return t;
}

}  // namespace eng
