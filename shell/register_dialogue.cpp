/*
 * Keeps the behaviours of con_pop.h in a registration call separate from RegisterShellBehaviours.
 */
#include "shell/register_dialogue.h"

#include "engine/behaviour_registry.h"
#include "shell/con_pop.h"

void RegisterDialogueBehaviours() {
    eng::BehaviourRegistry::Register<ConPop>("ConPop");
    eng::BehaviourRegistry::Register<CtrVoicePop>("CtrVoicePop");
}
