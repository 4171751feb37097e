#pragma once
// Registers the status popup, its drawer, its bag and their builder by name
// for the scene layouts.
void RegisterStatusBehaviours();
