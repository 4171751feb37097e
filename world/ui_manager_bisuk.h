#pragma once
// The tombstone room's share of UIManager: the message popup.
#include "engine/node.h"
#include "world/ui_manager_world.h"

class bisuk_message;

struct UIManagerWorld::BisukPart {
    eng::Node* Bisuk_Title = nullptr;  // the popup object
    bisuk_message* message = nullptr;
    void Find(eng::Scene& scene);
    void ShowPopup(bool on);
};

// Which blessing a confirmed tombstone message grants (0: none). Sets
// ALL_BISUK_CLEAR when it is the third.
int PickBlessing();
