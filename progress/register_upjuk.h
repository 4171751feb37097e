/*
 * Declares the one call that registers the mission popup's behaviours.
 */
#pragma once
void RegisterUpjukBehaviours();
