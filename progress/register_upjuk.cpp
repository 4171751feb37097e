/*
 * Ties the mission popup and its contents to strings equal to their class names.
 */
#include "progress/register_upjuk.h"

#include "engine/behaviour_registry.h"
#include "progress/upjuk_popup.h"

void RegisterUpjukBehaviours() {
    eng::BehaviourRegistry::Register<Pop_Mission>("Pop_Mission");
    eng::BehaviourRegistry::Register<MissionContents>("MissionContents");
}
