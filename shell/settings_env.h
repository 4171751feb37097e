#pragma once
// The settings popup "Env": the effect-sound switch and, beside it, the
// music volume slider (class Slide). Its two marks show which side of the
// switch is on: "check_1" while effect sounds play, "check_2" while they
// are off. The marks' parents are the two switch buttons; the one not
// chosen is drawn dimmer.
#include <string>

#include "engine/node.h"

class Env : public eng::Behaviour {
public:
    void Attached() override;  // registers Effect_Sound by name
    void Created() override;
    void Shown() override;

    // s = 1 switches the effect sounds on, anything else off.
    void Effect_Sound(int s);
    void RedrawMarks();

    eng::Node* check_1 = nullptr;
    eng::Node* check_2 = nullptr;

private:
    void FindMarks();
};
