// The date header in each of HTTP's three forms (and zoned fixdates), read
// as universal time.
#include <gtest/gtest.h>

#include <optional>

#include "engine/http_date.h"

namespace {

using eng::DateTime;

// Checks eng::ParseAnyHttpDate against a table of header texts and eng::DayNumber against two
// dates. At wraps six fields in an optional, so an accepted row and a refused one, nullopt,
// compare with the same EXPECT_EQ. The wanted times are universal, so a zoned row may land on
// another day than its text names.
std::optional<DateTime> At(int y, int mo, int d, int h, int mi, int s) { return DateTime{y, mo, d, h, mi, s}; }

// The offset is subtracted to reach universal time: 01:00 at +0200 on 1 January 2027 is 23:00 on
// 31 December 2026. The carry has to run through day, month and year.
TEST(AnyHttpDate, ReadsEveryFormAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<DateTime> want;
    } cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
        {"Sunday, 06-Nov-94 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
        {"Sun Nov  6 08:49:37 1994", At(1994, 11, 6, 8, 49, 37)},
        {"Thu Dec 24 23:59:59 2026", At(2026, 12, 24, 23, 59, 59)},
        {"Thursday, 24-Dec-26 00:00:00 GMT", At(2026, 12, 24, 0, 0, 0)},
        {"Thursday, 01-Jan-70 00:00:00 GMT", At(1970, 1, 1, 0, 0, 0)},   // two-digit years from 70 are 19xx
        {"Tuesday, 29-Feb-00 12:00:00 GMT", At(2000, 2, 29, 12, 0, 0)},  // below 70 they are 20xx
        {"Fri, 01 Jan 2027 01:00:00 +0200", At(2026, 12, 31, 23, 0, 0)},
        {"Thu, 31 Dec 2026 22:30:00 -0130", At(2027, 1, 1, 0, 0, 0)},
        {"Thu, 24 Dec 2026 10:00:00 UTC", At(2026, 12, 24, 10, 0, 0)},
        // refused
        {"sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
        {"Monday, 06-Nov-94 08:49:37 GMT", std::nullopt},  // a Sunday
        {"Sunday, 06-Nov-1994 08:49:37 GMT", std::nullopt},
        {"Sunday, 06-Nov-94 08:49:37 +0000", std::nullopt},
        {"Sun Nov  6 08:49:37 1994 GMT", std::nullopt},
        {"Sun Nov 31 08:49:37 1994", std::nullopt},
        {"Sun Nov   6 08:49:37 1994", std::nullopt},
        {"Sun Nov  6 8:49:37 1994", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 +2400", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 +09", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::ParseAnyHttpDate(c.text), c.want) << '"' << c.text << '"';
}

// The number is year * 10000 + month * 100 + day and ignores the time of day, so one second before
// midnight still counts as 24 December.
TEST(AnyHttpDate, TheDayNumberIsYearMonthDay) {
    EXPECT_EQ(eng::DayNumber({2026, 12, 24, 23, 59, 59}), 20261224);
    EXPECT_EQ(eng::DayNumber({2027, 1, 1, 0, 0, 0}), 20270101);
}

}  // namespace
