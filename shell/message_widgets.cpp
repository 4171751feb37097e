/*
 * Small widgets for floating texts, fades and popups, most of them driven by named operations. The
 * timed ones share TimedWidget::Update, which ages them, calls their Step for the movement or
 * fade, and destroys the node when its life is over. Opacity is kept as a float and turned into a
 * colour only when painted.
 */
#include "shell/message_widgets.h"

#include <algorithm>

#include "engine/body.h"
#include "engine/messages.h"
#include "shell/sound_manager.h"

namespace {

uint8_t Alpha(float opacity) { return uint8_t(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void ChildTextWidget::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& s) { SetText(s); });
}

void ChildTextWidget::SetText(const std::string& s) {
    // Falls back to the widget's own node when there is no such child.
    eng::Node* target = node->FindDescendant(child_);
    (target ? target : node)->text = s;
}

void explPop::Attached() {
    // This override replaces the base method, so without the call "SetText" would not be
    // registered.
    ChildTextWidget::Attached();
    eng::Messages::RegisterAction(node, "ok", [this] { ok(); });
}

void explPop::ok() {
    if (auto* s = SoundManager::GetInstance()) s->PlaySound("button", false);
    node->SetActive(false);
}

void TimedWidget::Update(float dt) {
    // A node already marked destroyed gets no more steps and no second Destroy.
    if (node->destroyed()) return;
    age_ += dt;
    Step(dt);
    if (age_ >= life_) node->Destroy();
}

void CtrUpText::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& a) { SetText(a); });
    eng::Messages::RegisterActionWithText(node, "SetText_Cri", [this](const std::string& a) { SetText_Cri(a); });
}

void CtrUpText::Created() {
    // With a body the push moves the text; pushed_ then keeps Step from adding its own rise on
    // top.
    if (auto* body = node->Get<eng::Body>()) {
        body->Push({0, kPush});
        pushed_ = true;
    }
}

void CtrUpText::Step(float dt) {
    if (!pushed_) node->pos.y += kRiseWithoutBody * dt;
}

void CtrUpText::SetText(const std::string& a) { node->text = a; }

// Only the scale sets this apart from SetText, and a later SetText leaves it enlarged.
void CtrUpText::SetText_Cri(const std::string& a) {
    node->text = a;
    node->scale = {2.5f, 2.5f};
}

void UpText::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& p) { SetText(p); });
}

void UpText::SetText(const std::string& p) {
    eng::Node* txt = node->FindDescendant("txt");
    (txt ? txt : node)->text = p;
}

void UpText::Step(float dt) { node->pos.y += kRise * dt; }

void AttackPointText::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& p) { SetText(p); });
}

void AttackPointText::Created() { node->color = {255, 255, 255, 255}; }

void AttackPointText::SetText(const std::string& p) { node->text = p; }

void AttackPointText::Step(float dt) {
    // Loses one unit of opacity a second and may go below zero; Alpha clamps it to fully clear.
    opacity_ -= dt;
    node->color = {255, 255, 255, Alpha(opacity_)};
}

void CtrAppearEffect::Created() { Paint(); }

void CtrAppearEffect::Shown() { Paint(); }

void CtrAppearEffect::Hidden() {
    // Back to clear, so the next showing fades in from nothing.
    opacity_ = 0;
    Paint();
}

void CtrAppearEffect::Update(float dt) {
    // The delay runs out first, and the frame that ends it does not fade yet.
    if (wait_ > 0) {
        wait_ -= dt;
        return;
    }
    if (opacity_ >= 1) return;
    // At 2 per second a full fade takes half a second; min stops it at exactly 1, which ends the
    // repainting.
    opacity_ = std::min(1.0f, opacity_ + 2 * dt);
    Paint();
}

void CtrAppearEffect::Paint() { node->color = {255, 255, 255, Alpha(opacity_)}; }

void plus_rubi::Update(float dt) {
    shown_for_ += dt;
    if (shown_for_ >= kShownFor) node->SetActive(false);
}

void CtrAddFunction::Attached() {
    eng::Messages::RegisterAction(node, "Show", [this] { Show(); });
    eng::Messages::RegisterAction(node, "Hide", [this] { Hide(); });
}
