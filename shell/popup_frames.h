#pragma once
// The menu popups of the HUD. Each is a titled frame in the layout
// (assets/scene/game/hud.json) whose contents other rooms fill in: a panel
// "frame", a title text "title_txt", a close button "close_btn" bound to the
// popup's closer on ui_manager, and an empty "content" node for the contents.
// Opening and closing go through UIManager (the popup gate and the save).
#include <string>
#include <vector>

#include "core/popup_stack.h"
#include "engine/node.h"

struct PopupFrameInfo {
    std::string name;    // node name, e.g. "Pop_Info"
    std::string title;   // text of its title bar
    std::string closer;  // UIManager operation its close button sends
};

// Every popup frame the HUD layout carries, in layout order.
const std::vector<PopupFrameInfo>& PopupFrames();
const PopupFrameInfo* FindPopupFrame(const std::string& name);

// A titled frame on the popup stack (core/popup_stack.h), which scales in
// from 90 % to 100 % with a short ease-out each time it is shown.
class PopupFrame : public StackedPopup {
public:
    static constexpr float kSeconds = 0.18f;
    static constexpr float kFrom = 0.9f;

    void Shown() override;
    void Update(float dt) override;
    // The scale at t seconds after showing.
    static float ScaleAt(float t);

private:
    float t_ = kSeconds;
};
