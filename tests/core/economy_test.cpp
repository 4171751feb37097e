// The economy table: `standard` holds the game's own numbers, a table that
// is wrong anywhere is refused whole with the key it fails on, and a
// table's name can only ever name a file of the economy folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/economy.h"
#include "core/game_var.h"

namespace {

std::string StandardText() {
    std::ifstream in(EconomyPath("standard"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Economy, StandardHoldsTheGamesOwnNumbers) {
    const EconomyTable t = LoadEconomy("standard");
    EXPECT_EQ(t.name, "standard");
    EXPECT_EQ(t.box_chance_normal, 4);
    EXPECT_EQ(t.box_chance_raised, 10);
    EXPECT_EQ(t.star_chance, (std::array<int, 4>{4, 8, 12, 50}));
    EXPECT_EQ(t.egg_boxes_from_10, 50);
    EXPECT_EQ(t.egg_boxes_from_20, 150);
    EXPECT_EQ(t.away_percent_of_play, 5);
    EXPECT_EQ(t.away_cap_hours, 8);
    EXPECT_EQ(t.away_least_minutes, 1);
    // The egg after the pickaxe in hand: 1 → 3000, 2 → 30000, 10 → 2,000,000,
    // 28 → 3,300,000,000, 46 → 4,500,000,000,000.
    const std::vector<std::pair<int, long long>> eggs = {
        {1, 3000}, {2, 30000}, {10, 2000000}, {28, 3300000000LL}, {46, 4500000000000LL}};
    for (const auto& [in_hand, strength] : eggs)
        EXPECT_EQ(t.egg_strength[size_t(in_hand + 1)], BigInt(strength)) << "pickaxe " << in_hand;
    for (size_t k = 0; k < t.egg_strength.size(); ++k) EXPECT_EQ(t.egg_strength[k], GameVar::egg_hp[k]) << k;
    // Every egg is stronger than the one before it.
    for (size_t k = 3; k < t.egg_strength.size(); ++k) EXPECT_GT(t.egg_strength[k], t.egg_strength[k - 1]) << k;
}

TEST(Economy, AWrongTableIsRefusedWholeNamingTheKey) {
    const std::string good = StandardText();
    ASSERT_NO_THROW(ParseEconomy(good, "t", "t.json"));
    struct Case {
        std::string from, to;  // one edit of the standard text
        std::string says;
    };
    const std::vector<Case> cases = {
        {"\"normal\": 4", "\"normal\": 101", "box_chance_percent.normal"},
        {"\"raised\": 10", "\"raised\": \"ten\"", "box_chance_percent.raised"},
        {"[4, 8, 12, 50]", "[4, 8, 12]", "star_chance_percent"},
        {"[4, 8, 12, 50]", "[4, 8, -1, 50]", "star_chance_percent"},
        {"\"from_pickaxe_20\": 150", "\"from_pickaxe_2O\": 150", "from_pickaxe_20"},
        {"0, 0, 3000,", "0, 0, 0,", "egg_strength"},
        {"0, 0, 3000,", "0, 3000,", "egg_strength"},
        {"\"egg_entry_boxes\"", "\"egg_entry_boxez\"", "egg_entry_box"},
        {"\"star_chance_percent\"", "\"star_chance_percent\" \"", "not valid JSON"},
        {"\"percent_of_play\": 5", "\"percent_of_play\": 101", "away_earnings.percent_of_play"},
        {"\"cap_hours\": 8", "\"cap_hours\": -8", "away_earnings.cap_hours"},
        {"\"cap_hours\": 8", "\"cap_hours\": 9000", "away_earnings.cap_hours"},
        {"\"least_minutes\": 1", "\"least_minutes\": 0", "away_earnings.least_minutes"},
        {"\"away_earnings\": {", "\"away_earnings\": [{", "not valid JSON"},
    };
    EXPECT_THROW(ParseEconomy("[1, 2]", "t", "t.json"), EconomyError);
    for (const Case& c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        try {
            ParseEconomy(text, "t", "t.json");
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const EconomyError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("t.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.to << ": " << what;
        }
    }
}

TEST(Economy, ATablesNameNamesOnlyAFileOfTheEconomyFolder) {
    for (const char* ok : {"standard", "brisk", "test_2"}) EXPECT_TRUE(EconomyNameValid(ok)) << ok;
    for (const char* bad : {"", "../settings", "a/b", "Standard", "a.json", "a b", "/etc/passwd"}) {
        EXPECT_FALSE(EconomyNameValid(bad)) << bad;
        EXPECT_THROW(LoadEconomy(bad), EconomyError) << bad;
    }
    try {
        LoadEconomy("no_such_table");
        ADD_FAILURE();
    } catch (const EconomyError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_table.json"), std::string::npos) << e.what();
    }
}
