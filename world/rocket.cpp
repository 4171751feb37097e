/*
 * Runs the rocket's landing, the door that covers a trip, and the picture that rises and fades.
 * The door is a chain of timers: close_screen shuts the panels, MoveBehind switches the view while
 * they are shut, ready_time waits and open_screen parts them. WHICH selects the switch, so it must
 * be set before the panels meet. Rocket and SpaceUp instead move in Update, each with a flag that
 * ends its motion.
 */
#include "world/rocket.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

namespace {
using GV = GameVar;
constexpr float kDoorPause = 0.7f;
constexpr const char* kFamilyNotice = "가족과 같이 일하면, 산소량이 50%씩 증가합니다";
}  // namespace

// ---------------------------------------------------------------- Rocket

void Rocket::ShowChild(const char* name, bool on) { world::Show(node->FindDescendant(name), on); }

void Rocket::Shown() {
    // Once the story has been seen, the rocket stands on the ground with its flame out and no
    // landing is played.
    if (GV::STORY_SEE) {
        node->pos.y = kStandHeight;
        di = true;
        ShowChild("rocket_flame", false);
        return;
    }
    di = false;
    ShowChild("rocket_flame", true);
}

void Rocket::Update(float) {
    if (di) return;
    node->pos.y -= eng::SmoothDeltaTime() * kSinkSpeed;
    if (node->pos.y <= kStandHeight) Land();
}

void Rocket::Land() {
    // The last frame may sink below the stand height, so it is set exactly; di then stops Update
    // from landing again.
    node->pos.y = kStandHeight;
    di = true;
    ShowChild("rocket_flame", false);
    ShowChild("effect_l", true);
    ShowChild("effect_r", true);
    world::PlaySound("wood_clear");
    // The landing dust settles by itself.
    eng::Timers().Invoke(this, "dust_settle", 1.2f, [this] {
        ShowChild("effect_l", false);
        ShowChild("effect_r", false);
    });
}

// ---------------------------------------------------------------- screen_move

void screen_move::FindParts() {
    if (!up_t) up_t = node->FindDescendant("up_t");
    if (!down_t) down_t = node->FindDescendant("down_t");
    if (!TimeCountBG) {
        if (eng::Scene* s = node->scene()) TimeCountBG = s->Find("TimeCountBG");
    }
    if (!aUIManager) aUIManager = world::FindBehaviour<UIManagerWorld>(node->scene(), "ui_manager");
}

void screen_move::Created() { FindParts(); }

bool screen_move::running() const { return node->active_in_hierarchy(); }

void screen_move::SetPanels() {
    if (up_t) up_t->pos.y = up_y;
    if (down_t) down_t->pos.y = down_y;
}

void screen_move::Shown() {
    // Repeated here because it looks up only what is still null, which picks up parts that Created
    // did not find.
    FindParts();
    world::PlaySound("door_space");
    // Starts from where the panels are. From 2222, 97 steps of 15 bring the upper one to 767, the
    // first value under 777, and 97 steps back end at 2222, the first above 2207.
    up_y = up_t ? up_t->pos.y : kOpenAbove + kStep;
    down_y = down_t ? down_t->pos.y : -up_y;
    eng::Timers().InvokeRepeating(this, "close_screen", kTick, kTick, [this] { close_screen(); });
}

// Stops whichever stage is pending, so a door hidden halfway does not go on moving.
void screen_move::Hidden() {
    eng::Timers().Cancel(this, "close_screen");
    eng::Timers().Cancel(this, "open_screen");
    eng::Timers().Cancel(this, "ready_time");
}

void screen_move::close_screen() {
    up_y -= kStep;
    down_y += kStep;
    SetPanels();
    if (up_y >= kClosedBelow) return;
    eng::Timers().Cancel(this, "close_screen");
    eng::Timers().Invoke(this, "ready_time", kDoorPause, [this] { ready_time(); });
    // Runs in the same tick that shuts the panels, which leaves the 0.7 second pause to cover the
    // change.
    MoveBehind();
}

void screen_move::MoveBehind() {
    if (!aUIManager) return;
    switch (GV::WHICH) {
        case 1:
            aUIManager->in_rocket_move();
            aUIManager->Set_sangdan_btn_ground(false);
            aUIManager->Set_hadan_btn_ground(false);
            break;
        case 0:
            aUIManager->out_move();
            aUIManager->Set_sangdan_btn_ground(true);
            aUIManager->Set_hadan_btn_ground(true);
            break;
        case 2:
            aUIManager->EggDoorIn();
            break;
        case 3:
            aUIManager->EggDoorOut();
            break;
        default:
            break;
    }
}

void screen_move::ready_time() {
    world::PlaySound("door_space");
    eng::Timers().InvokeRepeating(this, "open_screen", kTick, kTick, [this] { open_screen(); });
}

void screen_move::open_screen() {
    up_y += kStep;
    down_y -= kStep;
    SetPanels();
    if (up_y <= kOpenAbove) return;
    eng::Timers().Cancel(this, "open_screen");
    if (GV::WHICH == 1 && aUIManager) aUIManager->ShowWarn(kFamilyNotice);
    node->SetActive(false);
}

// ---------------------------------------------------------------- RocketRoom

void RocketRoom::Update(float) {
    // Set again every frame, so it holds even if something else clears it during the visit.
    if (GV::WHICH == 1) GV::POP_UP = true;
}

// ---------------------------------------------------------------- SpaceUp

void SpaceUp::Attached() { eng::Messages::RegisterAction(node, "Effect_Start", [this] { Effect_Start(); }); }

void SpaceUp::Effect_Start() {
    node->pos = {1531, 2212, 68};
    tran = 255;
    node->color = eng::Color{255, 255, 255, 255};
    CROW = false;
    // A fade left from an earlier run would go on lowering the alpha just restored.
    eng::Timers().Cancel(this, "fade");
}

void SpaceUp::Update(float) {
    if (CROW) return;
    node->pos.y += eng::SmoothDeltaTime() * 800.0f;
    node->pos.z = 661;
    if (node->pos.y < 2500) return;
    // Reached every frame above 2500 until the fade ends, hence the pending test. The picture
    // keeps rising meanwhile.
    eng::Timers().InvokeRepeatingUnlessPending(this, "fade", 0.01f, 0.01f, [this] { fade(); });
}

void SpaceUp::fade() {
    // 255 in steps of 5 takes 51 ticks, about half a second; the floor at 0 keeps the cast to a
    // byte from wrapping.
    tran = std::max(0, tran - 5);
    node->color.a = uint8_t(tran);
    if (tran > 0) return;
    CROW = true;
    eng::Timers().Cancel(this, "fade");
}
