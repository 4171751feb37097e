/*
 * Turns drags, taps and step buttons into a music volume from 0 to 1. Each change goes through
 * SetLevel_1, which clamps it, hands it to the SoundManager and redraws the parts; storing it is a
 * separate step at the end of a change. One finger at a time owns the slider, from its landing
 * until it lifts or the slider is hidden.
 */
#include "shell/settings_slide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/player_choices.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/raycast.h"
#include "engine/scene.h"
#include "shell/sound_manager.h"

namespace {

float Clamp01(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN gives 0

void PlayButton() {
    if (auto* s = SoundManager::GetInstance()) s->PlaySound("button", false);
}

}  // namespace

void Slide::Attached() {
    eng::Messages::Register(node, "SetLevel_1", [this](const std::string& a) -> std::optional<std::string> {
        SetLevel_1(std::strtof(a.c_str(), nullptr));
        Keep();
        return std::nullopt;
    });
    eng::Messages::Register(node, "Level_Down", [this](const std::string&) -> std::optional<std::string> {
        Step(-1);
        return std::nullopt;
    });
    eng::Messages::Register(node, "Level_Up", [this](const std::string&) -> std::optional<std::string> {
        Step(+1);
        return std::nullopt;
    });
}

void Slide::Created() {
    FindParts();
    // The stored choice goes to the sound manager first, because Shown then reads the slider's
    // value back from there.
    if (const auto kept = StoredMusicVolume())
        if (auto* s = SoundManager::GetInstance()) s->SetMusicSlider(*kept);
    Shown();
}

void Slide::Shown() {
    if (auto* s = SoundManager::GetInstance()) sliderVal = s->MusicSlider();
    Redraw();
}

// Drops the finger, so a touch that began before hiding cannot move the slider when it shows
// again.
void Slide::Hidden() { finger_ = -1; }

// Written when a change ends, not at every step of a drag.
void Slide::Keep() {
    // With nothing stored yet the comparison is unequal, so the first choice is written; an
    // unchanged value costs no write.
    if (StoredMusicVolume() != sliderVal) StoreMusicVolume(sliderVal);
}

void Slide::FindParts() {
    track_ = node->FindDescendant("track");
    fill_ = node->FindDescendant("fill");
    knob_ = node->FindDescendant("knob");
    hit_ = node->FindDescendant("hit");
    value_txt_ = node->FindDescendant("value_txt");
}

void Slide::SetLevel_1(float v) {
    sliderVal = Clamp01(v);
    if (auto* s = SoundManager::GetInstance()) s->SetMusicSlider(sliderVal);
    Redraw();
}

void Slide::Step(int direction) {
    PlayButton();
    // To the next tenth in that direction: 0.65 goes to 0.7 or 0.6, 0.7 to 0.8 or 0.6.
    constexpr float kSlack = 1e-3f;
    // The slack absorbs float error: 0.7 / 0.1 may come out just under 7, and stepping up would
    // then land on 0.7 again. At the ends the result, 1.1 or -0.1, is clamped by SetLevel_1.
    const float t = sliderVal / kStep;
    const float tenths = direction > 0 ? std::floor(t + kSlack) + 1 : std::ceil(t - kSlack) - 1;
    SetLevel_1(tenths * kStep);
    Keep();
}

float Slide::ValueAt(float canvas_x) const {
    const eng::Node* bar = fill_ ? fill_ : track_;
    if (!bar) return sliderVal;
    const float width = std::fabs(bar->size.x * bar->WorldScale().x);
    if (width <= 0) return sliderVal;
    // WorldPos is taken as the middle of the bar. With the middle at 300 and a width of 400, the
    // left edge is 100, and a finger at 200 gives 0.25.
    const float left = bar->WorldPos().x - width / 2;
    return Clamp01((canvas_x - left) / width);
}

void Slide::Redraw() {
    if (fill_) fill_->fill = sliderVal;
    // Measured from the middle of the fill: 0.75 on a fill 400 wide puts the knob 100 to the
    // right. Both positions are local, so knob and fill need the same parent.
    if (knob_ && fill_) knob_->pos.x = fill_->pos.x + (sliderVal - 0.5f) * fill_->size.x;
    if (value_txt_) value_txt_->text = std::to_string(int(std::lround(sliderVal * 100))) + "%";
}

void Slide::Update(float) { HandleDrag(); }

bool Slide::TakesTouch(const eng::Node* hit) const {
    return hit && (hit == hit_ || hit == knob_ || hit == track_ || hit == fill_);
}

void Slide::HandleDrag() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    for (const eng::Touch& t : eng::Input::Touches()) {
        // Once a finger is held, a second one landing falls to the branch below and is ignored.
        if (t.phase == eng::TouchPhase::Began && finger_ < 0) {
            // Only a finger that lands on the slider itself, with nothing in front.
            if (!TakesTouch(eng::Raycast(*scene, t.pos).node)) continue;
            finger_ = t.id;
        } else if (t.id != finger_) {
            continue;
        }
        // Runs for the landing touch as well, so a simple tap sets the value.
        SetLevel_1(ValueAt(scene->ScreenToCanvas(t.pos).x));
        if (t.phase == eng::TouchPhase::Ended) {
            finger_ = -1;
            Keep();
        }
    }
}
