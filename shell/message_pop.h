#pragma once
// The two places the HUD talks to the player: the message pop (a short line
// in a panel that hides itself 2.3 s after it is shown) and the warning strip
// (a wider band that fades in, stays and fades out on its own).
// Both take their line by the operation "SetText", written into their child
// "txt" (or into the node itself when it has no such child).
#include <string>

#include "engine/node.h"

class CtrMomentMessagePop : public eng::Behaviour {
public:
    static constexpr float kShowSeconds = 2.3f;
    static constexpr float kPopSeconds = 0.15f;  // scale-in from 90 %

    void Attached() override;
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;

    void SetText(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
    float shown_for_ = 0;
};

class CtrWarnStrip : public eng::Behaviour {
public:
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kHold = 1.8f;
    static constexpr float kFadeOut = 0.5f;

    void Attached() override;
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;

    void SetText(const std::string& text);
    const std::string& text() const { return text_; }
    // 0..1, how much of the strip shows at this moment of its run.
    static float Opacity(float t);

private:
    void ApplyOpacity(float k);
    std::string text_;
    float t_ = 0;
    eng::Color base_{}, base_txt_{}, base_outline_{};
    bool have_base_ = false;
};

// The node that shows a pop's text: its child "txt", else itself.
eng::Node* MessageTextNode(eng::Node* pop);
