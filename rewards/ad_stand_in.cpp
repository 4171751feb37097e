/*
 * Shows a timed screen in the place of a video ad and reports through a callback how it ended.
 * StandInVideo looks the screen up in its owner's scene and passes the callback to Play; Update
 * then counts down, and close or skip ends the run through Finish. Hiding the screen by other
 * means drops the callback without calling it.
 */
#include "rewards/ad_stand_in.h"

#include "core/translate.h"

#include <cmath>

#include "engine/messages.h"
#include "engine/scene.h"

void AdStandIn::Attached() {
    eng::Messages::RegisterAction(node, "close", [this] { close(); });
    eng::Messages::RegisterAction(node, "skip", [this] { skip(); });
}

void AdStandIn::Created() { FindRefs(); }

void AdStandIn::FindRefs() {
    // The count text stands for the whole lookup: once it is found, the other nodes are not
    // searched for again.
    if (count_txt_) return;
    count_txt_ = node->FindDescendant("ad_count_txt");
    close_btn_ = node->FindDescendant("ad_close_btn");
    skip_btn_ = node->FindDescendant("ad_skip_btn");
    reel_rocket_ = node->FindDescendant("ad_reel_rocket");
    reel_ruby_ = node->FindDescendant("ad_reel_ruby");
}

bool AdStandIn::Play(std::function<void(eng::VideoEnd)> done) {
    if (playing_) return false;
    FindRefs();
    playing_ = true;
    left_ = kSeconds;
    t_ = 0;
    done_ = std::move(done);
    node->SetActive(true);
    Redraw();
    return true;
}

void AdStandIn::Update(float dt) {
    if (!playing_) return;
    t_ += dt;
    if (left_ > 0) left_ = std::max(0.0f, left_ - dt);
    Redraw();
}

// The reel: a rocket that circles the planet and a ruby that bobs.
void AdStandIn::Redraw() {
    // Rounding up keeps the count at 1 or more while time is left, so 0.2 seconds reads as 1.
    if (count_txt_)
        count_txt_->text = left_ > 0 ? Tr("보상까지 {0}초", {std::to_string(int(std::ceil(left_)))})
                                     : "보상을 받을 수 있습니다";
    if (close_btn_) close_btn_->SetActive(left_ <= 0);
    if (skip_btn_) skip_btn_->SetActive(left_ > 0);
    if (reel_rocket_) {
        // At 1.6 radians a second, one lap takes about 3.9 seconds.
        const float a = t_ * 1.6f;
        reel_rocket_->pos.x = 170 * std::cos(a);
        reel_rocket_->pos.y = 120 + 60 * std::sin(a);
        reel_rocket_->rotation = a * 57.2958f + 90;
    }
    if (reel_ruby_) reel_ruby_->pos.y = -90 + 12 * std::sin(t_ * 4);
}

void AdStandIn::close() {
    if (!playing_ || left_ > 0) return;  // the close button comes after the countdown
    Finish(eng::VideoEnd::Completed);
}

void AdStandIn::skip() {
    if (playing_) Finish(eng::VideoEnd::Skipped);
}

void AdStandIn::Finish(eng::VideoEnd end) {
    // The callback is taken out before the node is deactivated because Hidden clears done_. With
    // playing_ already false when it runs, the callback can start another Play.
    auto done = std::move(done_);
    done_ = nullptr;
    playing_ = false;
    node->SetActive(false);
    if (done) done(end);
}

void AdStandIn::Hidden() {
    playing_ = false;
    done_ = nullptr;
}

// ---------------------------------------------------------------- the service

AdStandIn* StandInVideo::Screen() const {
    eng::Scene* s = owner_ ? owner_->scene() : nullptr;
    eng::Node* n = s ? s->Find("AdStandIn") : nullptr;
    return n ? n->Get<AdStandIn>() : nullptr;
}

void StandInVideo::Load(std::function<void(bool)> done) {
    loaded_ = ready_ && Screen();
    if (done) done(loaded_);
}

bool StandInVideo::IsLoaded() const { return loaded_ && !IsShowing(); }

bool StandInVideo::IsShowing() const {
    const AdStandIn* screen = Screen();
    return screen && screen->playing();
}

void StandInVideo::Show(std::function<void(eng::VideoEnd)> done) {
    AdStandIn* screen = Screen();
    if (!IsLoaded() || !screen) {
        if (done) done(eng::VideoEnd::Failed);
        return;
    }
    // Moving done into Play empties it even when Play refuses, so this copy is what reports the
    // failure.
    auto keep = done;
    if (!screen->Play(std::move(done)) && keep) keep(eng::VideoEnd::Failed);
}
