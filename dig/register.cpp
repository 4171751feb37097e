/*
 * Binds each behaviour class to the name it is looked up by, so it has to run before those names
 * are used.
 */
#include "dig/register.h"

#include "dig/float_text.h"
#include "dig/kim_animator.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/behaviour_registry.h"

void RegisterDigBehaviours() {
    eng::BehaviourRegistry::Register<TouchGather>("TouchGather");
    eng::BehaviourRegistry::Register<kim_miner>("kim_miner");
    eng::BehaviourRegistry::Register<KimAnimator>("KimAnimator");
    eng::BehaviourRegistry::Register<FloatText>("FloatText");
}
