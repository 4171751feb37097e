/*
 * Declares the call that makes the star draw's behaviours known by name.
 */
#pragma once
void RegisterStarBehaviours();
