#pragma once
// Registers the collection popup, its contents and the pickaxe card by name
// for the scene layouts.
void RegisterDogamBehaviours();
