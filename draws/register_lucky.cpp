/*
 * Enters the free draw's two behaviours in the registry, each under its own class name.
 */
#include "draws/register_lucky.h"

#include "draws/lucky_draw.h"
#include "engine/behaviour_registry.h"

void RegisterLuckyBehaviours() {
    eng::BehaviourRegistry::Register<GachaPop>("GachaPop");
    eng::BehaviourRegistry::Register<LuckyContents>("LuckyContents");
}
