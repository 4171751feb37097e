#include "progress/camera_shake.h"

#include "engine/routine.h"
#include "engine/scene.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kOffsets[] = {7.0f, -10.0f, 6.0f, -3.0f};  // each relative to the last

eng::RoutineHandle running = eng::kNoRoutine;

eng::Routine Shake(eng::Scene* scene) {
    float moved = 0;
    for (float d : kOffsets) {
        scene->camera.pos.y += d;
        moved += d;
        co_await eng::WaitSeconds{kStep};
    }
    scene->camera.pos.y -= moved;
    running = eng::kNoRoutine;
}

}  // namespace

void ShakeCameraOnce(eng::Behaviour* owner) {
    if (!owner || !owner->node) return;
    eng::Scene* s = owner->node->scene();
    if (!s) return;
    // One jolt at a time: parts landing 0.07 s apart would otherwise stack.
    if (running != eng::kNoRoutine && eng::Routines().IsRunning(running)) return;
    running = eng::StartRoutine(owner, Shake(s));
}
