/*
 * Installs the text lookup, then registers core behaviours under the names by which the behaviour
 * registry knows them.
 */
#include "core/register_core.h"

#include "core/boot.h"
#include "core/game_manager.h"
#include "core/translate.h"
#include "engine/behaviour_registry.h"

void RegisterCoreBehaviours() {
    InstallTextLookup();
    auto& r = eng::BehaviourRegistry::Instance();
    r.Register<GameManager>("GameManager");
    r.Register<CtrLogo>("CtrLogo");
    r.Register<Title>("Title");
    r.Register<StoryStart>("StoryStart");
}
