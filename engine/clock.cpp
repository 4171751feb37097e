/*
 * Reads local time from a replaceable clock and formats it by pattern. Dates convert to a day
 * count and back, so ManualClock crosses month and year ends by plain arithmetic. FormatDateTime
 * walks the pattern left to right and hands each run of one field letter to Field.
 */
#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {

std::shared_ptr<Clock>& Installed() {
    static auto* c = new std::shared_ptr<Clock>(std::make_shared<SystemClock>());
    return *c;
}

std::string Pad(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

// Length of the run of `c` starting at i.
size_t Run(const std::string& p, size_t i) {
    size_t n = 0;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

int Hour12(int h) {
    // Hours 0 and 12 both show as 12; 15 gives 3.
    const int r = h % 12;
    return r == 0 ? 12 : r;
}

std::string Field(const DateTime& t, char c, size_t n) {
    switch (c) {
        case 'y':
            // For 2005, yy gives 05 and y gives 5; three or more letters pad the full year.
            if (n <= 2) return Pad(t.year % 100, int(n));
            return Pad(t.year, int(n));
        // The width stops at two digits, so MMMM prints the month number like MM, not a name.
        case 'M': return Pad(t.month, int(std::min<size_t>(n, 2)));
        case 'd': return Pad(t.day, int(std::min<size_t>(n, 2)));
        case 'H': return Pad(t.hour, int(std::min<size_t>(n, 2)));
        case 'h': return Pad(Hour12(t.hour), int(std::min<size_t>(n, 2)));
        case 'm': return Pad(t.minute, int(std::min<size_t>(n, 2)));
        case 's': return Pad(t.second, int(std::min<size_t>(n, 2)));
        case 't': {
            const std::string ampm = t.hour < 12 ? "AM" : "PM";
            return n == 1 ? ampm.substr(0, 1) : ampm;
        }
    }
    return std::string(n, c);
}

bool IsField(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' ||
           c == 't';
}

}  // namespace

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromTm(local);
}

void ManualClock::Advance(double seconds) {
    const double total = frac_ + seconds;
    // Floor keeps the fraction in 0..1 when going back: -0.5 from a whole second becomes -1 whole
    // second plus 0.5 kept.
    const double whole = std::floor(total);
    frac_ = total - whole;
    long long secs = DaysFromCivil(t_.year, t_.month, t_.day) * 86400LL + t_.hour * 3600LL +
                     t_.minute * 60LL + t_.second + (long long)whole;
    // Rounds down for negative totals, as plain division would round towards zero. With secs = -1,
    // days is -1 and rest is 86399, which is 23:59:59 on 1969-12-31.
    long long days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    long long rest = secs - days * 86400;
    CivilFromDays(days, t_.year, t_.month, t_.day);
    t_.hour = int(rest / 3600);
    t_.minute = int(rest / 60 % 60);
    t_.second = int(rest % 60);
}

Clock& CurrentClock() { return *Installed(); }
void SetClock(std::shared_ptr<Clock> clock) {
    // Replacing the clock drops this reference to the old one, so a Clock& from CurrentClock
    // should not be kept across this call.
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::string FormatDateTime(const DateTime& t, const std::string& p) {
    std::string out;
    for (size_t i = 0; i < p.size();) {
        const char c = p[i];
        if (c == '\'' || c == '"') {
            const size_t end = p.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            const size_t stop = end == std::string::npos ? p.size() : end;
            out += p.substr(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == '\\' && i + 1 < p.size()) {
            // A backslash at the very end has nothing to escape and is copied as itself by the
            // last branch.
            out += p[i + 1];
            i += 2;
        } else if (IsField(c)) {
            const size_t n = Run(p, i);
            out += Field(t, c, n);
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string FormatDateTime(const std::tm& t, const std::string& p) { return FormatDateTime(FromTm(t), p); }

DateTime FromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm ToTm(const DateTime& t) {
    std::tm r{};
    r.tm_year = t.year - 1900;
    r.tm_mon = t.month - 1;
    r.tm_mday = t.day;
    r.tm_hour = t.hour;
    r.tm_min = t.minute;
    r.tm_sec = t.second;
    // The remainder can be negative, down to -6; adding 11 makes it positive and puts day 0 on 4,
    // Thursday.
    r.tm_wday = int(((DaysFromCivil(t.year, t.month, t.day) % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    // Negative means unknown, leaving mktime to work out daylight saving.
    r.tm_isdst = -1;
    return r;
}

// Howard Hinnant's civil-date algorithms.
long long DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, so the leap day comes last and
    // month offsets stay fixed.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March: 1 March gives 0, 1 January gives 306.
    const unsigned doy = unsigned((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days; 719468 shifts the count so that 1970-01-01 is 0.
    return era * 146097 + (long long)doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days already passed, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March here, so 9 is December and 10 is January.
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

}  // namespace eng
