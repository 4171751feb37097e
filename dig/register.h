#pragma once
// Registers the digging room's behaviours (TouchGather, kim_miner, FloatText) by class name.
void RegisterDigBehaviours();
