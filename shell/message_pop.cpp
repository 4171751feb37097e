/*
 * Runs two self-hiding texts from the frame time. Shown restarts the clock, Update animates from
 * it and switches the node off at the end. SetText changes only the words, so a new line on a
 * visible pop does not extend its time.
 */
#include "shell/message_pop.h"

#include <algorithm>

#include "engine/messages.h"

eng::Node* MessageTextNode(eng::Node* pop) {
    if (!pop) return nullptr;
    if (eng::Node* t = pop->Find("txt")) return t;
    return pop;
}

namespace {

// Fast at first, then slowing: k = 0.5 gives 0.75, so halfway through the scale-in the pop stands
// at 0.975. The clamp holds the scale at 1 afterwards.
float EaseOut(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    return 1 - (1 - k) * (1 - k);
}

void RegisterSetText(eng::Node* node, std::function<void(const std::string&)> set) {
    eng::Messages::Register(node, "SetText", [set](const std::string& s) -> std::optional<std::string> {
        set(s);
        return std::nullopt;
    });
}

}  // namespace

// --- message pop

void CtrMomentMessagePop::Attached() {
    RegisterSetText(node, [this](const std::string& s) { SetText(s); });
}

void CtrMomentMessagePop::SetText(const std::string& text) {
    text_ = text;
    if (eng::Node* t = MessageTextNode(node)) t->text = text;
}

void CtrMomentMessagePop::Shown() {
    shown_for_ = 0;
    node->scale = {0.9f, 0.9f};
}

void CtrMomentMessagePop::Hidden() { shown_for_ = 0; }

void CtrMomentMessagePop::Update(float dt) {
    shown_for_ += dt;
    const float s = 0.9f + 0.1f * EaseOut(shown_for_ / kPopSeconds);
    node->scale = {s, s};
    if (shown_for_ >= kShowSeconds) node->SetActive(false);
}

// --- warning strip

void CtrWarnStrip::Attached() {
    RegisterSetText(node, [this](const std::string& s) { SetText(s); });
}

void CtrWarnStrip::SetText(const std::string& text) {
    text_ = text;
    if (eng::Node* t = MessageTextNode(node)) t->text = text;
}

// The run lasts 2.5 s: t = 0.1 gives 0.5, from 0.2 to 2.0 it is 1, and t = 2.25 gives 0.5 again.
float CtrWarnStrip::Opacity(float t) {
    if (t < 0) return 0;
    if (t < kFadeIn) return t / kFadeIn;
    if (t < kFadeIn + kHold) return 1;
    const float out = t - kFadeIn - kHold;
    if (out < kFadeOut) return 1 - out / kFadeOut;
    return 0;
}

void CtrWarnStrip::Shown() {
    // Taken once, before the first fade touches the colours; taking them again later could pick up
    // a faded alpha as the base.
    if (!have_base_) {
        base_ = node->color;
        if (eng::Node* t = MessageTextNode(node)) {
            base_txt_ = t->color;
            base_outline_ = t->outline;
        }
        have_base_ = true;
    }
    t_ = 0;
    ApplyOpacity(0);
}

void CtrWarnStrip::Hidden() {
    // Before the first Shown there are no saved colours, and applying the empty ones would
    // overwrite the node's own alpha.
    if (have_base_) ApplyOpacity(1);  // a hidden strip keeps its own colours
}

void CtrWarnStrip::Update(float dt) {
    t_ += dt;
    ApplyOpacity(Opacity(t_));
    if (t_ >= kFadeIn + kHold + kFadeOut) node->SetActive(false);
}

// Scales the saved alpha, not the current one, so repeated calls do not add up: a base of 200 at k
// = 0.5 is 100 each time.
void CtrWarnStrip::ApplyOpacity(float k) {
    node->color.a = uint8_t(base_.a * k);
    eng::Node* t = MessageTextNode(node);
    // Without a "txt" child the text node is the strip itself, whose colour is already set above.
    if (t && t != node) {
        t->color.a = uint8_t(base_txt_.a * k);
        t->outline.a = uint8_t(base_outline_.a * k);
    }
}
