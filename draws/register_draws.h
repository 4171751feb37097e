#pragma once
// The artifact boxes' behaviours, by the names the scene layout uses.
void RegisterDrawsBehaviours();
