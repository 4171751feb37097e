#pragma once
// Registers the world room's behaviours by name for the scene layout.
void RegisterWorldBehaviours();
