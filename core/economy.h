#pragma once
// The numbers the economy runs on, read from one table in assets/economy/
// (NAME.json; "standard" unless the settings' "economy" names another). The
// table is checked whole when it is loaded: a missing or malformed number is
// an EconomyError naming the file and the key, and nothing is installed.
// Multipliers are integers in tenths (15 is x1.5, 10 leaves a total as it is).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/big_int.h"

struct EconomyTable {
    std::string name;

    // --- A fresh game
    struct StartStat {
        BigInt level, base, price;  // the price its first upgrade grows from
    };
    struct Start {
        int rubies = 0, red_balls = 0, black_balls = 0;
        StartStat earn, power, oxygen, health, recovery;
        float ancient_rate = 0, drill_gauge_step = 0, lightning_gauge_step = 0;
        int lucky_wait_seconds = 0;
    } start;

    // --- Digging
    struct HealthBand {
        int64_t from_level = 0, level_div = 1, base = 0, per_level = 0;
    };
    struct Dig {
        int64_t block_energy = 0;
        int taps_per_earning = 0;
        float rest_seconds = 0;
        std::vector<HealthBand> health_cost;  // rising from_level, the first from 0
        float recovery_every_seconds = 0, oxygen_every_seconds = 0;
        int64_t oxygen_per_meters = 1, oxygen_max = 0;
    } dig;
    struct Gauges {
        float drill_drain = 0, lightning_drain = 0, drain_every_seconds = 0, lightning_start_fill = 0;
    } gauges;

    // --- Stat factors, in tenths
    struct Stats {
        int64_t red_ball = 0, black_ball = 0, board = 0, dish = 0, table = 0, ot = 0;
        int64_t earn_package_1 = 0, earn_package_2 = 0;
        int64_t pill = 0, lightning = 0;
        int64_t pickaxe_step = 0, pickaxe_late_step = 0;
        int pickaxe_late_from = 0;
        int64_t ox_tong = 0, wife = 0, son = 0, daughter = 0, ox_package_1 = 0, ox_package_2 = 0;
        int64_t box = 0, ball = 0, hp_package_1 = 0, hp_package_2 = 0;
        int64_t block = 0, gabage = 0;
        int64_t equipment_base = 0, equipment_per_level = 0;
        int equipment_max_level = 0;
        int64_t drill_first = 0, drill_base = 0, drill_per_stage = 0;
        int drill_max_stage = 0;
    } stats;

    // --- Upgrades
    struct Growth {
        int64_t per_levels = 1, weight = 0;
    };
    struct Upgrades {
        int64_t earn_band_levels = 1;
        std::array<int64_t, 4> earn_price_factors{};
        std::array<int64_t, 7> earn_step_divisors{1, 1, 1, 1, 1, 1, 1};
        int64_t earn_step_plus = 0;
        int64_t power_step_per = 1, ox_step_per = 1, hp_step_per = 1, restore_step_per = 1;
        int64_t growth_every_levels = 1;
        Growth power_growth, ox_growth, hp_growth, restore_growth;
        int64_t power_health_margin = 0, oxygen_max_level = 0;
        int64_t ruby_price = 0;
        float ancient_step = 0, ancient_max = 0;
        float gauge_step = 0;
        int gauge_min_taps = 0;
    } upgrades;

    // --- Depths, metres
    std::array<BigInt, 3> tombstone_depths{};
    int tombstone_hits = 0;
    BigInt water_depth, oil_depth;
    std::array<int64_t, 10> breakthrough_depths{};
    int breakthrough_rubies = 0, breakthrough_video_rubies = 0;

    // --- Egg dungeon
    struct Gate {
        int from_pickaxe = 0, need = 0;
    };
    struct Egg {
        float seconds = 0;
        int pill_seconds = 0;
        std::array<int, 3> muscle_from{};  // best pickaxe from which each muscle set is needed
        std::array<Gate, 2> boxes{};       // boxes dug up before the eggs from that pickaxe
        std::array<Gate, 5> drill_pieces{};
    } egg;
    std::array<BigInt, 48> egg_strength{};  // of the egg that yields pickaxe k

    // --- Store
    struct Prices {
        BigInt health, health_gray, health_red, ox_tong, skill, bed, chair, desk;
        BigInt board, dish, table, ot, box, ball, block, gabage;
    } prices;
    struct Store {
        int pill_rubies = 0, auto_pickaxe_rubies = 0, auto_open_rubies = 0;
        int red_balls_per_black_ball = 0, lightning_boxes = 0;
    } store;

    // --- Artifact boxes and draws
    struct Boxes {
        int chance_normal = 0, chance_raised = 0;  // percent a broken block throws a box
        int rubies_box = 0, rubies_raised = 0;
        std::array<int, 3> rubies_star_switch{};
        std::array<int, 4> star_chance{};          // percent a box holds a star, by star switches on
        int ruby_in_10 = 0;
        int64_t coin_taps = 0;
        int Chance(bool raised) const { return raised ? chance_raised : chance_normal; }
        // The star switches are bought in order; another combination holds no star.
        int StarChance(bool s1, bool s2, bool s3) const {
            if (!s1 && !s2 && !s3) return star_chance[0];
            if (s1 && !s2 && !s3) return star_chance[1];
            if (s1 && s2 && !s3) return star_chance[2];
            if (s1 && s2 && s3) return star_chance[3];
            return 0;
        }
    } boxes;
    struct Stars {
        int draw = 0, six_draws = 0, ruby_in_10 = 0, coin_in_10 = 0, rubies = 0, red_balls = 0;
        int64_t coin_taps = 0;
    } stars;
    struct Lucky {
        int every_seconds = 0;
        std::array<int, 10> wheel{};  // prize kinds as the draw numbers them: 1 red, 3 black, 4 ruby
        int rubies = 0, red_balls = 0, black_balls = 0, video_rubies = 0, video_red_balls = 0;
    } lucky;

    // --- Rewards
    struct Videos {
        int auto_pickaxe_seconds = 0, auto_open_seconds = 0, ruby_generator_seconds = 0;
        float ruby_every_seconds = 0;
        std::array<int, 2> red_balls{}, rubies{};  // from, to (both included)
    } videos;
    struct MissionReward {
        bool red_balls = false;  // else rubies
        int amount = 0;
    };
    std::array<MissionReward, 5> mission_rewards{};  // one per mission row, for each goal reached
    int ball_boost_seconds = 0;
    std::array<int, 9> daily_rubies{};
    struct Coupons {
        int welcome_red_balls = 0, welcome_rubies = 0;
        int day_rubies = 0, day_red_balls = 0, day_black_balls = 0;
        BigInt day_coins;
    } coupons;
    // Earnings while away: a share of what the automatic pickaxe earns in
    // the same time, for at least `away_least_minutes` and at most
    // `away_cap_hours` away (the table's note says why 5 %).
    int away_percent_of_play = 0, away_cap_hours = 0, away_least_minutes = 0;
};

class EconomyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The table in use, loaded on first use from the settings' choice. Throws
// EconomyError (and SettingsError when the settings cannot be read).
const EconomyTable& Economy();
// Puts a table in place (tests, the simulator); the next Economy() returns it.
void InstallEconomy(EconomyTable t);
// Forgets the table in use: the next Economy() loads the settings' choice again.
void ResetEconomy();
// A fresh game's state from the table: rubies, balls, the five stats'
// levels, bases and first prices, the ancient chance, the gauges' steps and
// the first lucky-draw wait. GameVar::ResetToDefaults applies it, and so does
// start-up before the save is read (a key the save lacks keeps these).
void ApplyStartingState(const EconomyTable& t);

// A multiplier in tenths as a player reads it: 15 is "1.5", 20 is "2".
std::string FactorText(int64_t tenths);
// Seconds as minutes: 300 is "5", 90 is "1.5".
std::string MinutesText(int seconds);

// A table's name is a plain word of a-z, 0-9 and "_": it names a file of the
// asset folder and nothing else.
bool EconomyNameValid(const std::string& name);
// $TOSEONG_ASSETS/economy/NAME.json, or the build's asset folder.
std::string EconomyPath(const std::string& name);
EconomyTable LoadEconomy(const std::string& name);
EconomyTable ParseEconomy(const std::string& json_text, const std::string& name, const std::string& origin);
