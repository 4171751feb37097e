#pragma once
// What the simulated player's parts share: how long he reads, how fast he
// taps, and the few looks at the game's state every part makes.
#include <algorithm>

#include "core/big_int.h"
#include "core/game_var.h"

namespace sim {

// A player reads a page before pressing on.
constexpr double kReadSeconds = 1.0;
// Purchases at most per visit to the surface, so one visit cannot stall the run.
constexpr int kBuysPerVisit = 400;
// Between two visits to the rocket while a family member is still inside.
constexpr double kFamilyEvery = 600;
// A lost egg is tried again after this long even without new power.
constexpr double kEggRetry = 900;
// Seconds between taps: a steady hand while digging, a fast one at the egg.
constexpr double kSteadyTap = 0.15, kFastTap = 0.1;
// A box flies for under a second and waits five to be touched.
constexpr double kBoxLife = 6.5;
// The daily check is looked at this often; it pays once a day.
constexpr double kDailyEvery = 1800;

inline bool Held() { return GameVar::POP_UP || GameVar::KIM_STOP; }
inline bool OnSurface() { return GameVar::cur_meter <= 0 && (GameVar::WHICH == 0 || GameVar::WHICH == 3); }
inline double Approx(const BigInt& b) { return double(b.ToFloat()); }

// A stat level's share of its next step: a level adds about as much as the
// one before, so the gain shrinks as 1 / level.
inline double LevelGain(const BigInt& level) { return 1.0 / (std::max(0.0, Approx(level)) + 1.0); }

}  // namespace sim
