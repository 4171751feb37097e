#pragma once
// Registers ConPop and CtrVoicePop by name for the scene layouts.
void RegisterDialogueBehaviours();
