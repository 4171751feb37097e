/*
 * Animates small scenery pieces and scales the camera view. Spinners turn each frame by
 * ambience::FrameTime(), while the light fade and zoom moves count the dt they are given. Blinks,
 * growth, spawning and removal run on named timers owned by each behaviour, so a behaviour can
 * cancel its own timer by that name. Some behaviours register message actions in Attached(),
 * through which other objects start or stop them. Random waits and directions come from the shared
 * ambience::Rng().
 */
#include "world/ambience_fx.h"

#include <algorithm>
#include <cmath>

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/ambience_pass.h"

void Nachimpan::Created() {
    angle_ = node->rotation;
    eng::StartRoutine(this, Twitch());
}

eng::Routine Nachimpan::Twitch() {
    // Loops forever and may pick the direction it already has, so the needle's swings vary in
    // length. It only sets d_; LateUpdate does the turning.
    for (;;) {
        co_await eng::WaitSeconds{ambience::Rng().Range(kMinWait, kMaxWait)};
        d_ = ambience::Rng().Range(0, 2) == 0 ? -1.0f : 1.0f;
    }
}

void Nachimpan::LateUpdate(float) {
    angle_ += ambience::FrameTime() * mySpeed * d_;
    // fmod keeps the sign, so the angle stays between -360 and 360 in both directions. The angle
    // lives in angle_, so a rotation set on the node from elsewhere is overwritten here.
    angle_ = std::fmod(angle_, 360.0f);
    node->rotation = angle_;
}

void Wing::LateUpdate(float) {
    node->rotation = std::fmod(node->rotation + SpeedFor(node->name) * ambience::FrameTime(), 360.0f);
}

void Star1::Created() { node->scale = {kStart, kStart}; }

void Star1::Shown() {
    // A second timer would double the growth, so showing it again while one is pending adds none.
    // Growth is 0.003 every 0.02 s, or 0.15 a second, and the scale goes back to kStart only in
    // Created().
    eng::Timers().InvokeRepeatingUnlessPending(this, "grow", kTick, kTick, [this] {
        node->scale.x += kGrow;
        node->scale.y += kGrow;
    });
}

void point::Created() {
    eng::Timers().InvokeRepeating(this, "blink", kPeriod, kPeriod, [this] {
        if (eng::Node* p = node->Find("point")) p->SetActive(!p->active_self());
    });
}

void peal_table::Attached() {
    eng::Messages::RegisterAction(node, "Peal_Go", [this] { Peal_Go(); });
    eng::Messages::RegisterAction(node, "Peal_Stop", [this] { Peal_Stop(); });
}

void peal_table::Created() {
    // The timer runs from creation whether or not SHOT is set; the messages only open or close the
    // gate. After Peal_Go the first peal therefore waits for the next tick, not a full period.
    eng::Timers().InvokeRepeating(this, "peal", ambience::Rng().Range(1.0f, 3.0f), kPeriod, [this] {
        if (!SHOT) return;
        eng::Scene* s = node->scene();
        eng::Node* at = node->Find("p");
        if (!s || !s->layout || !s->layout->HasTemplate("peal") || !at) return;
        eng::Node* p = eng::Instantiate("peal", *node);
        p->pos = at->pos;
    });
}

void EffectHide::Shown() {
    eng::Timers().Invoke(this, "start", kDelay, [this] {
        node->color.a = 255;
        eng::Timers().InvokeRepeating(this, "fade", kTick, kTick, [this] {
            // From 255 in steps of 5, alpha reaches 10 after 49 ticks, about half a second, and
            // the node is then destroyed.
            node->color.a = uint8_t(std::max(0, int(node->color.a) - kStep));
            if (node->color.a <= kGone) {
                eng::Timers().Cancel(this, "fade");
                node->Destroy();
            }
        });
    });
}

void DestroyLight::Created() {
    start_ = intensity;
    t_ = 0;
    if (delay > 0) intensity = 0;
}

void DestroyLight::Update(float dt) {
    t_ += dt;
    if (t_ < delay) return;
    // A zero duration goes dark at once instead of dividing by zero. With delay 1, duration 2 and
    // start 1, t_ = 2 gives k = 0.5, intensity 0.5 and alpha 128.
    const float k = duration > 0 ? std::min(1.0f, (t_ - delay) / duration) : 1.0f;
    intensity = start_ * (1 - k);
    node->color.a = uint8_t(std::lround(255 * std::clamp(intensity, 0.0f, 1.0f)));
}

void StuffBirth::Shown() {
    // blinking_ is never cleared, so a Shown() that arrives during or after the blink does not
    // start another.
    if (blinking_) return;
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (!store || store->HasKey(node->name)) return;
    {
        eng::PrefTransaction tx(*store);
        if (tx.ok()) {
            // The key is written before the blinking starts, so a run that ends halfway through
            // still counts as shown.
            store->SetInt(node->name, 1);
            tx.Commit();
        }
    }
    // Even when the store refused, it blinks this once; the next start tries again.
    blinking_ = true;
    toggles_ = 0;
    eng::Timers().InvokeRepeating(this, "blink", kPeriod, kPeriod, [this] {
        node->SetActive(!node->active_self());
        if (++toggles_ >= kToggles) {  // an even count: it ends shown
            eng::Timers().Cancel(this, "blink");
            node->SetActive(true);
        }
    });
}

void Lifetime::Created() {
    // With the default upper bound of 0 the life is exactly lo_; a random time is drawn only when
    // hi_ is above lo_.
    const float t = hi_ > lo_ ? ambience::Rng().Range(lo_, hi_) : lo_;
    eng::Node* n = node;
    eng::Timers().Invoke(this, "remove", t, [n] { n->Destroy(); });
}

void PinchZoom::Attached() { eng::Messages::RegisterAction(node, "Zoom", [this] { Zoom(); }); }

float PinchZoom::size() const {
    eng::Scene* s = node->scene();
    return s ? s->camera.height / 2 : 0;
}

void PinchZoom::set_size(float v) {
    if (eng::Scene* s = node->scene()) s->camera.height = v * 2;
}

void PinchZoom::Update(float) {
    const auto touches = eng::Input::Touches();
    if (touches.size() != 2) {
        // Forgets the finger distance, so the next pinch starts with no jump.
        last_ = -1;
        return;
    }
    const float d = std::hypot(touches[0].pos.x - touches[1].pos.x, touches[0].pos.y - touches[1].pos.y);
    // Fingers moving apart shrink the view: from 200 to 240 gives (200 - 240) * 0.3 = -12, so size
    // 300 becomes 288.
    const float grow = last_ < 0 ? 0 : (last_ - d) * kGain;
    last_ = d;
    const float v = std::clamp(size() + grow, kMin, kMax);
    set_size(v);
    GameVar::ZoomValue = v;
    GameVar::DRAGGING = false;
}

void PinchZoom::Zoom() {
    const float v = size();
    set_size(v >= 150 ? std::max(kMin, v - kStep) : std::min(kMax, v + kStep));
}

void CtrlCamZoomMove::Attached() {
    eng::Messages::RegisterAction(node, "ZoomOutWide", [this] { ZoomOutWide(); });
    eng::Messages::RegisterAction(node, "ZoomBack", [this] { ZoomBack(); });
    eng::Messages::RegisterAction(node, "ZoomInClose", [this] { ZoomInClose(); });
}

void CtrlCamZoomMove::ZoomOutWide() {
    valueMin = 0.7f;
    to_max_ = false;
    moving_ = true;
    t_ = 0;
}

void CtrlCamZoomMove::ZoomBack() {
    to_max_ = true;
    moving_ = true;
    t_ = 0;
}

void CtrlCamZoomMove::ZoomInClose() {
    valueMax = 1.4f;
    ZoomBack();
}

void CtrlCamZoomMove::Update(float dt) {
    if (!moving_) return;
    t_ += dt;
    const float k = accelerateTime > 0 ? std::min(1.0f, t_ / accelerateTime) : 1.0f;
    // Each move runs from one end value to the other, whatever factor is now. After ZoomOutWide
    // with valueMax 1, factor is 0.85 halfway through. The 0.7 and 1.4 set by the messages stay in
    // force for later moves.
    const float from = to_max_ ? valueMin : valueMax, to = to_max_ ? valueMax : valueMin;
    factor = from + (to - from) * k;
    if (k >= 1) moving_ = false;
    node->scale = {factor, factor};
}

StartPos::Edge StartPos::EdgeFor(const std::string& tag) {
    if (tag == "anchor_left") return Edge::Left;
    if (tag == "anchor_right") return Edge::Right;
    if (tag == "anchor_top") return Edge::Top;
    if (tag == "anchor_bottom") return Edge::Bottom;
    return Edge::None;
}

eng::Vec3 StartPos::Anchored(eng::Vec3 p, Edge e, float w, float h) {
    if (w <= 0 || h <= 0) return p;
    // Half the extra width or height in design units. A 1280x960 screen gives dx = (1280 - 640) /
    // 2 = 320; at 640x960 both shifts are zero.
    const float dx = (w / h * 960 - 640) / 2, dy = (h / w * 640 - 960) / 2;
    switch (e) {
        case Edge::Left: p.x -= dx; break;
        case Edge::Right: p.x += dx; break;
        case Edge::Top: p.y += dy; break;
        case Edge::Bottom: p.y -= dy; break;
        case Edge::None: break;
    }
    return p;
}

// The game draws in its fixed design space, so the design size is the screen.
void StartPos::Created() { node->pos = Anchored(node->pos, EdgeFor(node->tag), 640, 960); }
