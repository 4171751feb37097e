/*
 * Ties a node's showing and hiding to its scene's popup stack; where none is found, both do
 * nothing.
 */
#include "core/popup_stack.h"

#include "core/hud_services.h"

PopupStack* PopupStack::Of(const eng::Node* from) {
    HudServices* hud = HudServices::Of(from);
    return hud ? hud->Popups() : nullptr;
}

void StackedPopup::Shown() {
    if (PopupStack* s = PopupStack::Of(node)) s->Push(node, look);
}

void StackedPopup::Hidden() {
    if (PopupStack* s = PopupStack::Of(node)) s->Pop(node);
}
