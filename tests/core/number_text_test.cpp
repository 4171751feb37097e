/*
 * Pins the display texts that GetGoldText and Get_km produce, feeding them decimal strings turned
 * into BigInt by Big and comparing with tables of expected text. The gold text depends on the
 * static GameVar::lan, so the fixture sets it to "kor" before and after each test; the one test
 * that switches language then leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include "core/game_var.h"

namespace {

// Dereferences the parse result unchecked, so the text must be a plain decimal number.
BigInt Big(const std::string& text) { return *BigInt::Parse(text); }

class NumberText : public ::testing::Test {
protected:
    void SetUp() override { GameVar::lan = "kor"; }
    void TearDown() override { GameVar::lan = "kor"; }
};

struct TextCase {
    std::string value;
    std::string text;
};

// Digits are grouped in fours from the right, and empty groups count towards the three.
// 1234567890123 splits into 1|2345|6789|0123, so 0123 is cut; 1000000000001 loses its final 1 the
// same way.
TEST_F(NumberText, GoldTextKeepsTopThreeGroupsAndSkipsEmptyOnes) {
    const TextCase cases[] = {
        {"0", ""},
        {"7", "7"},
        {"10000", "1만"},
        {"10005", "1만5"},
        {"12345678", "1234만5678"},
        {"100000005", "1억5"},
        {"123456789012", "1234억5678만9012"},
        {"1234567890123", "1조2345억6789만"},
        {"1000000000001", "1조"},
        {"10000000000000000", "1경"},
        {"99999999999999999999999999999999999999999999", "9999간9999구9999가"},  // 44 digits
        {"10000000000000000000000000000000000000000", "1간"},
        // Negatives: a minus before the text of the magnitude.
        {"-12345678", "-1234만5678"},
        // 45 digits and more: capped at the largest nameable amount.
        {"100000000000000000000000000000000000000000000", "9999간9999구9999가"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameVar::GetGoldText(Big(c.value)), c.text) << c.value;
}

// The lowest group has no unit letter but still gets an empty markup pair. A zero group vanishes
// with its markup: 100000005 is 1|0000|0005 and shows only B and the bare tail.
TEST_F(NumberText, OtherLanguagesWrapEveryUnitInColourMarkup) {
    GameVar::lan = "eng";
    EXPECT_EQ(GameVar::GetGoldText(Big("12345678")),
              "1234<color=#FF0000>A</color>5678<color=#FF0000></color>");
    EXPECT_EQ(GameVar::GetGoldText(Big("7")), "7<color=#FF0000></color>");
    GameVar::lan = "jap";
    EXPECT_EQ(GameVar::GetGoldText(Big("100000005")),
              "1<color=#FF0000>B</color>5<color=#FF0000></color>");
}

// The last three digits are metres, padded to three once kilometres stand before them (12005 gives
// 12 and 005) and left out when zero.
TEST_F(NumberText, KmKeepsMetresUpToFifteenDigits) {
    const TextCase cases[] = {
        {"0", "0m"},
        {"999", "999m"},
        {"1000", "1km"},
        {"12005", "12km005m"},
        {"12345", "12km345m"},
        {"12345678", "1만2345km678m"},
        {"200000000000", "2억km"},
        {"400000000000", "4억km"},
        {"123456789012345", "1234억5678만9012km345m"},  // 15 digits: metres kept
        {"1234567890123456", "1조2345억6789만km"},      // 16 digits: metres dropped
        {"-5", "-5m"},
        {"-12005", "-12km005m"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameVar::Get_km(Big(c.value)), c.text) << c.value;
}

}  // namespace
