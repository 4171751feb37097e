/*
 * Declares the one call that registers the drill-mode behaviours.
 */
#pragma once
void RegisterDrillBehaviours();
