/*
 * Fades a text in, holds it and fades it out, driven by named timers. Shown sets the text and
 * starts show_whick, which hands over to ready and then to hide_whick. The last step deactivates
 * the node, so the banner must be activated again to run once more.
 */
#include "world/which.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scheduler.h"
#include "world/world_util.h"

namespace {
using GV = GameVar;
constexpr float kTick = 0.01f, kHideTick = 0.02f, kHold = 2.0f;
constexpr int kStep = 5;
}  // namespace

void which::Attached() {
    eng::Messages::RegisterAction(node, "show_whick", [this] { show_whick(); });
    eng::Messages::RegisterAction(node, "ready", [this] { ready(); });
    eng::Messages::RegisterAction(node, "hide_whick", [this] { hide_whick(); });
}

std::string which::TextForLayers() {
    const bool l2 = GV::GROUND_LEVEL_2, l3 = GV::GROUND_LEVEL_3, l4 = GV::GROUND_LEVEL_4, l5 = GV::GROUND_LEVEL_5;
    // The flags must be set without a gap: 2 and 4 without 3 match no line and give "".
    if (l2 && !l3 && !l4 && !l5) return "-진흙층-";
    if (l2 && l3 && !l4 && !l5) return "-암석층-";
    if (l2 && l3 && l4 && !l5) return "-얼음층-";
    if (l2 && l3 && l4 && l5) return "-광석층-";
    return "";
}

eng::Node* which::Text() {
    if (!text) text = node->FindDescendant("txt");
    if (!text) text = node;
    return text;
}

void which::Shown() {
    // A repeat during the fade-in is ignored; during the hold or fade-out it cancels those timers
    // and starts over from alpha 0.
    if (eng::Timers().IsPending(this, "show_whick")) return;
    eng::Node* t = Text();
    const std::string s = TextForLayers();
    if (!s.empty()) t->text = s;
    t->color = eng::Color{249, 255, 37, 0};
    eng::Timers().Cancel(this, "hide_whick");
    eng::Timers().Cancel(this, "ready");
    eng::Timers().InvokeRepeating(this, "show_whick", kTick, kTick, [this] { show_whick(); });
}

void which::show_whick() {
    eng::Node* t = Text();
    // The sum is an int, so it is capped before narrowing to a byte. From 0, 51 steps reach 255 in
    // about half a second.
    t->color.a = uint8_t(std::min(255, t->color.a + kStep));
    if (t->color.a < 255) return;
    eng::Timers().Cancel(this, "show_whick");
    eng::Timers().Invoke(this, "ready", kHold, [this] { ready(); });
}

void which::ready() {
    eng::Timers().InvokeRepeatingUnlessPending(this, "hide_whick", kTick, kHideTick, [this] { hide_whick(); });
}

void which::hide_whick() {
    eng::Node* t = Text();
    t->color.a = uint8_t(std::max(0, t->color.a - kStep));
    if (t->color.a > 0) return;
    eng::Timers().Cancel(this, "hide_whick");
    node->SetActive(false);
}
