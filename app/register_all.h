#pragma once
// Every room's behaviours and class-wide operations, registered once.
void RegisterAllBehaviours();
void RegisterClassWideOperations();
