/*
 * Lifts a text a little each frame, fades it and destroys its node when its life is over; Renew
 * resets a used node for another showing.
 */
#include "dig/float_text.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

#include "engine/messages.h"

void FloatText::Attached() {
    eng::Messages::Register(node, "SetText", [this](const std::string& a) -> std::optional<std::string> {
        SetText(a);
        return std::nullopt;
    });
}

void FloatText::SetText(const std::string& text) { node->text = text; }

void FloatText::Update(float dt) {
    if (!started_) {
        // Read at the first update, so the fade starts from whatever alpha the node has by then.
        start_alpha_ = node->color.a;
        started_ = true;
    }
    age_ += dt;
    node->pos.y += rise * dt;
    // Holds for the first third, then fades out.
    const float hold = life / 3.0f;
    // With life 0.8 the hold lasts about 0.267 s; at age 0.533 k is about 0.5, and an alpha of 255
    // is down to 127.
    const float k = std::clamp((age_ - hold) / (life - hold), 0.0f, 1.0f);
    node->color.a = static_cast<uint8_t>(start_alpha_ * (1.0f - k));
    if (age_ >= life) node->Destroy();
}

bool FloatText::Renew(eng::Node& n) {
    const auto& bs = n.behaviours();
    if (bs.size() != 1 || typeid(*bs[0]) != typeid(FloatText) || n.operations().size() != 1 ||
        !n.FindOperation("SetText"))
        return false;
    auto& t = static_cast<FloatText&>(*bs[0]);
    const FloatText fresh;
    t.life = fresh.life;
    t.rise = fresh.rise;
    t.age_ = fresh.age_;
    t.start_alpha_ = fresh.start_alpha_;
    t.started_ = fresh.started_;
    return true;
}
