#pragma once
// The balance simulator: the real game played headless from a fresh install
// by a scripted player, fast, with what happened written to a folder.
//
//   toseong --simulate [--hours H] [--seed N] [--policy greedy|saver|best]
//                      [--sessions MINUTES/HOURS] [--economy NAME]
//                      [--out DIR] [--videos]
//                      [--fps F] [--quiet]
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct SimOptions {
    double hours = 24;           // clock time at most (time away included); the oil ending stops it sooner
    uint64_t seed = 1;
    std::string policy = "greedy";
    std::string out = "simulation";
    bool videos = false;         // videos load and are watched to their close
    double fps = 20;             // game frames per simulated second
    bool progress = true;        // the progress bar on stderr
    // A casual player: plays this many minutes, then leaves the game closed
    // for away_hours; 0 plays without a break.
    double play_minutes = 0;
    std::string economy = "standard";  // the table of assets/economy
    double away_hours = 0;
};

// The flags after --simulate; false with a one-line reason.
bool ParseSimulateArgs(const std::vector<std::string>& args, SimOptions& o, std::string& error);

// Plays the game and writes timeline.csv, milestones.csv and timeline.png
// into o.out. 0 when it ran to its end (time up, the oil ending, or a stall
// it could name), 1 when it could not write its files. The last line on
// `err` is the verdict: when each ending came, or the wall and what it needs.
// What a run came to, for the verdict line and the benchmark.
struct SimOutcome {
    double seconds = 0;         // clock time at the end
    double played_seconds = 0;  // of it with the game open
    double water = -1, oil = -1;  // clock time of each ending, -1 when not reached
    std::string verdict;
};
int RunSimulation(const SimOptions& o, std::ostream& err, SimOutcome* outcome = nullptr);

// argv after "--simulate": parses, applies the video settings and runs.
int SimulateMain(const std::vector<std::string>& args);
