/*
 * Ties the digging figure, the family figures, the banner and Bupum to strings equal to their
 * class names. The family figures share one base class and differ in the child they animate, yet
 * each needs its own entry because lookup goes by name.
 */
#include "progress/register_kim.h"

#include "engine/behaviour_registry.h"
#include "progress/bupum_manager.h"
#include "progress/kim_family.h"
#include "progress/kim_main.h"

void RegisterKimBehaviours() {
    eng::BehaviourRegistry::Register<kim_main>("kim_main");
    eng::BehaviourRegistry::Register<WIFE>("WIFE");
    eng::BehaviourRegistry::Register<SUN>("SUN");
    eng::BehaviourRegistry::Register<DDAL>("DDAL");
    eng::BehaviourRegistry::Register<MOTHER>("MOTHER");
    eng::BehaviourRegistry::Register<Father>("Father");
    eng::BehaviourRegistry::Register<DOG>("DOG");
    eng::BehaviourRegistry::Register<GHOST>("GHOST");
    eng::BehaviourRegistry::Register<family_miner>("family_miner");
    eng::BehaviourRegistry::Register<family_main>("family_main");
    eng::BehaviourRegistry::Register<fever>("fever");
    eng::BehaviourRegistry::Register<Bupum>("Bupum");
}
