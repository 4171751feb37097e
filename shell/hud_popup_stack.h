#pragma once
// The HUD's one stack of popups (the rules and how a room joins are in
// core/popup_stack.h). It lifts each popup's subtree above the HUD and the
// scene in the order they opened, keeps its backdrop right beneath the
// topmost, and keeps the message pop and the warning strip above it all.
#include <vector>

#include "core/popup_stack.h"
#include "engine/node.h"

class HudPopupStack final : public PopupStack {
public:
    static constexpr const char* kBackdrop = "popup_dim";
    // Lifts of the stack's popups start above this; what is kept above
    // all of them sits at kAbove.
    static constexpr int kBase = 1000;
    static constexpr int kAbove = 1000000;

    // OWNER is the HUD's node, in a started scene: the backdrop is made on
    // that scene's canvas now, so no push adds to the tree.
    void Attach(eng::Node* owner);
    // Drawn above every popup, whatever opens.
    void KeepAbove(eng::Node* n);

    void Push(eng::Node* popup, Look look) override;
    void Pop(eng::Node* popup) override;
    eng::Node* Top() const override;
    size_t size() const override { return entries_.size(); }
    bool Holds(const eng::Node* popup) const override;

    eng::Node* backdrop() const { return backdrop_; }

private:
    struct Entry {
        eng::Node* node;
        Look look;
    };
    void Restack();
    eng::Node* Backdrop();

    eng::Node* owner_ = nullptr;
    eng::Node* backdrop_ = nullptr;
    std::vector<Entry> entries_;  // bottom first, the on_top ones last
};
