/*
 * Switches the automatic taps and spins the icon while they run. GameVar::AUTO is the shared
 * state: auto_start flips it, Update turns the icon only while it is set, and Hidden clears it.
 * Each switch also sends a start or stop message to "touch_gather".
 */
#include "shell/rotate_icon.h"

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

void RotateIcon::Attached() {
    eng::Messages::Register(node, "auto_start", [this](const std::string&) -> std::optional<std::string> {
        auto_start();
        return std::nullopt;
    });
}

void RotateIcon::Created() {
    if (eng::Scene* s = node->scene())
        if (eng::Node* n = s->FindWithTag("ui_manager")) ui_ = n->Get<UIManager>();
}

void RotateIcon::auto_start() {
    // ui_ stays null when the scene has no UIManager under that tag; then only the two global
    // flags can refuse the touch.
    if ((ui_ && ui_->isPopup()) || GameVar::POP_UP || GameVar::KIM_STOP) return;
    if (GameVar::AUTO) {
        SoundManager::GetInstance()->PlaySound("button", false);
        GameVar::AUTO = false;
        StopTaps();
    } else {
        SoundManager::GetInstance()->PlaySound("auto", false);
        GameVar::AUTO = true;
        StartTaps();
    }
}

void RotateIcon::Update(float dt) {
    if (!GameVar::AUTO) return;
    node->rotation = -angle;  // clockwise on screen
    angle += kDegreesPerSecond * dt;
    // 358 degrees plus 6 becomes 4; one subtraction is enough for frames of up to 1.2 s.
    if (angle >= 360) angle -= 360;
}

void RotateIcon::Hidden() {
    if (!GameVar::AUTO) return;
    GameVar::AUTO = false;
    StopTaps();
}

namespace {

void SendToWorkLoop(const eng::Node* from, const std::string& op) {
    if (eng::Scene* s = from->scene())
        eng::Messages::Send(*s, "touch_gather", op);
    else
        eng::Messages::Send("touch_gather", op);
}

}  // namespace

void RotateIcon::StartTaps() { SendToWorkLoop(node, "auto_touch_start"); }
void RotateIcon::StopTaps() { SendToWorkLoop(node, "auto_touch_stop"); }
