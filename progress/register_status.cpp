/*
 * Ties the four status popup classes to their names; StatusContents can also attach the other
 * three itself.
 */
#include "progress/register_status.h"

#include "engine/behaviour_registry.h"
#include "progress/status_popup.h"

void RegisterStatusBehaviours() {
    eng::BehaviourRegistry::Register<Pop_Info>("Pop_Info");
    eng::BehaviourRegistry::Register<PopMoveLeft>("PopMoveLeft");
    eng::BehaviourRegistry::Register<Pop_Bag>("Pop_Bag");
    eng::BehaviourRegistry::Register<StatusContents>("StatusContents");
}
