/*
 * Declares the call that makes the free draw's behaviours known by name.
 */
#pragma once
void RegisterLuckyBehaviours();
