/*
 * Stores the time scale and a copy of the latest frame record; changing the scale leaves the times
 * already recorded as they are.
 */
#include "engine/time.h"

namespace eng {
namespace {
float g_scale = 1.0f;
FrameTimes g_times;
}  // namespace

float TimeScale() { return g_scale; }
// NaN fails the comparison too and becomes 0.
void SetTimeScale(float scale) { g_scale = scale > 0 ? scale : 0.0f; }
float DeltaTime() { return g_times.delta; }
float SmoothDeltaTime() { return g_times.smooth_delta; }
float UnscaledDeltaTime() { return g_times.unscaled_delta; }
double GameTime() { return g_times.time; }
uint64_t FrameCount() { return g_times.frame; }
void SetFrameTimes(const FrameTimes& t) { g_times = t; }
const FrameTimes& CurrentFrameTimes() { return g_times; }

}  // namespace eng
