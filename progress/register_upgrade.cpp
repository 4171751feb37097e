/*
 * Ties the upgrade popup and its contents to strings equal to their class names.
 */
#include "progress/register_upgrade.h"

#include "engine/behaviour_registry.h"
#include "progress/upgrade_popup.h"

void RegisterUpgradeBehaviours() {
    eng::BehaviourRegistry::Register<Pop_Upgrade>("Pop_Upgrade");
    eng::BehaviourRegistry::Register<UpgradeContents>("UpgradeContents");
}
