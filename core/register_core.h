/*
 * Declares the call that adds the core behaviours to the registry.
 */
#pragma once
void RegisterCoreBehaviours();
