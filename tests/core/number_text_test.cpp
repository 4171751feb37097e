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

// Each language writes the same amounts its own way: English groups of three
// and short-scale units, Japanese groups of four with its own units, at the
// unit boundaries and at the 44-digit cap; never a stray letter or markup.
TEST_F(NumberText, EachLanguageWritesAmountsItsOwnWay) {
    const std::string cap(44, '9');
    struct LanguageCase {
        std::string value, eng, jap;
    };
    const LanguageCase cases[] = {
        {"0", "", ""},
        {"7", "7", "7"},
        {"9999", "9,999", "9999"},
        {"10000", "10,000", "1万"},
        {"100000005", "100M", "1億5"},  // 100,000,005: the decimals are all zeros
        {"999999", "999,999", "99万9999"},
        {"1000000", "1M", "100万"},
        {"1234567", "1.234M", "123万4567"},
        {"1500000", "1.5M", "150万"},
        {"1999999", "1.999M", "199万9999"},  // cut, never rounded up past what there is
        {"12345678", "12.345M", "1234万5678"},
        {"999999999", "999.999M", "9億9999万9999"},
        {"1000000000", "1B", "10億"},
        {"1000000000000", "1T", "1兆"},
        {"1234567890123", "1.234T", "1兆2345億6789万"},
        {"1000000000000000", "1Qa", "1000兆"},
        {"10000000000000000", "10Qa", "1京"},
        {"1000000000000000000000000000000000000000000", "1Td", "100正"},
        {cap, "99.999Td", "9999正9999澗9999溝"},
        {cap + "9", "99.999Td", "9999正9999澗9999溝"},  // 45 digits: the cap
        {"-1234567", "-1.234M", "-123万4567"},
    };
    for (const auto& c : cases) {
        GameVar::lan = "eng";
        EXPECT_EQ(GameVar::GetGoldText(Big(c.value)), c.eng) << "eng " << c.value;
        GameVar::lan = "jap";
        EXPECT_EQ(GameVar::GetGoldText(Big(c.value)), c.jap) << "jap " << c.value;
    }
}

TEST_F(NumberText, EachLanguageWritesDepthsItsOwnWay) {
    struct LanguageCase {
        std::string metres, eng, jap;
    };
    const LanguageCase cases[] = {
        {"0", "0m", "0m"},
        {"999", "999m", "999m"},
        {"1000", "1km", "1km"},
        {"12005", "12km 5m", "12km005m"},
        {"12345678", "12,345km 678m", "1万2345km678m"},
        {"999999999", "999,999km 999m", "99万9999km999m"},
        {"1000000000", "1M km", "100万km"},
        {"200000000000", "200M km", "2億km"},  // the water
        {"400000000000", "400M km", "4億km"},  // the oil
        {"1234567890123456", "1.234T km", "1兆2345億6789万km"},
        {std::string(47, '9'), "99.999Td km", "9999正9999澗9999溝km"},
    };
    for (const auto& c : cases) {
        GameVar::lan = "eng";
        EXPECT_EQ(GameVar::Get_km(Big(c.metres)), c.eng) << "eng " << c.metres;
        GameVar::lan = "jap";
        EXPECT_EQ(GameVar::Get_km(Big(c.metres)), c.jap) << "jap " << c.metres;
    }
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
