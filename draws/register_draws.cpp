/*
 * Ties five artifact and coin behaviour classes to registry names, so that each can be asked for
 * by string.
 */
#include "draws/register_draws.h"

#include "draws/arti_box.h"
#include "engine/behaviour_registry.h"

void RegisterDrawsBehaviours() {
    using R = eng::BehaviourRegistry;
    R::Register<Artifact>("Artifact");
    R::Register<Up_Artifact>("Up_Artifact");
    R::Register<Up_Parts>("Up_Parts");
    R::Register<Coin>("Coin");
    R::Register<BigCoin>("BigCoin");
}
