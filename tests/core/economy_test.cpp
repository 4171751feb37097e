// The economy table: `standard` holds the game's designed numbers (the one
// place they are written down twice, so an edited table is caught), a table
// that is wrong anywhere is refused whole with the key it fails on, the
// formulas follow the table in use, and a table's name can only ever name a
// file of the economy folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/stat_formulas.h"
#include "tests/economy_scope.h"

using json = nlohmann::json;

namespace {

// Returns the file as it stands, notes included, without the checks of LoadEconomy. A file that
// cannot be opened gives an empty text, which json::parse then refuses with an exception, so the
// calling test fails there.
std::string TableText(const std::string& name) {
    std::ifstream in(EconomyPath(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string StandardText() { return TableText("standard"); }

// The numbers two tables disagree on, as "key", "key.field" or "key[i]".
void Differences(const nlohmann::json& a, const nlohmann::json& b, const std::string& at, std::set<std::string>& out) {
    // Walks both tables together and carries the path in `at`, which is empty only at the top.
    // Keys that start with an underscore are notes and are passed over on both sides, so two
    // tables may explain themselves differently.
    if (a.is_object() && b.is_object()) {
        // A key that `b` lacks is compared with null. An object or a number never equals null, so
        // the missing key is put down whole, under its own name and not field by field.
        for (const auto& [k, v] : a.items())
            if (k.empty() || k[0] != '_') Differences(v, b.contains(k) ? b[k] : nullptr, at.empty() ? k : at + "." + k, out);
        // The loop above sees only the keys of `a`, so keys found in `b` alone are gathered here.
        for (const auto& [k, v] : b.items())
            if ((k.empty() || k[0] != '_') && !a.contains(k)) out.insert(at.empty() ? k : at + "." + k);
    } else if (a.is_array() && b.is_array() && a.size() == b.size()) {
        // Arrays of one length are compared place by place, which gives names such as "key[0]".
        // Arrays of different lengths fall through to the plain comparison and are named as a
        // whole.
        for (size_t i = 0; i < a.size(); ++i) Differences(a[i], b[i], at + "[" + std::to_string(i) + "]", out);
    } else if (a != b) {
        out.insert(at);
    }
}

// "a.b[2].c" as a JSON pointer, "/a/b/2/c".
json::json_pointer Pointer(const std::string& key) {
    std::string p;
    // Each character becomes exactly one other, so a closing bracket turns into a zero character
    // that the next line removes. Were it turned into a slash, "a[2].c" would give "/a/2//c", with
    // an empty step in the middle. Keys must not hold '/' or '~' themselves, since a JSON pointer
    // needs those escaped.
    for (char c : key) p += c == '.' || c == '[' ? '/' : c == ']' ? '\0' : c;
    p.erase(std::remove(p.begin(), p.end(), '\0'), p.end());
    return json::json_pointer("/" + p);
}

// Every value of the table that is not an object or a note, by dotted key.
void Leaves(const json& j, const std::string& at, std::set<std::string>& out) {
    // Only objects are entered. An array is one leaf however long it is or whatever it holds, so
    // "dig.health_cost" is a single name and needs a single row. An object with no fields adds
    // nothing.
    for (const auto& [key, v] : j.items()) {
        if (!key.empty() && key[0] == '_') continue;
        const std::string name = at.empty() ? key : at + "." + key;
        if (v.is_object()) Leaves(v, name, out);
        else out.insert(name);
    }
}

// A value is designed by its own row or by the row of an object it is in.
bool Covered(const std::set<std::string>& named, std::string key) {
    // Cuts the last part off the key until a named one is left. "start.earn.level" has no row, but
    // "start.earn" has, so it is covered; a key with no named parent runs out of dots and is not.
    // Covering by a parent is enough because a row's object is compared whole, so a field added to
    // it already breaks the equality. `key` is taken by value because it is shortened here.
    for (;;) {
        if (named.count(key)) return true;
        const size_t dot = key.rfind('.');
        if (dot == std::string::npos) return false;
        key.resize(dot);
    }
}

}  // namespace

// Checks in two directions: each row must be in the file with its value, and each value in the
// file must have a row. Changing, adding or removing a number in the standard table therefore
// means changing this list with it. The file is read as raw JSON first, so a mistake in the loader
// cannot hide one in the table.
TEST(Economy, StandardHoldsTheDesignedNumbers) {
    const json standard = json::parse(StandardText());
    // nlohmann's JSON type reads a brace list made up only of pairs led by a string as an object,
    // and other lists as arrays. So {{"level", 0}, {"base", 50}} is an object and {5, 6, 7, 9} an
    // array. Lists of objects are written as JSON text instead, where the shape is plain to see.
    // Large numbers carry LL because they do not fit in 32 bits.
    const std::vector<std::pair<std::string, json>> designed = {
        {"start.rubies", 10},
        {"start.red_balls", 1},
        {"start.black_balls", 1},
        {"start.earn", {{"level", 0}, {"base", 50}, {"price", 96}}},
        {"start.power", {{"level", 0}, {"base", 5}, {"price", 96}}},
        {"start.oxygen", {{"level", 1}, {"base", 200}, {"price", 96}}},
        {"start.health", {{"level", 1}, {"base", 100}, {"price", 96}}},
        {"start.recovery", {{"level", 1}, {"base", 1}, {"price", 96}}},
        {"start.ancient_rate", 10},
        {"start.drill_gauge_step", 0.0025},
        {"start.lightning_gauge_step", 0.0025},
        {"start.lucky_wait_seconds", 600},
        {"dig.block_energy", 50},
        {"dig.taps_per_earning", 2},
        {"dig.rest_seconds", 3.5},
        {"dig.health_cost", json::parse(R"([{"from_level": 0, "level_div": 5, "base": 5, "per_level": 5},
                                            {"from_level": 301, "level_div": 4, "base": 5, "per_level": 6},
                                            {"from_level": 500, "level_div": 4, "base": 5, "per_level": 7}])")},
        {"dig.recovery_every_seconds", 0.02},
        {"dig.oxygen_every_seconds", 0.1},
        {"dig.oxygen_use.per_meters", 30000},
        {"dig.oxygen_use.max", 700},
        {"gauges.drill_drain", 0.01},
        {"gauges.lightning_drain", 0.029},
        {"gauges.drain_every_seconds", 0.1},
        {"gauges.lightning_start_fill", 0.2},
        {"stats.earn.red_ball", 20},
        {"stats.earn.black_ball", 100},
        {"stats.earn.board", 15},
        {"stats.earn.dish", 15},
        {"stats.earn.table", 18},
        {"stats.earn.ot", 18},
        {"stats.earn.package_1", 20},
        {"stats.earn.package_2", 30},
        {"stats.power.pill", 18},
        {"stats.power.lightning", 110},
        {"stats.pickaxe.step", 13},
        {"stats.pickaxe.late_step", 14},
        {"stats.pickaxe.late_from", 20},
        {"stats.oxygen.ox_tong", 18},
        {"stats.oxygen.wife", 15},
        {"stats.oxygen.son", 15},
        {"stats.oxygen.daughter", 15},
        {"stats.oxygen.package_1", 20},
        {"stats.oxygen.package_2", 20},
        {"stats.health.box", 15},
        {"stats.health.ball", 15},
        {"stats.health.package_1", 20},
        {"stats.health.package_2", 30},
        {"stats.recovery.block", 15},
        {"stats.recovery.gabage", 15},
        {"stats.equipment.base", 12},
        {"stats.equipment.per_level", 3},
        {"stats.equipment.max_level", 20},
        {"stats.drill.first", 15},
        {"stats.drill.base", 13},
        {"stats.drill.per_stage", 2},
        {"stats.drill.max_stage", 16},
        {"upgrades.earn_price.band_levels", 1000},
        {"upgrades.earn_price.factors", {5, 6, 7, 9}},
        {"upgrades.earn_step.divisors", {2, 3, 4, 5, 5, 5, 6}},
        {"upgrades.earn_step.plus", 10},
        {"upgrades.step_per_levels.power", 30},
        {"upgrades.step_per_levels.oxygen", 40},
        {"upgrades.step_per_levels.health", 40},
        {"upgrades.step_per_levels.recovery", 100},
        {"upgrades.price_growth.every_levels", 20},
        {"upgrades.price_growth.power.per_levels", 95},
        {"upgrades.price_growth.power.weight", 2},
        {"upgrades.price_growth.oxygen.per_levels", 223},
        {"upgrades.price_growth.oxygen.weight", 2},
        {"upgrades.price_growth.health.per_levels", 223},
        {"upgrades.price_growth.health.weight", 2},
        {"upgrades.price_growth.recovery.per_levels", 40},
        {"upgrades.price_growth.recovery.weight", 4},
        {"upgrades.power_health_margin", 20},
        {"upgrades.oxygen_max_level", 2000},
        {"upgrades.ruby_price", 5},
        {"upgrades.ancient_rate.step", 0.1},
        {"upgrades.ancient_rate.max", 40},
        {"upgrades.gauge_fill.step", 0.00005},
        {"upgrades.gauge_fill.min_taps", 200},
        {"world.tombstone_depths", {100, 500, 900}},
        {"world.tombstone_hits", 20},
        {"world.water_depth", 200000000000LL},
        {"world.oil_depth", 400000000000LL},
        {"breakthrough.depths",
         {5000, 10000, 50000, 200000, 1000000, 7000000, 20000000, 100000000, 500000000, 2000000000}},
        {"breakthrough.rubies", 15},
        {"breakthrough.video_rubies", 30},
        {"egg.seconds", 20},
        {"egg.pill_seconds", 8},
        {"egg.muscle_sets_from_pickaxe", {15, 28, 35}},
        {"egg.boxes_needed", json::parse(R"([{"from_pickaxe": 10, "boxes": 50}, {"from_pickaxe": 20, "boxes": 150}])")},
        {"egg.drill_pieces_needed",
         json::parse(R"([{"from_pickaxe": 22, "pieces": 2}, {"from_pickaxe": 25, "pieces": 3},
                         {"from_pickaxe": 33, "pieces": 4}, {"from_pickaxe": 37, "pieces": 5},
                         {"from_pickaxe": 40, "pieces": 7}])")},
        {"egg.egg_strength",
         json::parse("[0, 0, 3000, 30000, 50000, 100000, 500000, 800000, 1000000, 1500000, 1800000, 2000000, "
                     "3000000, 5000000, 8000000, 13000000, 17000000, 25000000, 40000000, 60000000, 80000000, "
                     "130000000, 190000000, 300000000, 450000000, 670000000, 1000000000, 1500000000, 2200000000, "
                     "3300000000, 5000000000, 7500000000, 9300000000, 14000000000, 22000000000, 34000000000, "
                     "52000000000, 78000000000, 118000000000, 160000000000, 250000000000, 380000000000, "
                     "580000000000, 880000000000, 1100000000000, 1800000000000, 2900000000000, 4500000000000]")},
        {"store.prices.health", 20000000000LL},
        {"store.prices.health_gray", 80000000000LL},
        {"store.prices.health_red", 100000000000LL},
        {"store.prices.ox_tong", 50000000000LL},
        {"store.prices.skill", 100000000000LL},
        {"store.prices.bed", 1500000000LL},
        {"store.prices.chair", 50000000000LL},
        {"store.prices.desk", 100000000000LL},
        {"store.prices.board", 1000000000LL},
        {"store.prices.dish", 20000000000LL},
        {"store.prices.table", 80000000000LL},
        {"store.prices.ot", 100000000000LL},
        {"store.prices.box", 50000000000LL},
        {"store.prices.ball", 100000000000LL},
        {"store.prices.block", 70000000000LL},
        {"store.prices.gabage", 100000000000LL},
        {"store.pill_rubies", 40},
        {"store.auto_pickaxe_rubies", 1000},
        {"store.auto_open_rubies", 600},
        {"store.red_balls_per_black_ball", 11},
        {"store.lightning_boxes", 200},
        {"boxes.chance_percent.normal", 4},
        {"boxes.chance_percent.raised", 10},
        {"boxes.rubies.box", 1},
        {"boxes.rubies.raised", 2},
        {"boxes.rubies.star_switches", {1, 2, 10}},
        {"boxes.star_chance_percent", {4, 8, 12, 50}},
        {"boxes.ruby_in_10", 3},
        {"boxes.coin_taps", 2},
        {"stars.draw", 3},
        {"stars.six_draws", 16},
        {"stars.ruby_in_10", 3},
        {"stars.coin_in_10", 5},
        {"stars.rubies", 8},
        {"stars.coin_taps", 10},
        {"stars.red_balls", 1},
        {"lucky.every_seconds", 600},
        {"lucky.wheel", {"red", "ruby", "black", "ruby", "red", "red", "ruby", "red", "ruby", "ruby"}},
        {"lucky.rubies", 8},
        {"lucky.red_balls", 1},
        {"lucky.black_balls", 1},
        {"lucky.video_rubies", 24},
        {"lucky.video_red_balls", 2},
        {"missions.rewards",
         json::parse(R"([{"red_balls": 2}, {"red_balls": 2}, {"rubies": 5}, {"rubies": 7}, {"rubies": 7}])")},
        {"videos.auto_pickaxe_seconds", 300},
        {"videos.auto_open_seconds", 600},
        {"videos.ruby_generator_seconds", 360},
        {"videos.ruby_every_seconds", 10},
        {"videos.red_balls", {1, 2}},
        {"videos.rubies", {5, 27}},
        {"balls.boost_seconds", 12},
        {"away_earnings.percent_of_play", 5},
        {"away_earnings.cap_hours", 8},
        {"away_earnings.least_minutes", 1},
        {"daily.rubies", {20, 20, 20, 30, 30, 30, 30, 30, 30}},
        {"coupons.welcome.red_balls", 2},
        {"coupons.welcome.rubies", 30},
        {"coupons.day.rubies", 50},
        {"coupons.day.red_balls", 40},
        {"coupons.day.black_balls", 40},
        {"coupons.day.coins", 10000000000LL},
    };
    std::set<std::string> named;
    for (const auto& [key, value] : designed) {
        named.insert(key);
        // Ends the test at a missing key, since the `at` on the next line would throw and hide
        // which row was at fault.
        ASSERT_TRUE(standard.contains(Pointer(key))) << key;
        // JSON numbers compare by value, so 10 in the list equals 10.0 in the file.
        EXPECT_EQ(standard.at(Pointer(key)), value) << key;
    }
    // A number added to the table is designed here too.
    std::set<std::string> leaves;
    // The way back, from the file to the list: a value without a row is reported by its dotted
    // name.
    Leaves(standard, "", leaves);
    for (const std::string& key : leaves) EXPECT_TRUE(Covered(named, key)) << key << " has no designed value here";

    // From here on the loaded table is checked, not the text: the name is the one asked for, large
    // numbers arrive whole, and words have become numbers. Egg strengths start at index 2, as the
    // two places before it hold 0, so the rise can first be checked at index 3.
    const EconomyTable t = LoadEconomy("standard");
    EXPECT_EQ(t.name, "standard");
    // Index 47 is the last of the 48 strengths and the largest.
    EXPECT_EQ(t.egg_strength[47], BigInt(4500000000000LL));
    EXPECT_EQ(t.lucky.wheel[2], 3);  // the one black ball
    // Every egg is stronger than the one before it.
    for (size_t k = 3; k < t.egg_strength.size(); ++k) EXPECT_GT(t.egg_strength[k], t.egg_strength[k - 1]) << k;
}

// Each case spoils one thing in a good table and expects an error that names the key. Most cases
// also pin the rule or the allowed range, so rewording a message of the parser means changing it
// here.
TEST(Economy, AWrongTableIsRefusedWholeNamingTheKey) {
    const json good = json::parse(StandardText());
    // The untouched table must pass first; otherwise a refusal below could come from some other
    // fault and prove nothing about its case.
    ASSERT_NO_THROW(ParseEconomy(good.dump(), "t", "t.json"));
    struct Case {
        std::string key;
        // Because null means removal, a case cannot put a JSON null into the table.
        json value;  // null: the key is taken out
        std::string says;
    };
    // Some limits depend on a neighbour. "stars.ruby_in_10" is 3, so "stars.coin_in_10" may be 7
    // at most and 8 is refused. The second health cost band must start above the first, which
    // starts at 0, so 0 is refused there. A mission reward holds either red balls or rubies:
    // adding red balls to reward 2 gives both, taking them from reward 0 leaves neither, and both
    // cases expect the same message.
    const std::vector<Case> cases = {
        {"dig.block_energy", nullptr, "\"dig.block_energy\" is missing"},
        {"boxes.chance_percent.normal", 101, "\"boxes.chance_percent.normal\" must be a whole number from 0 to 100"},
        {"boxes.chance_percent.raised", "ten", "\"boxes.chance_percent.raised\""},
        {"boxes.star_chance_percent", json::array({4, 8, 12}), "\"boxes.star_chance_percent\" must list 4"},
        {"boxes.star_chance_percent", json::array({4, 8, -1, 50}), "\"boxes.star_chance_percent[2]\""},
        {"egg.egg_strength[2]", 0, "\"egg.egg_strength[2]\" must be a whole number from 1"},
        {"egg.egg_strength[47]", -1, "\"egg.egg_strength[47]\""},
        {"egg.boxes_needed[1].boxes", nullptr, "\"egg.boxes_needed[1].boxes\" is missing"},
        {"egg.drill_pieces_needed[0].pieces", 20, "\"egg.drill_pieces_needed\" must ask for at most 19"},
        {"store.prices.helmet", 5, "\"store.prices.helmet\" is not a key of the table"},
        {"awy", json::object(), "\"awy\" is not a key of the table"},
        {"store.prices.health", -5, "\"store.prices.health\" must be a whole number from 0"},
        {"store.prices.health", 1.5e30, "\"store.prices.health\""},
        {"store", 3, "\"store\" must be an object"},
        {"dig.health_cost[1].from_level", 0, "\"dig.health_cost[1].from_level\" must rise"},
        {"dig.health_cost[0].from_level", 1, "\"dig.health_cost[0].from_level\" must be 0"},
        {"dig.health_cost[0].level_div", 0, "\"dig.health_cost[0].level_div\" must be a whole number from 1"},
        {"dig.health_cost", json::array(), "\"dig.health_cost\" must list"},
        {"dig.rest_seconds", -1, "\"dig.rest_seconds\" must be a number of seconds from 0.001"},
        {"dig.oxygen_every_seconds", 0.0000001, "\"dig.oxygen_every_seconds\" must be a number of seconds"},
        {"gauges.drill_drain", 0, "\"gauges.drill_drain\" must be a number above 0 to 1"},
        {"gauges.lightning_start_fill", 1.5, "\"gauges.lightning_start_fill\" must be a number from 0 to 1"},
        {"upgrades.ancient_rate.step", 0, "\"upgrades.ancient_rate.step\""},
        {"upgrades.earn_step.divisors[6]", 0, "\"upgrades.earn_step.divisors[6]\""},
        {"lucky.wheel[3]", "gold", "\"lucky.wheel[3]\" must be \"red\", \"ruby\" or \"black\""},
        {"videos.rubies", json::array({27, 5}), "\"videos.rubies\" must not go from more to less"},
        {"stars.coin_in_10", 8, "\"stars.coin_in_10\" must be a whole number from 0 to 7"},
        {"world.water_depth", 0, "\"world.water_depth\" must be a whole number from 1"},
        {"breakthrough.depths", json::array({5000, 10000}), "\"breakthrough.depths\" must list 10"},
        {"stats.drill.max_stage", 17, "\"stats.drill.max_stage\" must be a whole number from 1 to 16"},
        {"daily.rubies[8]", "30", "\"daily.rubies[8]\""},
        {"missions.rewards[2].red_balls", 5, "\"missions.rewards[2].red_balls\" or \"rubies\""},
        {"missions.rewards[0].red_balls", nullptr, "\"missions.rewards[0].red_balls\" or \"rubies\""},
        {"away_earnings.percent_of_play", 101, "\"away_earnings.percent_of_play\" must be a whole number from 0 to 100"},
        {"away_earnings.cap_hours", -8, "\"away_earnings.cap_hours\""},
        {"away_earnings.cap_hours", 9000, "\"away_earnings.cap_hours\" must be a whole number from 0 to 8784"},
        {"away_earnings.least_minutes", 0, "\"away_earnings.least_minutes\" must be a whole number from 1"},
        {"away_earnings", json::array(), "\"away_earnings\" must be an object"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that faults do not pile up and the parser can only stop
        // at the one meant here.
        json j = good;
        const json::json_pointer p = Pointer(c.key);
        // Assigning through the pointer also creates a key that was not there, which is how
        // "store.prices.helmet" and "awy" get in. Removal goes through the parent and by field
        // name, so a key to take out must be a field of an object and not a place in a list.
        if (!c.value.is_null()) j[p] = c.value;
        else j.at(p.parent_pointer()).erase(p.back());
        try {
            ParseEconomy(j.dump(), "t", "t.json");
            // Reports the case and goes on, so one run shows all the tables that were wrongly
            // accepted. An exception of another type is not caught below and fails the test.
            ADD_FAILURE() << "accepted: " << c.key;
        } catch (const EconomyError& e) {
            const std::string what = e.what();
            // The search may match only at position 0, so this asks that the message begin with
            // the file's label as it was passed in.
            EXPECT_EQ(what.rfind("t.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.key << ": " << what;
            // A start refused over its settings must print exactly one line, so the message itself
            // may not hold a line break.
            EXPECT_EQ(what.find('\n'), std::string::npos) << "one line: " << what;
        }
    }
    // A list at the top, a text cut off in the middle and an empty text must also come out as
    // EconomyError, not as an exception of the JSON library.
    for (const char* broken : {"[1, 2]", "{\"dig\": ", ""}) EXPECT_THROW(ParseEconomy(broken, "t", "t.json"), EconomyError);
}

// A formula that kept a number of its own would not move with the table.
TEST(Economy, TheFormulasFollowTheTableInUse) {
    // The scope is a named variable, so it lives to the end of the test; an unnamed one would be
    // gone before the first formula ran. The numbers are chosen so that each result differs from
    // what the standard table would give.
    const EconomyScope table([](EconomyTable& t) {
        // A band reads as first level, level divisor, base and amount per level. At level 9 the
        // first band asks 9 + 2 * 9 = 27, and from level 10 the second asks 10 + 100 = 110.
        // Testing 9 and 10 shows on which side of the border each level falls.
        t.dig.health_cost = {{0, 1, 0, 2}, {10, 1, 100, 0}};
        // The item factors count in tenths: 30 makes the base earning of 50 into 150.
        t.stats.board = 30;
        // A step of 20 doubles the power and one of 10 leaves it as it is. With the late step
        // starting at pickaxe 3, pickaxe 5 has a single doubling behind it, so a base of 7 gives
        // 14.
        t.stats.pickaxe_step = 20;
        t.stats.pickaxe_late_from = 3;
        t.stats.pickaxe_late_step = 10;
        // The amount per level is left at the standard 3, so a helmet at level 1 gives 20 + 3 =
        // 23.
        t.stats.equipment_base = 20;
        t.upgrades.power_growth = {1, 1};
        t.upgrades.growth_every_levels = 1;
    });
    // Comes after the table is in place, because a reset takes its first values from the table in
    // use.
    GameVar::ResetToDefaults();
    struct Case {
        const char* what;
        BigInt got, want;
    };
    GameVar::BOARD = true;
    // The totals are stored values that change only when they are calculated again, so the flag or
    // level must be set before this call. The same order holds for the power total below.
    GameVar::calurate_earn_total_kim();
    GameVar::cur_kok_index = 5;  // pickaxe 2 doubles, 3 to 5 leave it
    GameVar::BASE_POWER_KIM = BigInt(7);
    GameVar::calurate_power_total_kim();
    GameVar::TUGU_1_LV = 1;
    GameVar::KIM_POWER_LV = BigInt(2);
    // The results are taken while this list is built, so everything they depend on has to be set
    // above it.
    const Case cases[] = {
        {"health cost, first band", GetHP_somo_amount(BigInt(9)), BigInt(9 + 18)},
        {"health cost, second band", GetHP_somo_amount(BigInt(10)), BigInt(110)},
        {"earning with the board", GameVar::TOTAL_EARN_KIM, BigInt(150)},
        {"power with pickaxe 5", GameVar::TOTAL_POWER_KIM, BigInt(14)},
        {"a helmet at level 1", GameVar::get_tugu_besu(1), BigInt(23)},
        {"the power price's growth", GameVar::GetDawii_power_kim(), BigInt(1 + 2 * 9)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // GameVar is shared by the whole program; without this the board, the pickaxe and the levels
    // would stay on for the next test.
    GameVar::ResetToDefaults();
}

// Replaces some start values with ones the standard table does not use and looks for each in the
// record after a reset. A start value written into the code would show up as a mismatch.
TEST(Economy, AFreshGameStartsFromTheTable) {
    const EconomyScope table([](EconomyTable& t) {
        t.start.rubies = 77;
        // In order these are the level, the base and the price, checked below as 3, 40 and 500.
        // Three different numbers also catch two fields that were swapped.
        t.start.power = {BigInt(3), BigInt(40), BigInt(500)};
        t.start.health.base = BigInt(250);
        t.start.drill_gauge_step = 0.01f;
        t.start.lucky_wait_seconds = 30;
    });
    // The table must be changed before the reset, since values already in the record do not follow
    // a later table.
    GameVar::ResetToDefaults();
    EXPECT_EQ(GameVar::GOLD, BigInt(77));
    EXPECT_EQ(GameVar::KIM_POWER_LV, BigInt(3));
    EXPECT_EQ(GameVar::BASE_POWER_KIM, BigInt(40));
    EXPECT_EQ(GameVar::temp_upgrade_price_power_kim, BigInt(500));
    // The health at the moment is not a key of the table; it has to start at the full base of 250.
    EXPECT_EQ(GameVar::current_hp, BigInt(250)) << "a fresh miner is rested";
    // Compared with the small tolerance of a float comparison, not bit for bit.
    EXPECT_FLOAT_EQ(GameVar::DRILL_PLUS_PER_TAP, 0.01f);
    EXPECT_EQ(GameVar::free_gacha_time, 30);
    EXPECT_EQ(GameVar::COIN, BigInt(0)) << "what the table does not hold keeps the record's first value";
}

TEST(Economy, ATablesNameNamesOnlyAFileOfTheEconomyFolder) {
    // Small letters, digits and underscores are accepted.
    for (const char* ok : {"standard", "brisk", "test_2"}) EXPECT_TRUE(EconomyNameValid(ok)) << ok;
    // Slashes, dots, spaces and capitals are refused, so a name can neither climb out of the
    // folder nor bring an ending of its own; ".json" is added by the loader. An empty name is
    // refused as well.
    for (const char* bad : {"", "../settings", "a/b", "Standard", "a.json", "a b", "/etc/passwd"}) {
        EXPECT_FALSE(EconomyNameValid(bad)) << bad;
        // The loader has to refuse a bad name by itself, so a caller that skipped EconomyNameValid
        // still cannot reach another file.
        EXPECT_THROW(LoadEconomy(bad), EconomyError) << bad;
    }
    // A well-formed name without a file passes the name check and fails later, at opening. The
    // message must then name the file that was looked for, ending included.
    try {
        LoadEconomy("no_such_table");
        ADD_FAILURE();
    } catch (const EconomyError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_table.json"), std::string::npos) << e.what();
    }
}

// The brisk pace is the standard table but for the numbers the balance
// simulator asked for (README, "The economy table"); any other drift is a
// mistake, and the table must load whole like any other.
TEST(Economy, BriskLoadsAndChangesOnlyItsChosenNumbers) {
    // Loading applies all the rules of the parser. The comparison below works on the raw text and
    // would not notice a value out of range.
    ASSERT_NO_THROW(LoadEconomy("brisk"));
    std::set<std::string> changed;
    Differences(nlohmann::json::parse(StandardText()), nlohmann::json::parse(TableText("brisk")), "", changed);
    // The sets must be equal, so an extra difference fails and so does a chosen one that has gone
    // back to the standard value. The index in the name also shows that both lists have the same
    // length; otherwise the whole key would stand here without it. Changing another number of the
    // brisk table means adding its key to this set.
    EXPECT_EQ(changed, (std::set<std::string>{"boxes.star_chance_percent[0]"}));
}
