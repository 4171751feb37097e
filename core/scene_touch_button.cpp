#include "core/scene_touch_button.h"

#include "engine/input.h"
#include "engine/messages.h"
#include "engine/press_dispatch.h"
#include "engine/scene.h"

void SceneTouchButton::Shown() { buttonDown = false; }

void SceneTouchButton::Created() {
    if (!viewCamera) viewCamera = node->space();
    TakeOverOnPress();
    node->touch = true;  // its box is its collider
}

void SceneTouchButton::TakeOverOnPress() {
    if (node->on_press.empty()) return;
    if (messageName.empty() && targetObject.empty()) {
        if (auto c = eng::ParseCommand(node->on_press)) {
            targetObject = c->target;
            messageName = c->op;
            SendParameter = c->arg;
        }
    }
    node->on_press.clear();
}

void SceneTouchButton::Update(float) { PressTest(); }

bool SceneTouchButton::PressTest() {
    if (buttonDown) return false;
    const auto touches = eng::Input::Touches();
    // The primary pointer: the first finger of this frame, and only as it goes down.
    if (touches.empty() || touches.front().phase != eng::TouchPhase::Began) return false;
    eng::Scene* scene = node->scene();
    if (!scene) return false;
    // The front-most touchable node under the finger takes the press; when
    // that is not this button something lies in front of it (or it was missed).
    if (eng::PressTarget(*scene, touches.front()) != node) return false;
    HandlePress();
    return true;
}

void SceneTouchButton::HandlePress() {
    buttonDown = true;
    if (!targetObject.empty() && !messageName.empty()) {
        if (eng::Scene* scene = node->scene())
            eng::Messages::Send(*scene, targetObject, messageName, SendParameter);
        else
            eng::Messages::Send(targetObject, messageName, SendParameter);
    }
    // Copies: a handler may change the lists.
    for (auto h : std::vector<Handler>(ButtonUpEvent)) h(*this);
    for (auto h : std::vector<Handler>(ButtonPressedEvent)) h(*this);
    buttonDown = false;
}
