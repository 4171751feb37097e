// The `date` header of the daily check-in's answer through ParseHttpDate:
// a date it takes is a real one and prints back as the very same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/http.h"

namespace {

std::string Format(const eng::DateTime& t) {
    static const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  kWeekdays[eng::detail::WeekdayOf(t.year, t.month, t.day)], t.day, kMonths[t.month - 1],
                  t.year, t.hour, t.minute, t.second);
    return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto t = eng::ParseHttpDate(text);
    if (!t) return 0;
    if (t->month < 1 || t->month > 12 || t->day < 1 || t->day > eng::detail::DaysInMonth(t->year, t->month) ||
        t->hour < 0 || t->hour > 23 || t->minute < 0 || t->minute > 59 || t->second < 0 || t->second > 60)
        std::abort();
    if (Format(*t) != text) std::abort();
    return 0;
}
