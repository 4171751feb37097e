#pragma once
// One order for everything that opens over the game: menu popups, frames,
// dialogues, the stand-in video, notice panels. The HUD owns the one stack
// (shell/hud_popup_stack.h); no room places its popup itself.
//
// How a room joins: give the popup's root node the behaviour StackedPopup,
// in its layout ("behaviours": ["StackedPopup"]) or in code
// (node->Add<StackedPopup>()); a titled frame has it through PopupFrame
// (shell/popup_frames.h). Then showing the node (SetActive(true), or its
// parent shown) pushes it, and hiding or destroying it pops it: nothing
// else to call, and no draw order, backdrop or touch shield of its own.
//
// While popups are on the stack:
//  - what opened last is drawn above everything opened before it, above
//    the HUD and the scene too, wherever its node sits in the tree;
//  - one backdrop lies right beneath the topmost: it dims everything under
//    it, HUD included, and takes every touch that misses the topmost, so
//    only the topmost's own buttons (and drags) take a finger;
//  - a pop hands the screen back to the one below as it was.
// A popup marked on_top (the exit popup) stays above every other, those
// opened after it included. The message pop and the warning strip are
// drawn above the whole stack.
//
// A scene without a HUD (a test's fixture) has no stack: popups are then
// drawn where the tree puts them.
#include <cstddef>
#include <cstdint>

#include "engine/node.h"

class PopupStack {
public:
    struct Look {
        bool on_top = false;    // stays above every other popup
        uint8_t dim = 255;      // the backdrop's strength beneath it, 0 (clear) to 255
    };

    // Puts POPUP on top (a popup already on the stack moves to the top).
    virtual void Push(eng::Node* popup, Look look) = 0;
    // Takes POPUP off, wherever it lies; one not on the stack is ignored.
    virtual void Pop(eng::Node* popup) = 0;

    // The popup a finger reaches now, null while the stack is empty.
    virtual eng::Node* Top() const = 0;
    virtual size_t size() const = 0;
    virtual bool Holds(const eng::Node* popup) const = 0;

    // The stack of FROM's scene: its HUD's, null without one.
    static PopupStack* Of(const eng::Node* from);

protected:
    ~PopupStack() = default;
};

// Joins its node to the stack while the node is shown.
class StackedPopup : public eng::Behaviour {
public:
    PopupStack::Look look;

    void Shown() override;
    void Hidden() override;
};
