/*
 * Ties the drill, its animator and the part-flight classes to their names. BupumManager is
 * registered here, while the Bupum class it belongs with is registered by RegisterKimBehaviours.
 */
#include "progress/register_drill.h"

#include "engine/behaviour_registry.h"
#include "progress/bupum_drill.h"
#include "progress/bupum_manager.h"
#include "progress/drill.h"

void RegisterDrillBehaviours() {
    eng::BehaviourRegistry::Register<BupumManager>("BupumManager");
    eng::BehaviourRegistry::Register<BupumDrillManager>("BupumDrillManager");
    eng::BehaviourRegistry::Register<Bupum_Drill>("Bupum_Drill");
    eng::BehaviourRegistry::Register<Drill>("Drill");
    eng::BehaviourRegistry::Register<DrillAnimator>("DrillAnimator");
}
