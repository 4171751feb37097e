#pragma once
// Game time as the frame loop sees it. Written by the loop (engine/game_loop.h),
// read by game code. The time scale multiplies every scaled quantity: 0 stops
// the scaled frame time, timers, routines, animations and physics.
#include <cstdint>

namespace eng {

float TimeScale();
void SetTimeScale(float scale);  // negative values count as 0

float DeltaTime();         // scaled frame time of the current frame, seconds
float SmoothDeltaTime();   // exponentially smoothed scaled frame time
float UnscaledDeltaTime();
double GameTime();         // scaled seconds since the loop started
uint64_t FrameCount();

// The loop's side: one record of the current frame.
struct FrameTimes {
    float delta = 0;
    float smooth_delta = 0;
    float unscaled_delta = 0;
    double time = 0;
    uint64_t frame = 0;
};
void SetFrameTimes(const FrameTimes& t);
const FrameTimes& CurrentFrameTimes();

}  // namespace eng
