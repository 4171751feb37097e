// The date header parser and the table client that stands in for the web.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/http.h"

namespace {

using eng::DateTime;
using eng::ParseHttpDate;

// Exercises two halves of eng/http: ParseHttpDate, which must take one exact date layout, and
// StaticHttpClient, which must hold requests back until Poll. The parser half is driven by tables.
// Every DateCase pairs a header text with the expected DateTime or nullopt, and one parameterised
// body compares them. The client half first fills a table with SetDate and SetFailure, then sends
// requests whose callbacks store results in an Answers, and looks at that store before and after
// Poll.
struct DateCase {
    const char* text;
    std::optional<DateTime> want;
};

// Returns an optional so that a row can use it directly as want. Months count from 1, so At(2026,
// 12, 23, 1, 18, 54) is 23 December.
std::optional<DateTime> At(int y, int mo, int d, int h, int mi, int s) { return DateTime{y, mo, d, h, mi, s}; }

class HttpDateParse : public testing::TestWithParam<DateCase> {};

TEST_P(HttpDateParse, ReadsFixdatesAndRefusesAnythingElse) {
    const DateCase& c = GetParam();
    // Two optionals are equal when both are empty or both hold equal values, so this catches a
    // good date refused as well as a bad one accepted. The quotes make a leading or trailing space
    // visible in the failure message.
    EXPECT_EQ(ParseHttpDate(c.text), c.want) << '"' << c.text << '"';
}

// 2024 is a leap year because 4 divides it, and 2000 because 400 does, so both have a 29 February.
// Second 60 must come back as 60, not rolled into the next minute.
INSTANTIATE_TEST_SUITE_P(Valid, HttpDateParse, testing::Values(
    DateCase{"Wed, 23 Dec 2026 01:18:54 GMT", At(2026, 12, 23, 1, 18, 54)},
    DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", At(1994, 11, 6, 8, 49, 37)},
    DateCase{"Thu, 01 Jan 1970 00:00:00 GMT", At(1970, 1, 1, 0, 0, 0)},
    DateCase{"Thu, 29 Feb 2024 23:59:59 GMT", At(2024, 2, 29, 23, 59, 59)},
    DateCase{"Tue, 29 Feb 2000 12:00:00 GMT", At(2000, 2, 29, 12, 0, 0)},
    DateCase{"Sat, 31 Dec 2016 23:59:60 GMT", At(2016, 12, 31, 23, 59, 60)},  // leap second
    DateCase{"Fri, 31 Dec 1999 23:59:59 GMT", At(1999, 12, 31, 23, 59, 59)}));

// Each row changes one name in the valid "Wed, 23 Dec 2026 01:18:54 GMT". Names are matched by
// case, and the weekday must agree with the date as well as be spelt right.
INSTANTIATE_TEST_SUITE_P(WrongNames, HttpDateParse, testing::Values(
    DateCase{"Wen, 23 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"wed, 23 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Thu, 23 Dec 2026 01:18:54 GMT", std::nullopt},  // 23 Dec 2026 is a Wednesday
    DateCase{"Wed, 23 Dex 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Wed, 23 dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01:18:54 UTC", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01:18:54 gmt", std::nullopt}));

// Some weekdays here fit the date the overflow would roll to: 00 Dec 2026 is Monday 30 November,
// and 32 Dec is Friday 1 January. A weekday check on a rolled date would let them pass, so the day
// itself has to be checked against its month.
INSTANTIATE_TEST_SUITE_P(OutOfRange, HttpDateParse, testing::Values(
    DateCase{"Mon, 00 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Fri, 32 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Sat, 30 Feb 2024 00:00:00 GMT", std::nullopt},
    DateCase{"Thu, 29 Feb 2024 24:00:00 GMT", std::nullopt},
    DateCase{"Mon, 29 Feb 2100 00:00:00 GMT", std::nullopt},  // a century, not a leap year
    DateCase{"Thu, 31 Apr 2026 00:00:00 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01:60:54 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01:18:61 GMT", std::nullopt}));

// Fields have fixed widths, so a one-digit day or hour fails, and "+3" fills two places without
// being two digits. The row ending in GMTx lacks the comma but is still 29 characters long, like a
// valid date, so length alone can't decide. The last two rows are the older RFC 850 and asctime
// layouts.
INSTANTIATE_TEST_SUITE_P(Garbage, HttpDateParse, testing::Values(
    DateCase{"", std::nullopt},
    DateCase{"yesterday", std::nullopt},
    DateCase{"Wed, 3 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01:18:54 GMT ", std::nullopt},
    DateCase{" Wed, 23 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 1:18:54 GMT", std::nullopt},
    DateCase{"Wed, +3 Dec 2026 01:18:54 GMT", std::nullopt},
    DateCase{"Wed, 23 Dec 2026 01-18-54 GMT", std::nullopt},
    DateCase{"Wed 23 Dec 2026 01:18:54 GMTx", std::nullopt},
    DateCase{"Wednesday, 23-Dec-26 01:18:54 GMT", std::nullopt},
    DateCase{"Wed Dec 23 01:18:54 2026", std::nullopt}));

// Collects what the callbacks receive.
struct Answers {
    std::vector<eng::HttpDateResult> got;
    eng::HttpDateCallback Keep() {
        // The callback captures this, so the Answers must stay alive and in place until the last
        // Poll that may answer it.
        return [this](const eng::HttpDateResult& r) { got.push_back(r); };
    }
};

TEST(StaticHttp, AnswersFromTheTableOnlyWhenPolledAndNeverWhenCancelled) {
    eng::StaticHttpClient http;
    http.SetDate("https://time.example/", "Wed, 23 Dec 2026 01:18:54 GMT");
    http.SetFailure("https://down.example/", "timed out");
    Answers a;
    http.GetDateHeader("https://time.example/", a.Keep());
    // Asks for the same address as the request before, so the later Cancel has to pick by id and
    // leave the first one waiting.
    const eng::HttpRequestId abandoned = http.GetDateHeader("https://time.example/", a.Keep());
    http.GetDateHeader("https://down.example/", a.Keep());
    http.GetDateHeader("https://unknown.example/", a.Keep());
    http.Cancel(abandoned);
    EXPECT_TRUE(a.got.empty());
    // Four requests less the cancelled one; a cancelled request stops counting at once, before any
    // Poll.
    EXPECT_EQ(http.pending(), 3u);

    http.Poll();
    // Stops the test here on a wrong count, since the lines below index got[0] to got[2]. Answers
    // are expected in the order of asking.
    ASSERT_EQ(a.got.size(), 3u);
    EXPECT_TRUE(a.got[0].ok);
    EXPECT_EQ(a.got[0].date, "Wed, 23 Dec 2026 01:18:54 GMT");
    EXPECT_FALSE(a.got[1].ok);
    EXPECT_EQ(a.got[1].error, "timed out");
    EXPECT_FALSE(a.got[2].ok);
    // An address in neither table still gets an answer, a failure with some message; the wording
    // is left open.
    EXPECT_FALSE(a.got[2].error.empty());
    // The log of requests keeps the cancelled one, so it holds 4 while only 3 were answered.
    EXPECT_EQ(http.requested.size(), 4u);

    http.Poll();
    EXPECT_EQ(a.got.size(), 3u) << "each answer comes once";
}

TEST(StaticHttp, AskingAgainFromACallbackIsAnsweredAtTheNextPoll) {
    eng::StaticHttpClient http;
    http.SetDate("u", "Wed, 23 Dec 2026 01:18:54 GMT");
    Answers a;
    http.GetDateHeader("u", [&](const eng::HttpDateResult& r) {
        a.got.push_back(r);
        // Asks from inside the running Poll. The new request uses the plain Keep callback, which
        // doesn't ask again, so the chain ends at two answers.
        http.GetDateHeader("u", a.Keep());
    });
    http.Poll();
    // A request made during a Poll must wait for the next one; otherwise a callback that keeps
    // asking would keep a single Poll busy for ever.
    EXPECT_EQ(a.got.size(), 1u);
    http.Poll();
    EXPECT_EQ(a.got.size(), 2u);
}

}  // namespace
