/*
 * Ties the store popup and its contents to strings equal to their class names.
 */
#include "progress/register_store.h"

#include "engine/behaviour_registry.h"
#include "progress/store_popup.h"

void RegisterStoreBehaviours() {
    eng::BehaviourRegistry::Register<Pop_store>("Pop_store");
    eng::BehaviourRegistry::Register<StoreContents>("StoreContents");
}
