#pragma once
// The one frame loop, shared by the window and the console.
//
// Step(real_dt), in this order:
//   1. frame times: dt = min(real_dt, max_delta) × time scale; the smoothed
//      frame time follows dt exponentially (SmoothDeltaTime());
//   2. behaviours added since the last frame get Created()/Shown();
//   3. the input hook (by default: scene button presses, engine/press_dispatch.h);
//   4. Update(dt) of every behaviour of active nodes, in tree order;
//   5. timers (engine/scheduler.h), then routines (engine/routine.h), by dt;
//   6. LateUpdate(dt);
//   7. fixed physics steps: FixedUpdate(fixed_step) as many times as the
//      accumulated dt holds (at most max_fixed_steps per frame);
//   8. nodes marked with Destroy() are removed;
//   9. a scene asked for with Scenes::Load(name) replaces the current one;
//  10. this frame's touches and the one-frame back key are cleared.
#include <cstdint>
#include <functional>

#include "engine/press_dispatch.h"
#include "engine/time.h"

namespace eng {

class Scene;

class GameLoop {
public:
    GameLoop();

    void Step(float real_dt);
    // Steps of 1/fps until `seconds` of real time have passed (the console's wait).
    void Run(double seconds, float fps = 60);

    float fixed_step = 1.0f / 50;
    int max_fixed_steps = 8;
    float max_delta = 1.0f / 3;  // a long stall counts as this much
    float smoothing = 0.2f;      // weight of the newest frame in the smoothed time

    // Runs after the frame's behaviours have been prepared and before Update.
    std::function<void(Scene&)> input_hook;
    PressDispatcher& presses() { return presses_; }

    float SmoothDeltaTime() const { return times_.smooth_delta; }
    float DeltaTime() const { return times_.delta; }
    double Time() const { return times_.time; }
    uint64_t FrameCount() const { return times_.frame; }

    // Application notices, passed to every behaviour of the current scene.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    // Game code asks to quit (the exit popup); the window or console reads it.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuit();

private:
    void Times(float real_dt);
    void FixedSteps(Scene& scene);
    FrameTimes times_;
    double fixed_acc_ = 0;
    bool smooth_started_ = false;
    PressDispatcher presses_;
};

}  // namespace eng
