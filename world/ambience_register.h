#pragma once
// The scenery behaviours, registered by name for the scene layouts.
void RegisterAmbienceBehaviours();
