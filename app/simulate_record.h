#pragma once
// What a simulated run writes: one timeline row per simulated minute, the
// first time of every milestone, and the chart drawn from them by gnuplot.
#include <fstream>
#include <unordered_set>
#include <string>
#include <vector>

#include "core/big_int.h"

struct SimMilestone {
    double seconds;
    std::string what;   // "blessing 1", "pickaxe 4", "breakthrough 2", "family wife", "water ending", ...
    std::string depth;  // the dive's depth then, in metres
};

class SimRecord {
public:
    // Opens DIR/timeline.csv and writes its header; false with a reason.
    bool Open(const std::string& dir, std::string& error);
    // One row of the game as it stands now.
    void Row(double seconds);
    // Records `what` unless it happened before.
    void Milestone(double seconds, const std::string& what);
    bool Has(const std::string& what) const { return seen_.count(what) > 0; }
    // When `what` first happened; -1 when it never did.
    double TimeOf(const std::string& what) const {
        for (const SimMilestone& m : milestones_)
            if (m.what == what) return m.seconds;
        return -1;
    }
    const std::vector<SimMilestone>& milestones() const { return milestones_; }
    // Writes milestones.csv and draws timeline.png; false with a reason.
    // `title` heads the chart; it must not hold a single quote.
    bool Finish(const std::string& title, std::string& error);

private:
    std::string dir_;
    std::ofstream timeline_;
    std::vector<SimMilestone> milestones_;
    std::unordered_set<std::string> seen_;  // asked for every frame
    BigInt deepest_{0};
};

// Game seconds as "12h05m03s", for people.
std::string SimClockText(double seconds);
