#pragma once
// An hour of the real game played as a player would: the automatic pickaxe
// digs, every dialogue page and tombstone message is read and answered once
// its button shows, and the coins go into upgrades between dives. What the
// hour brought is counted frame by frame.
#include <cstdint>
#include <iosfwd>
#include <string>

struct HourTally {
    double game_seconds = 0;
    int64_t blocks_broken = 0;   // metres dug over all dives (one block is one metre)
    std::string deepest_m = "0";  // the deepest dive, exactly
    double deepest_m_approx = 0;
    std::string coins_earned = "0";
    double coins_earned_approx = 0;
    int dives = 0;               // returns to the surface
    int pages_answered = 0;      // dialogue pages and tombstone messages confirmed
    int upgrades_bought = 0;
    int popups_closed = 0;       // popups that opened by themselves
    double stopped_seconds = 0;  // game time with the miner held by a popup or notice
    double longest_stop_seconds = 0;
    std::string longest_stop_at;  // what held him then
};

// Plays `seconds` of game time from a returning game's title; `log`, when
// given, hears about every answered page and every long stop.
HourTally PlayHour(double seconds, std::ostream* log);

// One "name value" line per figure.
void WriteTally(const HourTally& t, std::ostream& out);
// Reads what WriteTally wrote; unknown lines are skipped.
HourTally ReadTally(std::istream& in);
