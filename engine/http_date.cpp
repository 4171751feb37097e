/*
 * Reads a date header as universal time by trying the strict fixdate parser first, then three
 * looser readers over the words of the text. Each reader checks its own word count and layout and
 * answers nullopt when they do not fit, so the next one can try. A number that cannot be read is
 * -1 and an unknown month becomes 0, and the range checks refuse both.
 */
#include "engine/http_date.h"

#include <array>
#include <string>
#include <vector>

#include "engine/http.h"

namespace eng {
namespace {

constexpr std::array<std::string_view, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Splits on single spaces; asctime pads a one-digit day with a second space,
// which gives an empty word that the caller expects.
std::vector<std::string_view> Words(std::string_view s) {
    // The loop goes one past the end so that the last word is stored too. "Nov  6" gives "Nov", ""
    // and "6". The words are views into s, so its text must outlive them.
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == ' ') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

int Number(std::string_view s, size_t min_width, size_t max_width) {
    // The length is tested first because Digits reads a fixed count of characters without checking
    // bounds.
    if (s.size() < min_width || s.size() > max_width) return -1;
    return detail::Digits(s, 0, s.size());
}

// "hh:mm:ss" into t.
bool ReadTime(std::string_view s, DateTime& t) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return false;
    t.hour = detail::Digits(s, 0, 2);
    t.minute = detail::Digits(s, 3, 2);
    t.second = detail::Digits(s, 6, 2);
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 60;
}

// Zone offset east of Greenwich in minutes, or nullopt for an unknown zone.
std::optional<int> ZoneMinutes(std::string_view z) {
    if (z == "GMT" || z == "UTC" || z == "UT" || z == "Z") return 0;
    if (z.size() != 5 || (z[0] != '+' && z[0] != '-')) return std::nullopt;
    const int h = detail::Digits(z, 1, 2), m = detail::Digits(z, 3, 2);
    if (h < 0 || m < 0 || h > 23 || m > 59) return std::nullopt;
    // "+0900" gives 540 and "-0330" gives -210.
    return (z[0] == '-' ? -1 : 1) * (h * 60 + m);
}

bool DateValid(const DateTime& t, int weekday) {
    // The month has to be in range before DaysInMonth, which uses it as a table index.
    if (t.year < 0 || t.month < 1 || t.month > 12) return false;
    if (t.day < 1 || t.day > detail::DaysInMonth(t.year, t.month)) return false;
    return weekday < 0 || detail::WeekdayOf(t.year, t.month, t.day) == weekday;
}

DateTime ShiftMinutes(DateTime t, int minutes) {
    // East of Greenwich the clock is ahead, so the offset is subtracted. 1 January 1970 08:49 at
    // +0900 is 529 - 540 = -11 minutes. Division truncates towards zero, leaving day 0 and rest
    // -11, which the correction turns into day -1 and 1429, or 23:49 on the day before.
    long long total = (DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute - minutes;
    long long days = total / 1440, rest = total % 1440;
    if (rest < 0) {
        rest += 1440;
        --days;
    }
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 60);
    t.minute = static_cast<int>(rest % 60);
    return t;
}

// "Sun, 06 Nov 1994 08:49:37 +0900": the fixdate's layout with another zone.
std::optional<DateTime> NumericZoneForm(const std::vector<std::string_view>& w) {
    if (w.size() != 6 || w[0].size() != 4 || w[0][3] != ',') return std::nullopt;
    const int weekday = detail::IndexOfName(w[0].substr(0, 3), kShortDays);
    DateTime t;
    t.day = Number(w[1], 2, 2);
    t.month = detail::IndexOfName(w[2], kMonths) + 1;
    t.year = Number(w[3], 4, 4);
    const auto zone = ZoneMinutes(w[5]);
    // The weekday belongs to the local date, so it is checked before the shift, which can move the
    // time to another day.
    if (weekday < 0 || t.day < 0 || !ReadTime(w[4], t) || !zone || !DateValid(t, weekday)) return std::nullopt;
    return ShiftMinutes(t, *zone);
}

// "Sunday, 06-Nov-94 08:49:37 GMT".
std::optional<DateTime> Rfc850Form(const std::vector<std::string_view>& w) {
    if (w.size() != 4 || w[0].empty() || w[0].back() != ',' || w[3] != "GMT") return std::nullopt;
    const int weekday = detail::IndexOfName(w[0].substr(0, w[0].size() - 1), kLongDays);
    const std::string_view d = w[1];
    if (weekday < 0 || d.size() != 9 || d[2] != '-' || d[6] != '-') return std::nullopt;
    DateTime t;
    t.day = detail::Digits(d, 0, 2);
    t.month = detail::IndexOfName(d.substr(3, 3), kMonths) + 1;
    // Here 94 gives 1994, 26 gives 2026 and 69 gives 2069. The weekday check then runs against
    // that full year.
    const int yy = detail::Digits(d, 7, 2);
    if (t.day < 0 || yy < 0) return std::nullopt;
    // Two-digit years: the nearer century for a game made in the 2020s.
    t.year = yy < 70 ? 2000 + yy : 1900 + yy;
    if (!ReadTime(w[2], t) || !DateValid(t, weekday)) return std::nullopt;
    return t;
}

// "Sun Nov  6 08:49:37 1994" (a one-digit day is padded with a space).
std::optional<DateTime> AsctimeForm(std::vector<std::string_view> w) {
    // Dropping the empty word left by the padding gives one-digit and two-digit days the same five
    // words.
    if (w.size() == 6 && w[2].empty()) w.erase(w.begin() + 2);
    if (w.size() != 5) return std::nullopt;
    const int weekday = detail::IndexOfName(w[0], kShortDays);
    DateTime t;
    t.month = detail::IndexOfName(w[1], kMonths) + 1;
    t.day = Number(w[2], 1, 2);
    t.year = Number(w[4], 4, 4);
    if (weekday < 0 || t.day < 0 || !ReadTime(w[3], t) || !DateValid(t, weekday)) return std::nullopt;
    return t;
}

}  // namespace

std::optional<DateTime> ParseAnyHttpDate(std::string_view s) {
    if (auto t = ParseHttpDate(s)) return t;
    const auto w = Words(s);
    if (auto t = NumericZoneForm(w)) return t;
    if (auto t = Rfc850Form(w)) return t;
    return AsctimeForm(w);
}

// 23 December 2026 gives 20261223. Later days give larger numbers, but a difference is not a count
// of days: 20270101 - 20261231 is 8870.
int DayNumber(const DateTime& t) { return t.year * 10000 + t.month * 100 + t.day; }

}  // namespace eng
