/*
 * Exercises text-based access to the static GameVar fields: writing a field from a string, reading
 * it back as a string, asking its type, and running named operations with string arguments. Each
 * call reports success as a bool and fills a caller-supplied value or error string, which the
 * fixture holds for its tests. Because GameVar is shared by the whole process, the fixture resets
 * it before and after each test, so a value set in one cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "core/game_var.h"
#include "core/game_var_ops.h"

namespace {

class GameVarOps : public ::testing::Test {
protected:
    void SetUp() override { GameVar::ResetToDefaults(); }
    void TearDown() override { GameVar::ResetToDefaults(); }
    std::string value, error;
};

TEST_F(GameVarOps, SetThenGetRoundTripsEveryKindOfField) {
    struct Case { std::string field, text, read_back; };
    // Values are stored typed, not as the given text, so "0099" reads back as "99". The COIN case
    // has 30 digits, well past 64 bits.
    const Case cases[] = {
        {"COIN", "-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"STAR", "-42", "-42"},
        {"ancient_rate", "12.5", "12.5"},
        {"DRILL_PLUS_PER_TAP", "0.0025", "0.0025"},
        {"COSTUME[3]", "true", "true"},
        {"COSTUME[13]", "true", "true"},
        {"BOMUL[2]", "7", "7"},
        {"UNIQUE_USER_ID", "id \"with\" quotes; 한글", "id \"with\" quotes; 한글"},
        {"lan", "eng", "eng"},
        {"cur_meter", "0099", "99"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(GameVarSet(c.field, c.text, error)) << c.field << ": " << error;
        ASSERT_TRUE(GameVarGet(c.field, value, error)) << c.field;
        EXPECT_EQ(value, c.read_back) << c.field;
    }
    // Reads the array elements directly, since a round trip alone would also pass if set and get
    // agreed on a wrong index.
    EXPECT_TRUE(GameVar::COSTUME[3]);
    EXPECT_EQ(GameVar::BOMUL[2], 7);
}

TEST_F(GameVarOps, GetReadsFixedTables) {
    ASSERT_TRUE(GameVarGet("GoldUnitArr[2]", value, error));
    EXPECT_EQ(value, "억");
    ASSERT_TRUE(GameVarGet("GoldUnitArr_EX[10]", value, error));
    EXPECT_EQ(value, "J");
    EXPECT_EQ(GameVarFieldType("GoldUnitArr[0]"), "string");
    EXPECT_EQ(GameVarFieldType("POP_UP"), "bool");
}

TEST_F(GameVarOps, BadFieldsAndValuesAreRefusedAndChangeNothing) {
    struct Case { std::string field, text, error_part; };
    // COSTUME[14] is one past the highest index set above, and 3000000000 exceeds the 32-bit
    // maximum of 2147483647.
    const Case cases[] = {
        {"NO_SUCH_FIELD", "1", "unknown"},
        {"COSTUME[14]", "true", "unknown"},
        {"COSTUME3", "true", "unknown"},
        {"STAR", "abc", "int"},
        {"STAR", "3000000000", "int"},
        {"STAR", "1.5", "int"},
        {"COIN", "1e5", "BigInt"},
        {"POP_UP", "1", "bool"},
        {"ancient_rate", "nan", "float"},
        {"ancient_rate", "", "float"},
        {"GoldUnitArr[3]", "X", "fixed"},
        {"GoldUnitArr_EX[1]", "Z", "fixed"},
    };
    for (const auto& c : cases) {
        // Without this, a message left from the previous case could satisfy the search below.
        error.clear();
        EXPECT_FALSE(GameVarSet(c.field, c.text, error)) << c.field << "=" << c.text;
        EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
    }
    // Both fields still hold their reset value after the refused writes.
    EXPECT_EQ(GameVar::STAR, 0);
    EXPECT_EQ(GameVar::COIN, 0);
    EXPECT_FALSE(GameVarGet("nope", value, error));
}

TEST_F(GameVarOps, CallRunsOperationsAndChecksArguments) {
    ASSERT_TRUE(GameVarCall("GetGoldText", {"12345678"}, value, error));
    EXPECT_EQ(value, "1234만5678");
    // 12005 splits into 12 and 5, with the metres padded to three digits.
    ASSERT_TRUE(GameVarCall("Get_km", {"12005"}, value, error));
    EXPECT_EQ(value, "12km005m");
    GameVar::BASE_POWER_KIM = 1000;
    GameVar::SKILL_MODE = true;
    ASSERT_TRUE(GameVarCall("calurate_power_total_kim", {}, value, error));
    EXPECT_EQ(value, "11000");
    // The operation also stores its result in a field, besides returning it as text.
    EXPECT_EQ(GameVar::TOTAL_POWER_KIM, 11000);
    GameVar::TUGU_2_LV = 3;
    ASSERT_TRUE(GameVarCall("get_tugu_besu", {"2"}, value, error));
    EXPECT_EQ(value, "21");
    GameVar::KIM_POWER_LV = 100;
    ASSERT_TRUE(GameVarCall("GetDawii_power_kim", {}, value, error));
    EXPECT_EQ(value, "451");

    EXPECT_FALSE(GameVarCall("Explode", {}, value, error));
    EXPECT_NE(error.find("unknown"), std::string::npos);
    EXPECT_FALSE(GameVarCall("GetGoldText", {}, value, error));
    EXPECT_NE(error.find("argument"), std::string::npos);
    EXPECT_FALSE(GameVarCall("GetGoldText", {"12x"}, value, error));
    EXPECT_FALSE(GameVarCall("get_tugu_besu", {"two"}, value, error));
}

}  // namespace
