#pragma once
// Registers the miner's look and the family figures (kim_main, WIFE, SUN,
// DDAL, MOTHER, Father, DOG, GHOST, family_miner, family_main, fever) and the
// pickaxe flight (Bupum; its manager registers with the drill).
void RegisterKimBehaviours();
