// Coupons as a console script types them, with the phone's clock set by hand.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

TEST(PlayCoupon, TypedCodesPayOnceAndADayCodeExpiresAtLocalMidnight) {
    // Three commands in this script are meant to fail (unknown, no_field and bad_clock), so there
    // is no blanket check that all succeeded.
    const Played p = Played::File("coupon_typed.txt");
    EXPECT_EQ(p.Value("code"), "YNMNM");  // 24 Dec 2026: 8, 3, 6, 36
    EXPECT_EQ(p.Value("char"), "R");
    EXPECT_EQ(p.Value("not_digit"), "");
    EXPECT_EQ(p["unknown"]["ok"], false);
    EXPECT_EQ(p["no_field"]["ok"], false) << "nothing takes typing while no field shows";
    EXPECT_EQ(p.Text("title"), "쿠폰을 입력하세요");
    EXPECT_EQ(play::TextsOf(p.Value("fixed")), std::vector<std::string>{"레드볼2개 + 루비30개"});
    EXPECT_EQ(p.Value("gold"), "40");
    EXPECT_FALSE(p.Shown("closed"));
    EXPECT_EQ(play::TextsOf(p.Value("day")), std::vector<std::string>{"에너지드링크 - 레드볼 40개!"});
    // The fixed code gives 2 and the day code 40, which leaves 1 from before. Paying either of
    // them twice would push the count to 45 or more.
    EXPECT_EQ(p.Value("red"), 43);
    EXPECT_NE(p.Value("next_code"), "YNMNM") << "the clock ran on past midnight";
    EXPECT_TRUE(play::TextsOf(p.Value("late")).empty());
    EXPECT_EQ(p.Value("black"), 1);
    EXPECT_EQ(p.Value("mark"), 1);
    EXPECT_EQ(p["bad_clock"]["ok"], false);
}
