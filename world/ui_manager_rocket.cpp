// Surface trips through the door (into the rocket and back out) and the two
// endings, water and then oil.
#include "world/ui_manager_rocket.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/translate.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/ending.h"
#include "world/rocket.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;

// Counted from the moment the door starts in out_ground, not from the moment it has finished.
constexpr float kGateAfterTrip = 0.5f;
constexpr float kEndingStep = 2.0f;

// Quietly does nothing when the node has no scene or StoryStartObj is missing from it.
void SendStoryStart(eng::Node* from, const char* op) {
    if (eng::Scene* s = from->scene())
        if (eng::Node* n = s->Find("StoryStartObj")) eng::Messages::Send(n, op);
}

// Looks the name up afresh on each call and returns null without a scene, so callers that use the
// result directly must check it.
eng::Node* SceneNode(eng::Node* from, const char* name) {
    eng::Scene* s = from->scene();
    return s ? s->Find(name) : nullptr;
}

// Both endings: the find, the fountain, the story.
struct EndingKind {
    const char* found;      // the object gushing up
    const char* fountain;   // the child of the ending picture that shows it
    const char* dialogue;
};
// Ending uses this one and Ending_1 the next. The steps are shared; the find that is hidden, the
// fountain that is shown and the closing dialogue differ.
constexpr EndingKind kWater{"Water_Obj", "bunsu", "end_1"};
constexpr EndingKind kOil{"Girum_Obj", "bunsu_1", "real_end_1"};

// The find's dialogue opens the gate a moment after it closes; the ending
// keeps it shut, and the miner still, until its picture takes over.
eng::Routine GateHeld(float seconds) {
    // An end time is fixed once, so the hold lasts the given seconds whatever the frame rate.
    const double end = eng::Routines().Now() + seconds;
    while (eng::Routines().Now() < end) {
        // Repeated each frame, because a single call could be undone by the dialogue closing later
        // in the wait.
        world::HoldEndingGate();
        co_await eng::NextFrame{};
    }
    // Once more after the loop, which covers the frame in which the time runs out and a duration
    // of zero.
    world::HoldEndingGate();
}

// With steps of 2 seconds, the gate is held from 0 to 2, the picture replaces the miner at 2, the
// fountain starts at 4 and the dialogue at 6. The kind is taken by value so it lives in the
// routine across the waits; ui and tg are plain pointers and must outlast it.
eng::Routine EndingSteps(UIManagerWorld* ui, TouchGather* tg, EndingKind kind) {
    eng::Node* n = ui->node;
    co_await GateHeld(kEndingStep);
    world::Show(SceneNode(n, kind.found), false);
    if (tg) tg->kim_up("0");
    eng::Node* pop = SceneNode(n, "EndingPop");
    world::Show(pop, true);
    if (pop) {
        // Both fountains are hidden, whichever ending this is, so the picture opens without water
        // or oil left over from an earlier one.
        world::Show(pop->FindDescendant("bunsu"), false);
        world::Show(pop->FindDescendant("bunsu_1"), false);
    }
    world::Show(SceneNode(n, "kim_ojb"), false);
    co_await eng::WaitSeconds{kEndingStep};
    world::PlaySound("star_break");
    // The picture was looked up before the wait, so it must not be destroyed while the routine
    // runs.
    if (pop) world::Show(pop->FindDescendant(kind.fountain), true);
    co_await eng::WaitSeconds{kEndingStep};
    ui->ConVer(kind.dialogue);
}

}  // namespace

void UIManagerWorld::RocketPart::Find(eng::Scene& scene) {
    SCREEN_MOVE = scene.Find("SCREEN_MOVE");
    // Stays null when the scene has no SCREEN_MOVE; users of the door component must allow for
    // that.
    door = SCREEN_MOVE ? SCREEN_MOVE->Get<screen_move>() : nullptr;
    Water_Obj = scene.Find("Water_Obj");
    Girum_Obj = scene.Find("Girum_Obj");
    EndingPop = scene.Find("EndingPop");
    StoryStartObj = scene.Find("StoryStartObj");
}

// There is no separate flag: the door counts as moving for as long as its node is shown. StartDoor
// sets it going by showing that node, and the entrances and out_ground check here first.
bool UIManagerWorld::RocketPart::DoorRunning() const { return world::IsShown(SCREEN_MOVE); }

void UIManagerWorld::RocketPart::StartDoor() { world::Show(SCREEN_MOVE, true); }

void UIManagerWorld::CreatedRocket() {
    // Created here or in RegisterRocketOperations, whichever runs first; the other keeps it and
    // the handlers share one state.
    if (!rocket_) rocket_ = std::make_unique<RocketPart>();
    if (eng::Scene* s = node->scene()) rocket_->Find(*s);
}

void UIManagerWorld::RegisterRocketOperations() {
    if (!rocket_) rocket_ = std::make_unique<RocketPart>();
    eng::Messages::RegisterAction(node, "in_rocket", [this] { in_rocket(); });
    eng::Messages::RegisterAction(node, "in_rocket_move", [this] { in_rocket_move(); });
    eng::Messages::RegisterAction(node, "out_move", [this] { out_move(); });
    eng::Messages::RegisterAction(node, "out_ground", [this] { out_ground(); });
    eng::Messages::RegisterAction(node, "in_egg", [this] { in_egg(); });
    eng::Messages::RegisterAction(node, "find_water", [this] { find_water(); });
    eng::Messages::RegisterAction(node, "ending_start", [this] { ending_start(); });
    eng::Messages::RegisterAction(node, "ReDig", [this] { ReDig(); });
    eng::Messages::RegisterAction(node, "find_girum", [this] { find_girum(); });
    eng::Messages::RegisterAction(node, "ending_start_1", [this] { ending_start_1(); });
}

// ---------------------------------------------------------------- rocket trips

void UIManagerWorld::in_rocket() {
    // A popup, a closed gate or a stopped miner ends the press in silence, while the two
    // conditions the player can change are explained by a message.
    if (isPopup() || GV::POP_UP || GV::KIM_STOP) return;
    if (GV::AUTO) return ShowMessage(2, "자동중에는 들어갈수 없습니다");
    if (GV::cur_meter > 0) return ShowMessage(2, "로켓에 들어가려면, 밖으로 나와야 합니다");
    GV::POP_UP = true;
    if (rocket_->DoorRunning()) return;
    // Set before the door starts, so the destination is known while it closes.
    GV::WHICH = 1;
    rocket_->StartDoor();
    world::PlaySound("door_space");
}

void UIManagerWorld::in_rocket_move() {
    // Moves the camera without touching its height, unlike the egg dungeon, so out_move has just
    // the position to put back.
    if (eng::Scene* s = node->scene()) s->camera.pos = kRocketCamera;
    SendStoryStart(node, "Rocket_UI");
}

void UIManagerWorld::out_move() {
    if (eng::Scene* s = node->scene()) s->camera.pos = kDigCamera;
    SendStoryStart(node, "Rocket_out_UI");
}

void UIManagerWorld::out_ground() {
    // Shared exit for rocket and egg. The first press starts the door, and further presses are
    // dropped while it moves.
    if (rocket_->DoorRunning()) return;
    if (GV::WHICH == 1) {
        // Changed before the door starts, so the trip counts as outward and a repeated call finds
        // nothing to leave.
        GV::WHICH = 0;
    } else if (GV::WHICH == 2) {
        if (!LeaveEgg()) return;
    } else {
        return;  // already outside: no door to walk through
    }
    // Leaving the egg early must end its countdown, or it would run out and report a failure
    // outside.
    StopEggTime();
    rocket_->StartDoor();
    // A pill's extra power ends with the trip, even if its seconds were not used up; the total is
    // recalculated right after the flag is cleared.
    GV::PILL_TIME = false;
    GV::calurate_power_total_kim();
    eng::Timers().Invoke(this, "off_pop", kGateAfterTrip, [this] { off_pop(); });
}

// ---------------------------------------------------------------- endings

void UIManagerWorld::find_water() { ConVer("find_Water_1"); }
void UIManagerWorld::find_girum() { ConVer("find_girum_1"); }

void UIManagerWorld::ending_start() { Ending(); }
void UIManagerWorld::ending_start_1() { Ending_1(); }

void UIManagerWorld::Ending() {
    // Both endings share one routine handle. Stopping the earlier run first keeps two sequences
    // from showing and hiding the same nodes in turn.
    eng::StopRoutine(rocket_->ending);
    rocket_->ending = eng::StartRoutine(this, EndingSteps(this, aTouchGather, kWater));
}

void UIManagerWorld::Ending_1() {
    eng::StopRoutine(rocket_->ending);
    rocket_->ending = eng::StartRoutine(this, EndingSteps(this, aTouchGather, kOil));
}

void UIManagerWorld::ReDig() {
    // Marked and saved before the scene is restored, so the ending is on record even if the game
    // closes during the steps below.
    GV::END = true;
    GV::Save();
    if (eng::Node* pop = SceneNode(node, "EndingPop")) {
        // Takes back what EndingSteps showed and hid: the fountains and the picture go, and the
        // miner returns.
        world::Show(pop->FindDescendant("bunsu"), false);
        world::Show(pop->FindDescendant("bunsu_1"), false);
        world::Show(pop, false);
    }
    world::Show(SceneNode(node, "kim_ojb"), true);
    // Lets the miner move again; without a TouchGather the stop flag is cleared directly, or he
    // would stay frozen.
    if (aTouchGather) aTouchGather->kim_go();
    else GV::KIM_STOP = false;
    GV::POP_UP = false;
    Meter_Init();
    ShowMessage(1, Tr("기름이 {0}에 묻혀있습니다!", {GV::Get_km(Economy().oil_depth)}));
}
