// The egg dungeon: the entry checks, the 20 seconds against the egg, the
// blows, the reward, the power pill and the way back out.
#include "world/ui_manager_egg.h"

#include <cstdio>

#include "core/game_var.h"
#include "core/economy.h"
#include "core/translate.h"
#include "core/gauge_fill.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/front_manager.h"
#include "world/ui_manager_rocket.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;

// start_egg_time takes exactly one tenth off the clock per call, so this interval and that step
// belong together. Changing the interval alone would make the countdown run faster or slower than
// the seconds it displays.
constexpr float kTick = 0.1f;
constexpr float kOutAfterFail = 2.5f;
constexpr float kRetryOut = 0.5f;
constexpr float kBreakDelay = 1.0f;
// The camera height is divided by this, so a larger value shows less of the scene: an outside
// height of 15 becomes 10 in the dungeon.
constexpr float kDungeonZoom = 1.5f;

// Does nothing when the node has no scene or the scene has no StoryStartObj, so callers need no
// check of their own.
void SendStoryStart(eng::Node* from, const char* op, const std::string& arg = {}) {
    if (eng::Scene* s = from->scene())
        if (eng::Node* n = s->Find("StoryStartObj")) eng::Messages::Send(n, op, arg);
}

// Takes a null node quietly, because the gauge images are looked up by name and may be absent from
// a scene.
void SetFill(eng::Node* n, float f) {
    if (n) n->fill = f;
}

// The first n drill pieces are found: the four of the first drill one by
// one, each piece after them one drill stage.
bool DrillPieces(int n) {
    // Copies of the flags as they stand at this call, in the order the pieces are counted.
    const bool have[4] = {GV::DRILL_1_1, GV::DRILL_1_2, GV::DRILL_1_3, GV::DRILL_1_4};
    // Past the fourth piece each count stands for a drill stage: n = 5 needs drill_index of at
    // least 2, n = 6 at least 3. The four flags are not consulted on this path.
    if (n > 4) return GV::drill_index >= n - 3;
    for (int i = 0; i < n; ++i)
        if (!have[i]) return false;
    // Also the answer for n = 0, where there is nothing to find.
    return true;
}

// The muscle sets: from this pickaxe on, the set must be worn.
struct MuscleSet {
    // Points at the live GameVar flag, so the test sees the current state and not a copy.
    bool* worn;
    int limit;
    const char* name;
};

}  // namespace

namespace egg {

// The checks run from top to bottom and the first that fails decides the answer, so their order is
// the order in which a player learns what is lacking. It changes no game state; in_egg acts on the
// result.
Refusal EntryRefusal() {
    if (GV::POP_UP || GV::KIM_STOP) return {Refusal::Quiet, ""};
    if (GV::AUTO) return {Refusal::Message, "자동중에는 들어갈수 없습니다"};
    // The two numbers must match on entry because break_egg raises both by one; this keeps them in
    // step after the reward.
    if (GV::kok_index != GV::cur_kok_index)
        return {Refusal::Message, "알던전에 입장하려면, 제일강한 곡괭이를 들고 있어야 합니다"};
    // Stops at the last pickaxe before the strength table is consulted, as there is no next egg to
    // offer. break_egg repeats this limit before it grants anything.
    if (GV::kok_index >= kLastPickaxe) return {Refusal::Message, "모든 곡괭이를 얻었습니다"};
    // A save carrying a number below the table gets no egg rather than a wrong one.
    if (GV::kok_index < 0) return {Refusal::Quiet, ""};
    const EconomyTable::Egg& rules = Economy().egg;
    // The sets are tested in this order, so if several are required and missing, the message names
    // the first one. A set that is worn passes whatever its limit.
    const MuscleSet sets[3] = {{&GV::HEALTH, rules.muscle_from[0], "근돼세트"},
                               {&GV::HEALTH_GRAY, rules.muscle_from[1], "근돼런닝-그레이"},
                               {&GV::HEALTH_RED, rules.muscle_from[2], "근돼런닝-레드"}};
    for (const MuscleSet& m : sets)
        if (!*m.worn && GV::kok_index >= m.limit)
            return {Refusal::Message, Tr("김만석힘으로는 다음 곡괭이를 들수 없습니다.\n'{0}'를 장착하고 입장하세요",
                                         {GV::Translate(m.name)})};
    if (GV::cur_meter > 0) return {Refusal::Message, "알던전에 입장하려면, 밖으로 나와야 합니다"};
    const int k = GV::kok_index;
    static const char* const kBoxAlerts[2] = {"egg_alert_1", "egg_alert_2"};
    // Rows are paired with kBoxAlerts by position, so the table may hold no more rows than there
    // are alerts here. A row applies from its from_pickaxe upward, and the first unmet row gives
    // the warning.
    for (size_t i = 0; i < rules.boxes.size(); ++i)
        if (k >= rules.boxes[i].from_pickaxe && GV::YUMUL_OPEN_NUM < rules.boxes[i].need)
            return {Refusal::Alert, kBoxAlerts[i]};
    static const char* const kDrillAlerts[5] = {"egg_alert_3", "egg_alert_3_1", "egg_alert_4", "egg_alert_5",
                                                "egg_alert_6"};
    // Paired by position in the same way, with five alerts. Each row turns its required count into
    // a test of the four flags or the drill stage through DrillPieces.
    for (size_t i = 0; i < rules.drill_pieces.size(); ++i)
        if (k >= rules.drill_pieces[i].from_pickaxe && !DrillPieces(rules.drill_pieces[i].need))
            return {Refusal::Alert, kDrillAlerts[i]};
    return {};
}

// kim_y is the miner's stand for each egg size as the game has always
// recorded it; this scene sets every egg on one floor beside him, so it is
// kept in FrontManager but does not move him.
EggClass ClassFor(int k) {
    // Upper bounds are inclusive: pickaxe 9 still meets the smallest egg and 10 the second size,
    // 20 starts the third and 30 the fourth.
    if (k <= 9) return {1, 854.66f, 0.5f};
    if (k <= 19) return {2, 873.83f, 0.7f};
    if (k <= 29) return {3, 931.0f, 1.0f};
    return {4, 984.2f, 1.3f};
}

BigInt StrengthFor(int k) {
    // The egg is stored under the pickaxe it yields, so pickaxe 0 reads entry 1. The bound is
    // therefore tested on k + 1: with 48 entries, k = 46 reads the last one and k = 47 returns 0.
    if (k < 0 || k + 1 >= int(Economy().egg_strength.size())) return BigInt(0);
    return Economy().egg_strength[size_t(k + 1)];
}

std::string TimeText(int tenths) {
    // A countdown below zero is shown as zero; without this a negative remainder would put a
    // second minus sign into the text.
    if (tenths < 0) tenths = 0;
    std::string s = std::to_string(tenths / 10);
    // The decimal is added when it is not zero: 199 gives 19 and then .9, 190 stays 19, and 5
    // becomes 0.5.
    if (tenths % 10) s += "." + std::to_string(tenths % 10);
    return Tr("{0}초", {s});
}

int CrackStage(float f) {
    // The comparisons are strict, so a fill of exactly 0.8 already counts as the first crack. A
    // fill of 0.5 gives stage 2, and zero or less gives stage 4.
    if (f > 0.8f) return 0;
    if (f > 0.6f) return 1;
    if (f > 0.4f) return 2;
    if (f > 0.2f) return 3;
    return 4;
}

float FullTime() { return Economy().egg.seconds; }
int PillSeconds() { return Economy().egg.pill_seconds; }

}  // namespace egg

void UIManagerWorld::EggPart::Find(eng::Scene& scene) {
    egg_ui = scene.Find("egg_ui");
    egg_time_txt = scene.Find("egg_time_txt");
    time_amount_img = scene.Find("time_amount_img");
    egg_hp_txt = scene.Find("egg_hp_txt");
    egg_hp_amount_img = scene.Find("egg_hp_amount_img");
    pill_num_txt = scene.Find("pill_num_txt");
    pill_time_txt = scene.Find("pill_time_txt");
    bgm_1 = scene.Find("bgm_1");
    bgm_2 = scene.Find("bgm_2");
    TimeCountBG = scene.Find("TimeCountBG");
    egg_bg = scene.Find("egg_bg");
}

void UIManagerWorld::CreatedEgg() {
    // Keeps an EggPart that RegisterEggOperations may already have made, so the two can run in
    // either order and the handlers find the same state.
    if (!egg_) egg_ = std::make_unique<EggPart>();
    if (eng::Scene* s = node->scene()) {
        egg_->Find(*s);
        // Must be read while the camera still has its outside height. in_egg_move divides this
        // value and out_move_egg restores it, so repeated visits do not add up their zoom.
        egg_->camera_height = s->camera.height;
    }
}

void UIManagerWorld::RegisterEggOperations() {
    if (!egg_) egg_ = std::make_unique<EggPart>();
    using Self = UIManagerWorld;
    for (auto op : {std::pair{"in_egg", &Self::in_egg}, {"in_egg_move", &Self::in_egg_move},
                            {"StartEggTime", &Self::StartEggTime}, {"start_egg_time", &Self::start_egg_time},
                            {"AttackEgg", &Self::AttackEgg}, {"break_egg", &Self::break_egg},
                            {"egg_pill_btn", &Self::egg_pill_btn}, {"pill_start", &Self::pill_start},
                            {"out_move_egg", &Self::out_move_egg}}) {
        // Copied out of the pair so that the handler holds its own member pointer; the list being
        // looped over is gone once registration ends.
        const auto fn = op.second;
        eng::Messages::RegisterAction(node, op.first, [this, fn] { (this->*fn)(); });
    }
    eng::Messages::RegisterActionWithText(node, "Set_Egg_UI", [this](const std::string& a) {
        Set_Egg_UI(a == "1" || a == "true");
    });
    // The dungeon's scratch values, for the console and the tests.
    eng::Messages::Register(node, "EggState", [this](const std::string&) -> std::optional<std::string> {
        const EggPart& e = *egg_;
        char t[32];
        std::snprintf(t, sizeof t, "%.1f", e.egg_time);
        // The strength is written as a quoted string because a BigInt can exceed what a JSON
        // number is commonly read as.
        return std::string("{\"EGG_ALIVE\":") + (e.EGG_ALIVE ? "true" : "false") + ",\"egg_time\":" + t +
               ",\"egg_cur_hp\":\"" + e.egg_cur_hp.ToString() + "\",\"pill_time\":" +
               std::to_string(e.pill_time) + "}";
    });
}

// ---------------------------------------------------------------- entry

void UIManagerWorld::in_egg() {
    // A press sets nothing in the dungeon up yet. It records the destination and starts the door;
    // EggDoorIn then swaps the view while the door is closed, and StartEggTime begins the
    // countdown as a separate operation.
    if (isPopup()) return;
    const egg::Refusal r = egg::EntryRefusal();
    switch (r.kind) {
        case egg::Refusal::Quiet: return;
        case egg::Refusal::Message: return ShowMessage(2, r.text);
        case egg::Refusal::Alert:
            if (aFrontManager) aFrontManager->show_bisuk_message_alert(r.text);
            return;
        case egg::Refusal::None: break;
    }
    // A press while the door still moves starts nothing, and leaves the gate
    // as it was: set here, nothing would ever open it again.
    if (rocket_->DoorRunning()) return;
    GV::POP_UP = true;
    world::Show(egg_->bgm_1, false);
    world::Show(egg_->bgm_2, true);
    // WHICH tells where the miner is bound: 1 for the rocket, 2 for the egg. It is set before the
    // door starts, and out_ground later reads it to choose the way back.
    GV::WHICH = 2;
    rocket_->StartDoor();
    world::PlaySound("door_space");
}

// Behind the closed door, on the way in.
void UIManagerWorld::EggDoorIn() {
    // Set_Egg_UI fills the HUD before in_egg_move turns the camera to it. Both read kok_index, so
    // strength and egg size describe the same egg.
    if (aFrontManager) aFrontManager->HideObjForEgg(false);
    Set_Egg_UI(true);
    in_egg_move();
    world::Show(egg_->TimeCountBG, true);
    Set_sangdan_btn_ground(false);
    Set_hadan_btn_ground(false);
    SetHide_SetChubok_Alarm(false);
    hideStarGage(false);
}

// Behind the closed door, on the way out.
void UIManagerWorld::EggDoorOut() {
    // Mirrors EggDoorIn step by step, so an element hidden or shown there needs its counterpart
    // here.
    if (aFrontManager) aFrontManager->HideObjForEgg(true);
    Set_Egg_UI(false);
    out_move_egg();
    Set_sangdan_btn_ground(true);
    Set_hadan_btn_ground(true);
    // The line comes back only when it has a goal to name.
    SetChubok_Alarm();
    hideStarGage(true);
}

void UIManagerWorld::Set_Egg_UI(bool tt) {
    EggPart& e = *egg_;
    world::Show(e.egg_ui, tt);
    world::Show(e.egg_bg, tt);
    // Hiding leaves the fight's values untouched; the reset below belongs to the next entry.
    if (!tt) return;
    // Blows count from here on, since AttackEgg looks at this flag and not at whether the
    // countdown has started.
    e.EGG_ALIVE = true;
    e.time_ = 1;
    SetFill(e.time_amount_img, 1);
    // Adding a half before the cut rounds to the nearest tenth: 20 seconds give 200.5 and then
    // 200, even if the float product falls slightly short.
    e.tenths = int(e.egg_time_fll * 10 + 0.5f);
    e.egg_time = e.egg_time_fll;
    world::SetText(e.egg_time_txt, egg::TimeText(e.tenths));
    // Depends on kok_index before the reward, so this must run before break_egg raises it.
    e.egg_full_hp = egg::StrengthFor(GV::kok_index);
    e.egg_cur_hp = e.egg_full_hp;
    SetFill(e.egg_hp_amount_img, 1);
    world::SetText(e.egg_hp_txt, e.egg_cur_hp.ToString() + "/" + e.egg_full_hp.ToString());
    world::SetText(e.pill_num_txt, "X" + std::to_string(GV::PILL_NUM));
    world::SetText(e.pill_time_txt, std::to_string(e.pill_time));
    world::Show(e.pill_time_txt, false);
    world::Show(e.pill_num_txt, true);
}

void UIManagerWorld::in_egg_move() {
    const egg::EggClass c = egg::ClassFor(GV::kok_index);
    // Stored before MoveKim_Egg is called, so the size class is current by the time the miner is
    // placed.
    GV::egg_sort = c.sort;
    if (eng::Scene* s = node->scene()) {
        s->camera.pos = kEggCamera;
        s->camera.height = egg_->camera_height / kDungeonZoom;
    }
    if (aFrontManager) aFrontManager->MoveKim_Egg(true);
    SendStoryStart(node, "Rocket_UI");
}

void UIManagerWorld::out_move_egg() {
    world::Show(egg_->bgm_2, false);
    world::Show(egg_->bgm_1, true);
    if (eng::Scene* s = node->scene()) {
        s->camera.pos = kDigCamera;
        // Restores the saved height instead of multiplying by the zoom, which leaves no rounding
        // error behind.
        s->camera.height = egg_->camera_height;
    }
    if (aFrontManager) aFrontManager->MoveKim_Egg(false);
    if (eng::Scene* s = node->scene()) world::Show(s->Find("kim_ojb/Canvas/work_gage"), true);
    SendStoryStart(node, "Rocket_out_UI");
}

// ---------------------------------------------------------------- the 20 seconds

void UIManagerWorld::StartEggTime() {
    // A second start while the countdown runs is ignored, otherwise it would refill the player's
    // time.
    if (eng::Timers().IsPending(this, "start_egg_time")) return;
    EggPart& e = *egg_;
    SetFill(e.time_amount_img, 1);
    e.egg_time = egg::FullTime();
    e.tenths = int(egg::FullTime() * 10 + 0.5f);
    // The first tick comes one interval after the start, so 200 tenths last the full 20 seconds.
    // The timer is filed under this name, which StopEggTime and the pending test must use as well.
    eng::Timers().InvokeRepeating(this, "start_egg_time", kTick, kTick, [this] { start_egg_time(); });
}

void UIManagerWorld::StopEggTime() { eng::Timers().Cancel(this, "start_egg_time"); }

void UIManagerWorld::start_egg_time() {
    EggPart& e = *egg_;
    e.tenths -= 1;
    // Derived from the whole tenths on each tick instead of subtracting 0.1 repeatedly: 199 gives
    // 19.9 and, of 20 seconds, a fill of 0.995.
    e.egg_time = float(e.tenths) / 10.0f;
    world::SetText(e.egg_time_txt, egg::TimeText(e.tenths));
    e.time_ = e.egg_time / e.egg_time_fll;
    SetFill(e.time_amount_img, e.time_ < 0 ? 0 : e.time_);
    if (e.tenths > 0) return;
    // Time is up. Clearing the flag makes later blows worthless, even from a swing already under
    // way, and POP_UP shuts the entrances while the miner waits to leave.
    e.EGG_ALIVE = false;
    GV::POP_UP = true;
    ShowMessage(2, "알깨기 실패");
    // The timer repeats, so without this the failure would be announced again on the next tick.
    StopEggTime();
    eng::Timers().Invoke(this, "out_after_fail", kOutAfterFail, [this] { LeaveAfterFail(); });
}

// The walk out after a timeout waits for the last swing to end.
void UIManagerWorld::LeaveAfterFail() {
    // Any other value means he has already left by another route, and the delayed call ends
    // without asking for the door again.
    if (GV::WHICH != 2) return;
    if (!MinerIdle()) {
        // Asks again every half second until he stands still. Going on regardless would have
        // LeaveEgg refuse and show its message.
        eng::Timers().Invoke(this, "out_after_fail", kRetryOut, [this] { LeaveAfterFail(); });
        return;
    }
    out_ground();
}

bool UIManagerWorld::MinerIdle() const {
    // Without a miner or a figure the answer is true, so a missing piece does not hold up the
    // exit.
    eng::Scene* s = node->scene();
    eng::Node* kim = s ? s->Find("kim_ojb") : nullptr;
    auto* m = kim ? kim->Get<kim_miner>() : nullptr;
    // Resting when tired is standing still too.
    return !m || !m->figure() || m->isAniIsPlaying("idle") || m->isAniIsPlaying("tired");
}

// ---------------------------------------------------------------- blows

void UIManagerWorld::AttackEgg() {
    EggPart& e = *egg_;
    // Ends blows that land before the dungeon is set up, after a timeout, or during the second
    // between the breaking and the reward.
    if (!e.EGG_ALIVE) return;
    e.egg_cur_hp -= GV::TOTAL_POWER_KIM;
    if (aTouchGather) aTouchGather->AttackPower();
    // Fill and crack stage come from the strength after the blow: a fill of 0.5 shows stage 2. The
    // last blow passes through here too, before the egg is removed.
    const float fill = GaugeFill(e.egg_cur_hp, e.egg_full_hp);
    SetFill(e.egg_hp_amount_img, fill);
    world::SetText(e.egg_hp_txt, e.egg_cur_hp.ToString() + "/" + e.egg_full_hp.ToString());
    if (const int stage = egg::CrackStage(fill); stage > 0 && aFrontManager) aFrontManager->EggState(stage);
    if (e.egg_cur_hp > 0) return;
    // The countdown stops before the reward is scheduled; a tick in that second could otherwise
    // declare a beaten egg failed.
    StopEggTime();
    e.EGG_ALIVE = false;
    SetFill(e.egg_hp_amount_img, 0);
    // Overwrites the text set above, which goes negative when a blow exceeds what is left: 100
    // less 130 would read -30/100.
    world::SetText(e.egg_hp_txt, "0/" + e.egg_full_hp.ToString());
    GV::POP_UP = true;
    SendStoryStart(node, "set_door", "0");
    if (aFrontManager) aFrontManager->Destroy_Egg();
    // The pickaxe arrives a second later. Until then it exists only as this pending timer, which
    // FinishBrokenEgg can bring forward.
    eng::Timers().Invoke(this, "break_egg", kBreakDelay, [this] { break_egg(); });
}

void UIManagerWorld::break_egg() {
    if (GV::kok_index >= egg::kLastPickaxe) return;  // nothing left to win
    GV::kok_index += 1;
    GV::cur_kok_index += 1;
    // The parts manager sends the new pickaxe; without one it is simply in hand.
    eng::Scene* s = node->scene();
    if (!s) return;
    // A result that is not ok means no parts manager took the message. The miner is then given the
    // pickaxe directly, his power is worked out again and the popup is opened from here.
    if (!eng::Messages::Send(*s, "bupum_manager", "SetPart").ok()) {
        eng::Messages::Send(*s, "kim", "kok_setting");
        GV::calurate_power_total_kim();
        show_kok_pop();
    }
    // Tested on the new number: going from 7 to 8 raises the alarm, from 8 to 9 does not.
    if (GV::kok_index % 2 == 0) Upjuk_Alarm(true);
    GV::Save();
}

bool UIManagerWorld::FinishBrokenEgg() {
    // Settles a reward still waiting on its delay and reports whether there was one. The timer is
    // cancelled before break_egg is called, so one egg does not pay twice.
    if (!eng::Timers().IsPending(this, "break_egg")) return false;
    eng::Timers().Cancel(this, "break_egg");
    break_egg();
    return true;
}

// ---------------------------------------------------------------- pill

void UIManagerWorld::egg_pill_btn() {
    if (GV::PILL_NUM <= 0) return;
    world::PlaySound("button");
    // One pill at a time: while one is running, the press makes its sound but uses up nothing.
    if (eng::Timers().IsPending(this, "pill_start")) return;
    EggPart& e = *egg_;
    world::SetText(e.pill_time_txt, std::to_string(e.pill_time));
    world::Show(e.pill_time_txt, true);
    // The flag changes before the power is recalculated, here and in pill_start, so the total that
    // AttackEgg subtracts reflects the new state.
    GV::PILL_TIME = true;
    GV::calurate_power_total_kim();
    GV::PILL_NUM -= 1;
    GV::Save();
    world::SetText(e.pill_num_txt, "X" + std::to_string(GV::PILL_NUM));
    world::Show(e.pill_num_txt, false);
    eng::Timers().InvokeRepeating(this, "pill_start", 1.0f, 1.0f, [this] { pill_start(); });
    ShowMessage(1, "곡괭이파워 100% 상승");
}

void UIManagerWorld::pill_start() {
    EggPart& e = *egg_;
    e.pill_time -= 1;
    world::SetText(e.pill_time_txt, std::to_string(e.pill_time));
    if (e.pill_time > 0) return;
    GV::PILL_TIME = false;
    GV::calurate_power_total_kim();
    // Refilled at the end so the next press shows and counts the full duration again.
    e.pill_time = egg::PillSeconds();
    world::Show(e.pill_time_txt, false);
    world::Show(e.pill_num_txt, true);
    eng::Timers().Cancel(this, "pill_start");
}

// ---------------------------------------------------------------- leaving

// The egg side of out_ground; false when the miner must stay.
bool UIManagerWorld::LeaveEgg() {
    // Tested before anything changes, so a refusal leaves WHICH at 2 and out_ground returns
    // without starting the door.
    if (!MinerIdle()) {
        ShowMessage(2, "김만석이 멈추면 나갈수 있습니다");
        // After the egg the way out is hidden; give it back so he is never shut in.
        if (!egg_->EGG_ALIVE) SendStoryStart(node, "set_door", "1");
        return false;
    }
    // Neither 1 nor 2, so a second out_ground does nothing and a late LeaveAfterFail gives up.
    GV::WHICH = 3;
    // A countdown cut short must not start the timer outside.
    world::Show(egg_->TimeCountBG, false);
    eng::Timers().Cancel(this, "out_after_fail");
    return true;
}
