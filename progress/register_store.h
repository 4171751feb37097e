/*
 * Declares the one call that registers the store popup's behaviours.
 */
#pragma once
void RegisterStoreBehaviours();
