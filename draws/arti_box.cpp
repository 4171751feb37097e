/*
 * Takes an artifact box from its flight to its reward, and runs two coin effects besides. Life
 * lets the box spin, lands it, opens it when auto-open is on, and removes it if it is still closed
 * after the wait. Touch and auto-open meet in OpenLogic, which rolls for a star and goes on to
 * Star_Artifact or Normal_Artifact. These add the reward to GameVar and save it, then enable
 * Up_Parts or Up_Artifact, which animates the node and destroys it at the end. The flags di and
 * OPEN carry the state between the steps.
 */
#include "draws/arti_box.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/saturating.h"
#include "core/scene_touch_button.h"
#include "core/translate.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/step_toward.h"
#include "engine/tagged.h"
#include "engine/time.h"

namespace {

using GV = GameVar;

void Play(const char* name) {
    HudServices::PlaySound(name);
}

// The reward pictures are drawn large and shown at a quarter (coins, ruby)
// or at full size (the star).
constexpr eng::Vec2 kRewardSize{280, 280};
constexpr eng::Vec2 kStarSize{72, 72};

}  // namespace

// ---------------------------------------------------------------- rules

int Artifact::StarChance() {
    if (!GV::BISUK_3_DESTROY) return 0;
    return Economy().boxes.StarChance(GV::STAR_RATE_1, GV::STAR_RATE_2, GV::STAR_RATE_3);
}

// ---------------------------------------------------------------- the box

Artifact::~Artifact() { *alive_ = false; }

void Artifact::Attached() {
    // Messages reach the same methods as a touch, but under different conditions: Arti_Touch
    // refuses a flying box and one left to auto-open, while OpenLogic checks only that the box is
    // still closed.
    eng::Messages::RegisterAction(node, "Arti_Touch", [this] { Arti_Touch(); });
    eng::Messages::RegisterAction(node, "OpenLogic", [this] { OpenLogic(); });
    eng::Messages::RegisterAction(node, "kimup", [this] { kimup(); });
}

eng::Node* Artifact::Child(const std::string& name) const { return node->FindDescendant(name); }

void Artifact::Find() {
    if (found_) return;
    found_ = true;
    eng::Scene* s = node->scene();
    aUIManager = eng::Tagged<HudServices>(s, "ui_manager");
    aGameManager = eng::Tagged<GameManager>(s, "gamemanager");
    up_artifact = node->Get<Up_Artifact>();
    up_parts = node->Get<Up_Parts>();
}

void Artifact::Created() {
    Find();
    if (aGameManager) {
        // A box that is gone leaves the event the next time it is raised,
        // so a long dive does not pile up dead subscriptions.
        std::weak_ptr<bool> alive = alive_;
        eng::Event* up = &aGameManager->KimUp;
        // The handler needs its own id to unsubscribe, but Subscribe returns the id only after the
        // handler has been built. The shared slot is filled by the assignment and read when the
        // handler runs.
        auto id = std::make_shared<eng::Event::Id>(0);
        *id = up->Subscribe([this, alive, up, id] {
            if (auto a = alive.lock(); a && *a) kimup();
            else up->Unsubscribe(*id);
        }, this);
    }
    if (eng::Node* closed = Child("arti"))
        if (auto* button = closed->Get<SceneTouchButton>())
            button->ButtonPressedEvent.push_back([this](SceneTouchButton&) { Arti_Touch(); });
    eng::StartRoutine(this, Life());
}

void Artifact::Update(float dt) {
    // The spin ends with di and leaves its tilt in node->rotation. At 300 degrees a second a
    // flight of 0.51 s turns the box by about 153 degrees, one of 0.85 s by about 255.
    if (!di) return;
    node->rotation = angle;
    angle += speed * dt;
}

eng::Routine Artifact::Life() {
    co_await eng::WaitSeconds{eng::Random::Range(kFlightMin, kFlightMax)};
    di = false;
    if (auto* body = node->Get<eng::Body>()) {
        // Landed: it stays where it is.
        body->velocity = {0, 0};
        // Zero velocity alone would not hold the box: leftover spin would turn it and gravity
        // would set it falling again.
        body->angular_velocity = 0;
        body->gravity_scale = 0;
    }
    // Auto-open is looked at once, as the box lands.
    if (GV::AUTO_OPEN || GV::AUTO_OPEN_BUY) {
        co_await eng::WaitSeconds{kAutoOpenDelay};
        OpenLogic();
    }
    co_await eng::WaitSeconds{kWaitForTouch};
    if (!OPEN) node->Destroy();
}

void Artifact::Arti_Touch() {
    if (di || GV::AUTO_OPEN || GV::AUTO_OPEN_BUY) return;
    OpenLogic();
}

void Artifact::OpenLogic() {
    // Opened once: a touch and a pending auto-open must not both pay.
    if (OPEN) return;
    Find();
    Play("box_open");
    OPEN = true;
    if (eng::Node* closed = Child("arti")) closed->Destroy();
    if (eng::Node* open = Child("opened")) {
        // Cancels the parent's tilt: a box that landed at 200 degrees gives its open picture -200,
        // which adds up to 0.
        open->rotation = -node->rotation;
        open->SetActive(true);
    }
    // The roll starts at 1, so a chance of 0 never wins; with a chance of 30, rolls 1 to 30 give a
    // star.
    if (eng::Random::Range(1, 101) <= StarChance()) {
        Star_Artifact();
        return;
    }
    Normal_Artifact();
}

void Artifact::Normal_Artifact() {
    const int n = eng::Random::Range(1, 11);
    eng::Node* stuff = Child("stuff");
    if (stuff) {
        stuff->rotation = -node->rotation;  // upright, however the box landed
        stuff->scale = {0.25f, 0.25f};
        stuff->size = kRewardSize;
        stuff->SetActive(true);
    }
    if (n <= Economy().boxes.ruby_in_10) {
        if (stuff) stuff->sprite = "box/artifact_rubi";
        GV::GOLD += BigInt(1);
        if (aUIManager) {
            aUIManager->ShowWarn("루비1개 획득");
            aUIManager->SetGold();
        }
    } else {
        if (stuff) stuff->sprite = "box/artifact_coin";
        const BigInt amount = GV::TOTAL_EARN_KIM * BigInt(Economy().boxes.coin_taps);
        GV::COIN += amount;
        if (aUIManager) {
            aUIManager->ShowWarn(Tr("{0} 획득", {GV::GetGoldText(amount)}));
            aUIManager->SetCoin();
        }
    }
    GV::Save();
    if (up_artifact) up_artifact->Enable();
}

// The star was paid for with the box: it is the player's as it shows, and
// its flight to the star button only fills the gauge.
void Artifact::Star_Artifact() {
    GV::STAR = SaturatingAdd(GV::STAR, 1);
    GV::Save();
    if (eng::Node* stuff = Child("stuff")) {
        stuff->rotation = -node->rotation;
        stuff->sprite = "box/arti_star";
        stuff->scale = {1, 1};
        stuff->size = kStarSize;
        stuff->anim_params["embossing_loop"] = 1;
        stuff->SetActive(true);
    }
    // Only the star leaves the box.
    if (eng::Node* open = Child("opened")) open->SetActive(false);
    if (up_parts) up_parts->Enable();
}

// Removes the box whatever its state. A reward already rolled was added and saved before and stays
// with the player; a closed box goes without paying.
void Artifact::kimup() { node->Destroy(); }

// ---------------------------------------------------------------- coin or ruby

void Up_Artifact::Enable() {
    if (enabled) return;
    enabled = true;
    eng::Timers().Invoke(this, "fade", kFadeAfter, [this] {
        if (fading_) return;
        fading_ = true;
        a_index = 255;
        eng::Timers().InvokeRepeating(this, "fade_tick", kFadeStep, kFadeStep, [this] { FadeTick(); });
    });
}

void Up_Artifact::FixedUpdate(float) {
    if (enabled) node->pos.y += kRise * eng::SmoothDeltaTime();
}

void Up_Artifact::FadeTick() {
    // Stops at 0, where the unsigned value would otherwise wrap round to a high alpha. From 255 in
    // steps of 5 it takes 51 ticks, about 0.26 s at the timer's pace.
    a_index = a_index >= 5 ? uint8_t(a_index - 5) : 0;
    const eng::Color c{r, g, b, a_index};
    for (const char* name : {"stuff", "opened"})
        if (eng::Node* n = node->FindDescendant(name)) n->color = c;
    if (a_index == 0) {
        eng::Timers().Cancel(this, "fade_tick");
        node->Destroy();
    }
}

// ---------------------------------------------------------------- the star

void Up_Parts::Enable() {
    if (enabled) return;
    enabled = true;
    eng::Timers().Invoke(this, "go", kHold, [this] { Go(); });
}

// The star button is on the canvas: the star moves over to it, keeping the
// place on the screen where it was, so it flies above the HUD.
void Up_Parts::Go() {
    eng::Scene* s = node->scene();
    if (!s) return;
    // The tagged node comes first and StarGage stands in for it; with neither, anchor stays null
    // and Update flies to (0, 0).
    anchor = s->FindWithTag("kok_btn_pos");
    if (!anchor) anchor = s->Find("StarGage");
    if (node->space() == eng::Space::World && node->parent()) {
        const eng::Vec3 w = node->WorldPos();
        const eng::Vec2 c = s->ScreenToCanvas(s->WorldToScreen({w.x, w.y}));
        // The world camera draws smaller than the canvas: keep the drawn size.
        const float k = eng::kDesignHeight / s->camera.height;
        std::unique_ptr<eng::Node> self = node->Detach();
        eng::Node* moved = s->canvas().AddChild(std::move(self));
        moved->pos = {c.x, c.y, 0};
        // With a camera 10 units high and a design height of 1000, k is 100, so a node at scale 1
        // goes to 100.
        moved->scale = {moved->scale.x * k, moved->scale.y * k};
        moved->order = 100;
    }
    GO = true;
}

void Up_Parts::Update(float dt) {
    if (!enabled) return;
    pulse_ += dt;
    if (eng::Node* stuff = node->FindDescendant("stuff")) {
        const float k = 1.0f + 0.08f * std::sin(pulse_ * 12.0f);
        stuff->scale = {k, k};
    }
    if (!GO || HIDE) return;
    eng::Vec3 target{};
    if (anchor) target = anchor->WorldPos();
    eng::StepToward(node->pos, target.x, target.y, kSpeed * dt);
    // At 60 frames a second one step is about 83 units, so coming within 100 of the target counts
    // as arrival.
    const float left = std::hypot(target.x - node->pos.x, target.y - node->pos.y);
    if (left < kArrive && !HIDE) {
        // Set before Destroy, so that Hidden takes the flight as finished and leaves the star text
        // alone.
        HIDE = true;
        Play("bolloc");
        if (HudServices::Of(node)) {
            HudServices::Send(node, "kok_icon_bolloc");
            HudServices::Send(node, "Kok_icon_setting", "0");
        }
        node->Destroy();
    }
}

void Up_Parts::Hidden() {
    if (!enabled || HIDE) return;
    HIDE = true;
    if (HudServices* hud = HudServices::Of(node)) hud->SetStarTxt();
}

// ---------------------------------------------------------------- coin effects

void Coin::Created() {
    eng::Node* n = node;
    eng::Timers().Invoke(this, "remove", kLife, [n] { n->Destroy(); });
}

void BigCoin::Shown() {
    node->pos = {0, kTop, 0};
    next_star_ = 0;
    // Ticks at 0.1, 0.3 and 0.5 s light the three stars; the one at 0.7 s finds none left and
    // cancels the timer.
    eng::Timers().InvokeRepeating(this, "sparkle", kFirstSparkle, kSparklePeriod, [this] { Sparkle(); });
}

void BigCoin::Hidden() {
    eng::Timers().Cancel(this, "sparkle");
    node->pos = {0, kTop, 0};
}

void BigCoin::Update(float dt) {
    if (node->pos.y <= kBottom) return;
    node->pos.x = 0;
    node->pos.z = 0;
    node->pos.y -= kFall * dt;
    // The last step can overshoot, so it is pulled back to kBottom, where the check at the top
    // keeps the coin still. The drop of 520 units takes about 0.21 s.
    if (node->pos.y <= kBottom) node->pos = {0, kBottom, 0};
}

void BigCoin::Sparkle() {
    static constexpr const char* kStars[] = {"s_1", "s_2", "s_3"};
    eng::Node* basic = node->FindDescendant("basic");
    if (next_star_ >= 3) {
        eng::Timers().Cancel(this, "sparkle");
        return;
    }
    if (eng::Node* s = basic ? basic->FindDescendant(kStars[next_star_]) : nullptr) {
        s->anim_params["star"] = 1;
        s->SetActive(true);
        // Goes off after 0.15 s, before the next star comes on at 0.2 s. Each star has its own
        // timer name, so the timers stay apart.
        eng::Timers().Invoke(this, std::string("off_") + kStars[next_star_], 0.15f, [s] { s->SetActive(false); });
    }
    ++next_star_;
}
