// The time of the last save, as written and read back, and what a time away
// is worth: the text round trip, a foreign text refused, the seconds across
// days, months and years, and every save writing the phone's time.
#include <gtest/gtest.h>

#include <memory>

#include "core/away_earnings.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "engine/memory_prefs.h"
#include "test_support.h"

namespace {

struct SavedTime : ::testing::Test {
    void SetUp() override {
        test::InstallShippedKeys();
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
        away::Forget();
    }
    void TearDown() override {
        eng::SetClock(nullptr);
        ProtectedPrefs::SetStore(nullptr);
        GameVar::ResetToDefaults();
        away::Forget();
    }
    eng::MemoryPrefStore store;
};

}  // namespace

TEST(AwayTime, TheSaveTimeTextReadsBackAsTheSameMoment) {
    const std::pair<eng::DateTime, const char*> cases[] = {
        {{2027, 1, 1, 0, 0, 0}, "01/01/2027 12:00:00 AM"},   // midnight is 12 AM
        {{2027, 1, 1, 12, 0, 5}, "01/01/2027 12:00:05 PM"},  // noon is 12 PM
        {{2026, 12, 31, 23, 59, 59}, "12/31/2026 11:59:59 PM"},
        {{2028, 2, 29, 9, 7, 3}, "02/29/2028 9:07:03 AM"},
        // The same moment twice, then moments near the one before.
        {{2028, 2, 29, 9, 7, 3}, "02/29/2028 9:07:03 AM"},
        {{2027, 2, 28, 9, 7, 3}, "02/28/2027 9:07:03 AM"},
        {{2027, 2, 28, 9, 7, 4}, "02/28/2027 9:07:04 AM"},
        {{2027, 2, 28, 21, 7, 4}, "02/28/2027 9:07:04 PM"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(away::EndTimeText(t), text);
        const auto back = away::ParseEndTime(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, t) << text;
    }
    for (const char* bad : {"", "yesterday", "13/01/2027 1:00:00 AM", "02/29/2027 1:00:00 AM", "01/01/2027 0:00:00 AM",
                            "01/01/2027 13:00:00 PM", "01/01/2027 1:00:00", "01/01/2027 1:00:00 AMX",
                            "01/01/2027 1:60:00 AM", "1/1/2027 1:00:00 AM", "01/01/2027 1:00:00 am"})
        EXPECT_FALSE(away::ParseEndTime(bad)) << bad;
}

TEST(AwayTime, SecondsAwayCountAcrossDaysMonthsAndYears) {
    const struct {
        eng::DateTime from, to;
        long long seconds;
    } cases[] = {
        {{2027, 1, 1, 10, 0, 0}, {2027, 1, 1, 10, 30, 0}, 1800},
        {{2026, 12, 31, 23, 59, 30}, {2027, 1, 1, 0, 0, 30}, 60},
        {{2028, 2, 28, 12, 0, 0}, {2028, 3, 1, 12, 0, 0}, 2 * 86400},  // a leap day between
        {{2027, 1, 1, 10, 0, 0}, {2027, 1, 1, 8, 0, 0}, -7200},         // a clock set back
    };
    for (const auto& c : cases) EXPECT_EQ(away::SecondsBetween(c.from, c.to), c.seconds);
}

TEST(AwayTime, CoinsAreAShareOfTheAutomaticPickaxesEarnings) {
    // 5 % of an earning tap each 0.4 s.
    EXPECT_EQ(away::CoinsFor(BigInt(50), 1800), BigInt(11250));
    EXPECT_EQ(away::CoinsFor(BigInt(1), 7), BigInt(0));  // truncated, never rounded up
    EXPECT_EQ(away::CoinsFor(BigInt(50), 0), BigInt(0));
    EXPECT_EQ(away::CoinsFor(BigInt(50), -60), BigInt(0));
    const BigInt huge = *BigInt::Parse(std::string(120, '9'));
    EXPECT_EQ(away::CoinsFor(huge, 28800), huge * BigInt(3600));
}

TEST_F(SavedTime, EverySaveWritesThePhonesTimeAndAWaitingOfferKeepsTheOldOne) {
    auto clock = std::make_shared<eng::ManualClock>(eng::DateTime{2027, 1, 1, 10, 0, 0});
    eng::SetClock(clock);
    ASSERT_TRUE(GameVar::Save());
    EXPECT_EQ(store.GetString("end_time"), "01/01/2027 10:00:00 AM");
    // Two hours later a returning game starts: the offer waits, and saves
    // meanwhile keep the time he left.
    clock->Advance(7200);
    GameVar::STORY_SEE = true;
    GameVar::TOTAL_EARN_KIM = BigInt(50);
    away::Arrive();
    ASSERT_TRUE(away::Pending());
    EXPECT_EQ(away::Pending()->paid_seconds, 7200);
    clock->Advance(30);
    ASSERT_TRUE(GameVar::Save());
    EXPECT_EQ(store.GetString("end_time"), "01/01/2027 10:00:00 AM");
    // Taking saves the coins with the new time, and only once.
    EXPECT_TRUE(away::Take(1));
    EXPECT_EQ(store.GetString("end_time"), "01/01/2027 12:00:30 PM");
    EXPECT_EQ(store.GetString("COIN"), "45000");
    EXPECT_FALSE(away::Take(2));
    EXPECT_EQ(GameVar::COIN, BigInt(45000));
    away::Arrive();  // once a start
    EXPECT_FALSE(away::Pending());
}

TEST_F(SavedTime, ATableThatPaysNothingOffersNothing) {
    auto clock = std::make_shared<eng::ManualClock>(eng::DateTime{2027, 1, 1, 10, 0, 0});
    eng::SetClock(clock);
    ASSERT_TRUE(GameVar::Save());
    clock->Advance(7200);
    GameVar::STORY_SEE = true;
    EconomyTable none = LoadEconomy("standard");
    none.away_percent_of_play = 0;
    InstallEconomy(none);
    away::Arrive();
    EXPECT_FALSE(away::Pending());
    ResetEconomy();
}
