#pragma once
// Registers Pop_Upgrade and UpgradeContents by name for the scene layouts.
void RegisterUpgradeBehaviours();
