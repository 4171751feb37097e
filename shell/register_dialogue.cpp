#include "shell/register_dialogue.h"

#include "core/popup_stack.h"
#include "engine/behaviour_registry.h"
#include "shell/con_pop.h"

void RegisterDialogueBehaviours() {
    // The dialogue and the bubble open on the popup stack.
    eng::BehaviourRegistry::Register<StackedPopup>("StackedPopup");
    eng::BehaviourRegistry::Register<ConPop>("ConPop");
    eng::BehaviourRegistry::Register<CtrVoicePop>("CtrVoicePop");
}
