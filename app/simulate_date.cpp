#include "app/simulate_date.h"

#include <cstdio>

std::string HttpDateText(const eng::DateTime& t) {
    static const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const long long days = eng::DaysFromCivil(t.year, t.month, t.day);  // 1970-01-01 was a Thursday
    const int weekday = int(((days + 4) % 7 + 7) % 7);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kWeekdays[weekday], t.day,
                  kMonths[(t.month - 1) % 12], t.year, t.hour, t.minute, t.second);
    return buf;
}

eng::HttpRequestId SimDateServer::GetDateHeader(const std::string&, eng::HttpDateCallback callback) {
    pending_.push_back({++last_id_, std::move(callback)});
    return last_id_;
}

void SimDateServer::Cancel(eng::HttpRequestId id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void SimDateServer::Poll() {
    if (pending_.empty()) return;  // every frame polls; a request comes a few times an hour
    auto ready = std::move(pending_);
    pending_.clear();  // a callback may ask again; that answer waits for the next poll
    const std::string date = HttpDateText(clock_.Now());
    for (auto& p : ready)
        if (p.callback) p.callback(eng::HttpDateResult{true, date, {}});
}
