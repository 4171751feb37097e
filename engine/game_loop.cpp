#include "engine/game_loop.h"

#include <algorithm>
#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/body.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/time.h"

namespace eng {
namespace {
bool g_quit = false;

// Still there and switched on: an earlier behaviour of this frame may have
// hidden or destroyed it (or a parent).
bool Live(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (p->destroyed() || !p->active_self()) return false;
    return n != nullptr;
}

// A copy of the list to walk, in buffers kept from frame to frame (one per
// level, should a behaviour step a loop of its own).
std::deque<std::vector<Behaviour*>> g_lists;  // a deque: a new level moves no other
size_t g_depth = 0;

template <class Fn>
void ForActive(Scene& scene, FrameHook hook, Fn fn) {
    if (g_lists.size() <= g_depth) g_lists.resize(g_depth + 1);
    std::vector<Behaviour*>& list = g_lists[g_depth];
    list = scene.ActiveUsing(hook);
    struct Level {
        Level() { ++g_depth; }
        ~Level() { --g_depth; }
    } level;
    // Until a node goes, every behaviour of the list is still live.
    const uint64_t since = Node::Removals();
    for (Behaviour* b : list)
        if (Node::Removals() == since || !Node::MayHaveLeft(*b, since) || Live(b->node)) fn(*b);
}
}  // namespace

GameLoop::GameLoop() {
    input_hook = [this](Scene& s) { presses_.Dispatch(s); };
}

void GameLoop::Times(float real_dt) {
    // With max_delta 1/3, a stall of 2 s counts as 0.333 s, and a time scale of 0.5 then makes dt
    // 0.167.
    const float clamped = std::clamp(real_dt, 0.0f, max_delta > 0 ? max_delta : real_dt);
    const float dt = clamped * TimeScale();
    times_.unscaled_delta = clamped;
    times_.delta = dt;
    // The first dt above 0 seeds the average, so it need not climb from 0. Later, with smoothing
    // 0.2, going from 0.02 to 0.04 gives 0.02 + 0.2 × 0.02 = 0.024.
    if (!smooth_started_ && dt > 0) {
        times_.smooth_delta = dt;
        smooth_started_ = true;
    } else {
        times_.smooth_delta += smoothing * (dt - times_.smooth_delta);
    }
    times_.time += dt;
    times_.frame += 1;
    SetFrameTimes(times_);
}

namespace {
// True when every behaviour of the list is a falling body and no two share a
// node: each then touches only itself and its own node, and adds, removes or
// switches off nothing. (A node's behaviours stand together in the lists.)
// The address of the type, not operator==: one never equal to Body's takes
// the ordinary way.
bool OnlyBodies(const std::vector<Behaviour*>& list) {
    const Node* last = nullptr;
    for (const Behaviour* b : list) {
        if (&typeid(*b) != &typeid(Body) || b->node == last) return false;
        last = b->node;
    }
    return true;
}
}  // namespace

void GameLoop::FixedSteps(Scene& scene) {
    fixed_acc_ += times_.delta;
    int steps = 0;
    while (fixed_step > 0 && fixed_acc_ + 1e-7 >= fixed_step) {
        fixed_acc_ -= fixed_step;
        if (++steps > max_fixed_steps) continue;  // drop what a stall piled up
        const std::vector<Behaviour*>& list = scene.ActiveUsing(FrameHook::FixedUpdate);
        if (OnlyBodies(list)) {
            // Nothing of one body's step reaches another, and the list stays
            // as it is: the frame's remaining steps are taken body by body,
            // each body's steps in their order, in one walk.
            int more = 0;
            for (; fixed_acc_ + 1e-7 >= fixed_step; fixed_acc_ -= fixed_step)
                if (++steps <= max_fixed_steps) ++more;
            for (Behaviour* b : list) {
                Body& body = static_cast<Body&>(*b);
                for (int i = 0; i <= more; ++i) body.FixedUpdate(fixed_step);
            }
            return;
        }
        ForActive(scene, FrameHook::FixedUpdate, [&](Behaviour& b) { b.FixedUpdate(fixed_step); });
    }
}

void GameLoop::Step(float real_dt) {
    Times(real_dt);
    const float dt = times_.delta;
    if (Scene* scene = Scenes::Current()) {
        scene->StartPending();
        if (input_hook) input_hook(*scene);
        ForActive(*scene, FrameHook::Update, [&](Behaviour& b) { b.Update(dt); });
        Timers().Advance(dt);
        Routines().Advance(dt);
        if (Scene* s = Scenes::Current()) ForActive(*s, FrameHook::LateUpdate, [&](Behaviour& b) { b.LateUpdate(dt); });
        if (Scene* s = Scenes::Current()) FixedSteps(*s);
        if (Scene* s = Scenes::Current()) s->FlushDestroyed();
    } else {
        Timers().Advance(dt);
        Routines().Advance(dt);
    }
    Scenes::ApplyPending();
    Input::EndFrame();
}

void GameLoop::Run(double seconds, float fps) {
    const double step = 1.0 / fps;
    // Adding 0.5 rounds to the nearest frame, so a quotient of 59.9999 still gives 60.
    const long long frames = (long long)(seconds / step + 0.5);
    for (long long i = 0; i < frames; ++i) Step(float(step));
}

void GameLoop::NotifyPause(bool paused) {
    if (Scene* s = Scenes::Current())
        for (Behaviour* b : s->AllBehaviours())
            if (b->created()) b->AppPaused(paused);
}
void GameLoop::NotifyFocus(bool focused) {
    if (Scene* s = Scenes::Current())
        for (Behaviour* b : s->AllBehaviours())
            if (b->created()) b->AppFocus(focused);
}
void GameLoop::NotifyQuit() {
    if (Scene* s = Scenes::Current())
        for (Behaviour* b : s->AllBehaviours())
            if (b->created()) b->AppQuit();
}

void GameLoop::RequestQuit() { g_quit = true; }
bool GameLoop::QuitRequested() { return g_quit; }
void GameLoop::ClearQuit() { g_quit = false; }

}  // namespace eng
