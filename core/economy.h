#pragma once
// The numbers the economy runs on, read from one table in assets/economy/
// (NAME.json; "standard" unless the settings' "economy" names another). The
// table is checked whole when it is loaded: a missing or malformed number is
// an EconomyError naming the file and the key, and nothing is installed.
#include <array>
#include <stdexcept>
#include <string>

#include "core/big_int.h"

struct EconomyTable {
    std::string name;
    int box_chance_normal = 4, box_chance_raised = 10;      // percent a broken block throws a box
    std::array<int, 4> star_chance{4, 8, 12, 50};           // percent a box holds a star, by raised star rates
    int egg_boxes_from_10 = 50, egg_boxes_from_20 = 150;    // boxes dug up before those eggs
    std::array<BigInt, 48> egg_strength{};                  // of the egg that yields pickaxe k
    // Earnings while away: a share of what the automatic pickaxe earns in
    // the same time, for at least `away_least_minutes` and at most
    // `away_cap_hours` away. 5 % leaves play the main source of coins: a
    // casual player (20 minutes every 8 hours) gets about 40 % of his coins
    // for the time away (60 % with the doubling video), at 10 % already 60 %.
    int away_percent_of_play = 5, away_cap_hours = 8, away_least_minutes = 1;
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

// A table's name is a plain word of a-z, 0-9 and "_": it names a file of the
// asset folder and nothing else.
bool EconomyNameValid(const std::string& name);
// $TOSEONG_ASSETS/economy/NAME.json, or the build's asset folder.
std::string EconomyPath(const std::string& name);
EconomyTable LoadEconomy(const std::string& name);
EconomyTable ParseEconomy(const std::string& json_text, const std::string& name, const std::string& origin);
