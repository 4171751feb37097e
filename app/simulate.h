#pragma once
// The balance simulator: the real game played headless from a fresh install
// by a scripted player, fast, with what happened written to a folder.
//
//   toseong --simulate [--hours H] [--seed N] [--policy greedy|saver]
//                      [--out DIR] [--videos] [--fps F] [--quiet]
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct SimOptions {
    double hours = 24;           // game time at most; the oil ending stops it sooner
    uint64_t seed = 1;
    std::string policy = "greedy";
    std::string out = "simulation";
    bool videos = false;         // videos load and are watched to their close
    double fps = 20;             // game frames per simulated second
    bool progress = true;        // the progress bar on stderr
};

// The flags after --simulate; false with a one-line reason.
bool ParseSimulateArgs(const std::vector<std::string>& args, SimOptions& o, std::string& error);

// Plays the game and writes timeline.csv, milestones.csv and timeline.png
// into o.out. 0 when it ran to its end (time up, the oil ending, or a stall
// it could name), 1 when it could not write its files.
int RunSimulation(const SimOptions& o, std::ostream& err);

// argv after "--simulate": parses, applies the video settings and runs.
int SimulateMain(const std::vector<std::string>& args);
