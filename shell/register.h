#pragma once
// Registers the shell's behaviours by name for the scene layouts.
void RegisterShellBehaviours();
