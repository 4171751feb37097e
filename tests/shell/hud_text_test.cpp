/*
 * Pins the strings the HUD shows for counters, the countdown and the next goal, using tables of
 * inputs and expected text. The number and countdown formatters get their input as an argument,
 * while NextGoalText reads GameVar, so its tests run in a fixture that resets those variables.
 */
#include <gtest/gtest.h>

#include "core/game_var.h"
#include "shell/hud_text.h"

namespace {

struct CounterCase {
    BigInt coins;
    std::string digits;  // rubies and stars: plain grouping
    std::string grouped;
};

TEST(HudText, CoinZeroIsAPlainZero) { EXPECT_EQ(CoinText(BigInt(0)), "0"); }

// Compares with GetGoldText instead of fixed strings, so a change to that format needs no edit
// here. 9999 and 10000 straddle the step from four digits to five.
TEST(HudText, CoinAboveZeroUsesTheGoldText) {
    for (int64_t v : {1LL, 9999LL, 10000LL, 123456789LL})
        EXPECT_EQ(CoinText(BigInt(v)), GameVar::GetGoldText(BigInt(v))) << v;
}

// Takes the number as text. Groups count from the right, so 100000 gets no leading comma, and a
// minus sign is not counted as a digit: -1234 becomes -1,234.
TEST(HudText, RubiesAndStarsAreGroupedByThousands) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "0"},          {"7", "7"},           {"999", "999"},
        {"1000", "1,000"},   {"12345", "12,345"},  {"1234567", "1,234,567"},
        {"100000", "100,000"}, {"-1234", "-1,234"}, {"123456789012", "123,456,789,012"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(GroupDigits(in), out) << in;
}

TEST(HudText, RubiesAreGroupedWhileTheyFitThenShort) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1234567", "1,234,567"},
        {"2147483647", "2,147,483,647"},  // ten digits, as the star counter's largest
        {"-2147483647", "-2,147,483,647"},
    };
    // Parse results are dereferenced unchecked, so table entries must be valid numbers.
    for (const auto& [in, out] : cases) EXPECT_EQ(RubyText(*BigInt::Parse(in)), out) << in;
    for (const char* in : {"21474836470", "99999999999999999999999999999999999999999999"})
        EXPECT_EQ(RubyText(*BigInt::Parse(in)), GameVar::GetGoldText(*BigInt::Parse(in))) << in;
}

// Minutes are the whole sixties and seconds the remainder, without a leading zero: 65 gives 1:5
// and 600 gives 10:0.
TEST(HudText, CountdownShowsMinutesAndUnpaddedSeconds) {
    const std::vector<std::pair<int, std::string>> cases = {
        {600, "10:0"}, {599, "9:59"}, {65, "1:5"}, {60, "1:0"}, {59, "0:59"}, {1, "0:1"}, {0, "0:0"},
    };
    for (const auto& [s, out] : cases) EXPECT_EQ(CountdownText(s), out) << s;
}

// The three flags and dolpa are copied into GameVar before the call; an empty line means no goal
// is left to show.
struct GoalCase {
    bool b1, b2, b3;
    int dolpa;
    std::optional<std::string> line;
};

class NextGoal : public ::testing::Test {
protected:
    void SetUp() override { GameVar::ResetToDefaults(); }
    void TearDown() override { GameVar::ResetToDefaults(); }
};

// A tombstone line appears only for an exact run of flags: none, the first, or the first two.
// Other combinations use the breakthrough table, where indices 0 and 9 give a distance and 10 and
// -1 give nothing.
TEST_F(NextGoal, FollowsTheTombstonesThenTheBreakthroughs) {
    const std::vector<GoalCase> cases = {
        {false, false, false, 0, "첫번재 축복: 100m부근"},
        {true, false, false, 0, "두번재 축복: 500m부근"},
        {true, true, false, 0, "세번재 축복: 900m부근"},
        {true, true, true, 0, "돌파미션 : " + GameVar::Get_km(BigInt(5000))},
        {true, true, true, 9, "돌파미션 : " + GameVar::Get_km(BigInt(2000000000))},
        {true, true, true, 10, std::nullopt},
        // out-of-order flags fall through to the breakthrough line
        {false, true, false, 3, "돌파미션 : " + GameVar::Get_km(BigInt(200000))},
        {true, false, true, 0, "돌파미션 : " + GameVar::Get_km(BigInt(5000))},
        // a damaged index never reads outside the table
        {true, true, true, -1, std::nullopt},
    };
    for (const GoalCase& c : cases) {
        // Every row writes all four variables, so no row depends on the one before.
        GameVar::BISUK_1_DESTROY = c.b1;
        GameVar::BISUK_2_DESTROY = c.b2;
        GameVar::BISUK_3_DESTROY = c.b3;
        GameVar::DOLPA_INDEX = c.dolpa;
        EXPECT_EQ(NextGoalText(), c.line) << c.b1 << c.b2 << c.b3 << " dolpa " << c.dolpa;
    }
}

}  // namespace
