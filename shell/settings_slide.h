#pragma once
// The music volume slider of the settings popup. Its value runs from 0
// (silence) to 1 (the tune at its own level) and reaches the music channel as
// 20*log10(value) decibels. The knob can be dragged along the track, the
// track tapped, or the value stepped with the "-" and "+" buttons.
//
// Children found by name: "track" (the bar), "fill" (horizontal fill, its
// width is the knob's travel), "knob", "hit" (the touch box of the bar,
// larger than the bar itself) and "value_txt" (the value in percent).
#include <string>

#include "engine/node.h"

class Slide : public eng::Behaviour {
public:
    static constexpr float kStep = 0.1f;

    void Attached() override;  // registers SetLevel_1, Level_Down, Level_Up
    void Created() override;
    void Shown() override;     // shows the value the music channel has now
    void Hidden() override;
    void Update(float dt) override;

    void SetLevel_1(float sliderVal);
    // One step down (-1) or up (+1), landing on a tenth; plays "button".
    void Step(int direction);
    // The value a finger at this canvas x chooses.
    float ValueAt(float canvas_x) const;

    float sliderVal = 1.0f;

private:
    void FindParts();
    void Keep();  // the value as the player's choice for the next start
    void Redraw();
    void HandleDrag();
    bool TakesTouch(const eng::Node* hit) const;

    eng::Node *track_ = nullptr, *fill_ = nullptr, *knob_ = nullptr, *hit_ = nullptr, *value_txt_ = nullptr;
    int finger_ = -1;  // the finger dragging the knob, -1 for none
};
