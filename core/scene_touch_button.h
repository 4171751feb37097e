#pragma once
// A sprite the player can press: a press that lands on this node's box, with
// nothing touchable in front of it, sends one named message to a target.
//
// In a layout the wiring is written as the node's on_press, e.g.
//   "on_press": "front_manager.RedBall_1"  or  "ui_manager.kim_up:1"
// When the button starts it takes that text over (target, message, argument)
// and clears on_press, so the engine's own press dispatch does not send it a
// second time. An on_press of just "." (or none) leaves the target empty:
// the handlers still run, nothing is sent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

class SceneTouchButton : public eng::Behaviour {
public:
    using Handler = std::function<void(SceneTouchButton&)>;

    // The layer whose camera turns the screen point into a ray. Chosen at
    // start from the layer the node sits in when not set before.
    std::optional<eng::Space> viewCamera;
    std::string targetObject;   // name, "a/b" path or tag; may be empty
    std::string messageName;
    std::string SendParameter;  // empty: no argument
    std::vector<Handler> ButtonPressedEvent, ButtonAutoFireEvent, ButtonDownEvent, ButtonUpEvent;
    bool buttonDown = false;

    void Shown() override;
    void Created() override;
    void Update(float dt) override;

    // The press test for one frame's touches; true when this button took it.
    bool PressTest();
    // What a press does once it is known to be ours.
    void HandlePress();

private:
    void TakeOverOnPress();
};
