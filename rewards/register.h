/*
 * Declares the single call that registers the rewards behaviours by name.
 */
#pragma once
void RegisterRewardsBehaviours();
