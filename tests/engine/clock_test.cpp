/*
 * Checks date formatting, the hand-driven clock and the swapping of the process-wide clock. The
 * first two run tables of cases against fixed dates, so they do not depend on the real time. The
 * last installs a manual clock, reads it back through the global accessor and then removes it,
 * which keeps later tests from seeing its date.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace {

using eng::DateTime;
using eng::FormatDateTime;

TEST(FormatDateTime, GamePatterns) {
    struct Case {
        DateTime t;
        std::string pattern, want;
    };
    // In the 12-hour patterns hour 0 prints as 12 AM, 12 as 12 PM and 14 as 2 PM. Quoted text and
    // a character after a backslash are copied as they are.
    const std::vector<Case> cases = {
        {{2024, 3, 5, 14, 7, 9}, "MM/dd/yyyy h:mm:ss tt", "03/05/2024 2:07:09 PM"},
        {{2024, 3, 5, 0, 0, 0}, "MM/dd/yyyy h:mm:ss tt", "03/05/2024 12:00:00 AM"},
        {{2024, 3, 5, 12, 30, 0}, "MM/dd/yyyy h:mm:ss tt", "03/05/2024 12:30:00 PM"},
        {{2024, 12, 31, 11, 59, 59}, "MM/dd/yyyy h:mm:ss tt", "12/31/2024 11:59:59 AM"},
        {{2024, 3, 5, 14, 7, 9}, "yyyyMMdd", "20240305"},
        {{2024, 3, 5, 4, 7, 9}, "HH", "04"},
        {{2024, 3, 5, 4, 7, 9}, "mm", "07"},
        {{2024, 3, 5, 4, 7, 9}, "ss", "09"},
        {{2024, 3, 5, 4, 7, 9}, "dd", "05"},
        {{2024, 3, 5, 23, 7, 9}, "yyyy-MM-dd HH:mm:ss", "2024-03-05 23:07:09"},
        {{2024, 3, 5, 23, 7, 9}, "d/M/yy 'at' H\\h", "5/3/24 at 23h"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.t, c.pattern), c.want) << c.pattern;
}

TEST(ManualClock, AdvanceCarriesAcrossDaysMonthsAndYears) {
    struct Case {
        DateTime from;
        double seconds;
        DateTime want;
    };
    // The same day's length from 28 February lands on the 29th in 2024, a leap year, and on 1
    // March in 2023. Negative seconds go backwards.
    const std::vector<Case> cases = {
        {{2023, 12, 31, 23, 59, 30}, 45, {2024, 1, 1, 0, 0, 15}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
        {{2023, 2, 28, 12, 0, 0}, 86400, {2023, 3, 1, 12, 0, 0}},
        {{2024, 3, 1, 0, 0, 5}, -10, {2024, 2, 29, 23, 59, 55}},
    };
    for (const auto& c : cases) {
        eng::ManualClock clock(c.from);
        clock.Advance(c.seconds);
        EXPECT_EQ(clock.Now(), c.want) << FormatDateTime(c.from, "yyyy-MM-dd HH:mm:ss") << " + " << c.seconds;
    }
    eng::ManualClock clock({2024, 1, 1, 0, 0, 0});
    // Each step is under a second, so the clock has to keep the fraction between calls.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60);  // small steps add up to a second
    EXPECT_EQ(clock.Now().second, 1);
}

TEST(Clocks, InstalledClockIsTheOneReadAndNullRestoresTheSystemOne) {
    auto manual = std::make_shared<eng::ManualClock>(DateTime{2030, 1, 2, 3, 4, 5});
    eng::SetClock(manual);
    EXPECT_EQ(eng::CurrentClock().Now(), (DateTime{2030, 1, 2, 3, 4, 5}));
    eng::SetClock(nullptr);
    EXPECT_GE(eng::CurrentClock().Now().year, 2024);
}

}  // namespace
