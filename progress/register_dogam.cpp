/*
 * Ties the three collection classes to strings equal to their class names, so they can be created
 * by name.
 */
#include "progress/register_dogam.h"

#include "engine/behaviour_registry.h"
#include "progress/dogam_popup.h"
#include "progress/kok_card.h"

void RegisterDogamBehaviours() {
    eng::BehaviourRegistry::Register<Pop_kok>("Pop_kok");
    eng::BehaviourRegistry::Register<KokPop>("KokPop");
    eng::BehaviourRegistry::Register<DogamContents>("DogamContents");
}
