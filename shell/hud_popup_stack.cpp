/*
 * Keeps the open popups in a list, bottom first; Push and Pop change the list and Restack then
 * gives out all lifts anew and moves the backdrop. The entries are plain node pointers, so a popup
 * has to be popped before its node is destroyed.
 */
#include "shell/hud_popup_stack.h"

#include <algorithm>
#include <memory>

#include "engine/scene.h"

void HudPopupStack::Attach(eng::Node* owner) {
    owner_ = owner;
    Backdrop();
}

void HudPopupStack::KeepAbove(eng::Node* n) {
    if (n) n->lift = kAbove;
}

void HudPopupStack::Push(eng::Node* popup, Look look) {
    if (!popup) return;
    // A popup pushed again moves to its new place with its new look instead of standing in the
    // list twice.
    std::erase_if(entries_, [popup](const Entry& e) { return e.node == popup; });
    // A new popup opens beneath the ones that stay on top.
    auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.look.on_top && !look.on_top; });
    // With A and an on_top X open, a plain B goes in before X: A, B, X. An on_top popup goes to
    // the end.
    entries_.insert(at, Entry{popup, look});
    Restack();
}

void HudPopupStack::Pop(eng::Node* popup) {
    const auto gone = std::find_if(entries_.begin(), entries_.end(), [popup](const Entry& e) { return e.node == popup; });
    // A popup that is not in the stack, null included, keeps its lift.
    if (gone == entries_.end()) return;
    popup->lift = 0;
    entries_.erase(gone);
    Restack();
}

eng::Node* HudPopupStack::Top() const { return entries_.empty() ? nullptr : entries_.back().node; }

bool HudPopupStack::Holds(const eng::Node* popup) const {
    return std::any_of(entries_.begin(), entries_.end(), [popup](const Entry& e) { return e.node == popup; });
}

// One full-screen backdrop on the canvas: it dims and takes the touches that
// miss the topmost popup.
eng::Node* HudPopupStack::Backdrop() {
    // Made once; without an owner in a scene it stays null and the next call tries again.
    if (backdrop_ || !owner_ || !owner_->scene()) return backdrop_;
    auto b = std::make_unique<eng::Node>(kBackdrop);
    b->sprite = "hud/popup_backdrop";
    b->size = {eng::kDesignWidth, eng::kDesignHeight};
    b->anchor = eng::Anchor::Cover;
    b->touch = true;
    b->SetActive(false);
    backdrop_ = owner_->scene()->canvas().AddChild(std::move(b));
    return backdrop_;
}

void HudPopupStack::Restack() {
    int lift = kBase;
    for (Entry& e : entries_) {
        // Steps of two leave a free lift under each popup for the backdrop: two popups get 1002
        // and 1004, the backdrop 1003.
        lift += 2;
        e.node->lift = lift;
    }
    eng::Node* b = Backdrop();
    if (!b) return;
    if (entries_.empty()) {
        b->SetActive(false);
        return;
    }
    b->lift = lift - 1;
    b->color = {255, 255, 255, entries_.back().look.dim};
    b->SetActive(true);
}
