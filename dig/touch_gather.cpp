/*
 * Turns taps into digging, coins and tiredness. Update hands new presses to TouchHand, which
 * counts them: every few taps EarningTap pays coins and takes health, and the TapCheck timer picks
 * a swing from the count. Blows come in through kim_work_touch, by name or straight from a tap in
 * drill mode; they fill the block's gauge until CheckGauge lets BreakGround empty it and move the
 * ground. Mode, popup and depth flags are shared through GameVar, and named timers carry the
 * delayed steps. Created must find the scene's nodes before anything is drawn into them.
 */
#include "dig/touch_gather.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/gauge_fill.h"
#include "core/hud_services.h"
#include "core/stat_formulas.h"
#include "dig/float_text.h"
#include "dig/front_scene.h"
#include "dig/kim_miner.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/press_dispatch.h"
#include "engine/raycast.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace {

using GV = GameVar;

constexpr float kTapCheckFirst = 0.1f, kTapCheckPeriod = 0.5f;
constexpr float kAutoFirst = 0.01f, kAutoPeriod = 0.2f;
constexpr float kDeepGumDelay = 0.07f;

// Share of t that v is, without clamping: (v × 1000000 div t) as a float × 0.000001.
float Share(const BigInt& v, const BigInt& t) {
    // Zero or less gives 0, which also avoids dividing by zero. Multiplying before the
    // whole-number division keeps six decimals: 25 of 100 becomes 250000, then 0.25.
    if (t <= 0) return 0.0f;
    return (v * 1000000 / t).ToFloat() * 0.000001f;
}

bool UnderUi(const eng::Node* n) {
    for (; n; n = n->parent())
        if (n->tag == "UI") return true;
    return false;
}

template <class T>
T* FindBehaviour(eng::Scene& scene, const std::string& tag_or_name) {
    // A tag wins over a name, and only the one node found is asked: if it lacks a T the result is
    // nullptr, with no second search by name.
    eng::Node* n = scene.FindWithTag(tag_or_name);
    if (!n) n = scene.Find(tag_or_name);
    return n ? n->Get<T>() : nullptr;
}

void SetText(eng::Node* n, const std::string& text) {
    if (n) n->text = text;
}

bool ParseFlag(const std::string& a) { return a == "1" || a == "true" || a == "True"; }

}  // namespace

// ---------------------------------------------------------------- set-up

void TouchGather::Attached() { RegisterOperations(); }

void TouchGather::RegisterOperations() {
    auto op = [this](const char* name, void (TouchGather::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("TouchHand", &TouchGather::TouchHand);
    op("TapCheck", &TouchGather::TapCheck);
    op("GameActivate", &TouchGather::GameActivate);
    op("kim_work_touch", &TouchGather::kim_work_touch);
    op("BreakGround", &TouchGather::BreakGround);
    op("SetBlockEnergy", &TouchGather::SetBlockEnergy);
    op("EarnCoin", &TouchGather::EarnCoin);
    op("AttackPower", &TouchGather::AttackPower);
    op("auto_touch_start", &TouchGather::auto_touch_start);
    op("auto_touch_stop", &TouchGather::auto_touch_stop);
    op("kim_stop", &TouchGather::kim_stop);
    op("kim_go", &TouchGather::kim_go);
    op("tire", &TouchGather::tire);
    op("kim_skill", &TouchGather::kim_skill);
    op("StartInvokeHealthPlus", &TouchGather::StartInvokeHealthPlus);
    op("IncreaseHealth", &TouchGather::IncreaseHealth);
    op("SetUpgrade_HP_amount", &TouchGather::SetUpgrade_HP_amount);
    op("Init_ox", &TouchGather::Init_ox);
    op("SetUpgrade_OX_amount", &TouchGather::SetUpgrade_OX_amount);
    op("StartInvokeOxMinus", &TouchGather::StartInvokeOxMinus);
    op("DecreaseOx", &TouchGather::DecreaseOx);
    op("Check_ox_charge", &TouchGather::Check_ox_charge);
    op("Check_ox_charge_in_upgrade", &TouchGather::Check_ox_charge_in_upgrade);
    op("Why_Ox_Con_End", &TouchGather::Why_Ox_Con_End);
    RegisterGaugeOperations();
    eng::Messages::Register(node, "kim_up", [this](const std::string& a) -> std::optional<std::string> {
        kim_up(a);
        return std::nullopt;
    });
    eng::Messages::Register(node, "HideKim", [this](const std::string& a) -> std::optional<std::string> {
        HideKim(ParseFlag(a));
        return std::nullopt;
    });
    eng::Messages::Register(node, "GetBlockEnergy",
                            [this](const std::string& a) -> std::optional<std::string> {
                                auto m = BigInt::Parse(a);
                                // An argument that does not parse as a number falls back to the
                                // present depth.
                                return GetBlockEnergy(m ? *m : GV::cur_meter).ToString();
                            });
    eng::Messages::Register(node, "GetHP_somo_amount",
                            [this](const std::string&) -> std::optional<std::string> {
                                return GetHP_somo_amount().ToString();
                            });
    // More than a read: asking for the value also refreshes its label, and the first time it
    // reaches 2 can stop the miner and open the notice.
    eng::Messages::Register(node, "get_ox_somo", [this](const std::string&) -> std::optional<std::string> {
        return get_ox_somo().ToString();
    });
}

void TouchGather::FindSceneRefs() {
    eng::Scene* s = node->scene();
    if (!s) return;
    aGameManager = FindBehaviour<GameManager>(*s, "gamemanager");
    aFrontManager = FindBehaviour<FrontScene>(*s, "front_manager");
    aUIManager = FindBehaviour<HudServices>(*s, "ui_manager");
    akim_miner = FindBehaviour<kim_miner>(*s, "kim_ojb");
    akim_main = FindBehaviour<MinerLook>(*s, "kim");
    kim_gage_img = s->Find("kim_gage_img");
    kim_energy_txt = s->Find("kim_energy_txt");
    kim_canvas_t = s->Find("kim_ojb/Canvas");
    kim_earn_t = s->Find("kim_ojb/Canvas/kim_earn_t");
    health_cooldownImg = s->Find("health_cooldownImg");
    hp_energy_txt = s->Find("hp_energy_txt");
    health_gauge_icon = s->Find("health_gauge_icon");
    hp_rest_tag = s->Find("hp_rest_tag");
    // The normal sprites are remembered here, before any rest swaps them, so that ShowRest(false)
    // can put them back.
    if (health_cooldownImg) hp_fill_sprite_ = health_cooldownImg->sprite;
    if (health_gauge_icon) hp_icon_sprite_ = health_gauge_icon->sprite;
    ox_cooldownImg = s->Find("ox_cooldownImg");
    ox_energy_txt = s->Find("ox_energy_txt");
    deep_ox_somo_txt = s->Find("deep_ox_somo_txt");
    drillfill_image = s->Find("drillfill_image");
    skillfill_image = s->Find("skillfill_image");
    ThunNotice = s->Find("ThunNotice");
    drill_ani = s->Find("drill_ani");
    effect = s->Find("drill_effect");
}

void TouchGather::Created() {
    // The nodes come first because the calls below draw into them, and the totals come before the
    // gauges because SetUpgrade_HP_amount and Init_ox read them.
    FindSceneRefs();
    // Starting colour of the low-oxygen warning: OxWarningTick moves red up and blue down by 5, so
    // full red is reached after 51 ticks.
    _color = {0, 0, 255, 255};
    GV::calurate_earn_total_kim();
    GV::calurate_power_total_kim();
    GV::calurate_hp_total_kim();
    GV::calurate_restore_total_kim();
    GV::calurate_ox_total_kim();
    SetUpgrade_HP_amount();
    Init_ox();
    set_drill_fill(0.0f);
    set_skill_fill(Economy().gauges.lightning_start_fill);
    SetBlockEnergy();
    // Until the story has been seen, the swing rhythm waits for GameActivate to be called by name.
    if (GV::STORY_SEE) GameActivate();
}

// ---------------------------------------------------------------- touches

void TouchGather::Update(float) { HandleTouches(); }

void TouchGather::HandleTouches() {
    if (GV::POP_UP || GV::KIM_STOP) return;
    eng::Scene* s = node->scene();
    if (!s) return;
    for (const eng::Touch& t : eng::Input::Touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        // A press that a popup or a HUD button took is never also a tap,
        // even when that press has just closed the popup.
        if (eng::TakenByHud(*s, t)) return;
        eng::RayHit hit = eng::Raycast(*s, t.pos, eng::RayTargets::TouchableOrTagged);
        // Returns rather than continues: a press on the UI also drops the other new presses still
        // to be looked at in this frame.
        if (hit && UnderUi(hit.node)) return;
        // With AUTO on, finger taps are ignored here; the auto_touch timer calls TouchHand
        // directly and so bypasses this test.
        if (!GV::AUTO) TouchHand();
    }
}

void TouchGather::TouchHand() {
    if (TIRED || !GV::STORY_SEE || (aUIManager && aUIManager->isPopup())) return;
    // INC counts taps since the last TapCheck and sets the swing's speed, while earn_tap counts
    // down to the next payment. They are reset separately.
    INC += 1;
    earn_tap -= 1;
    if (earn_tap <= 0) EarningTap();
    if (GV::DRILL_AVAIL && !GV::DRILL_MODE && GV::cur_meter > 0) SetDrillFillGage();
    if (GV::SKILL_AVAIL && !GV::SKILL_MODE && GV::cur_meter > 0) SetSkillFillGage();
    // Tested after the fills on purpose: the tap that fills the drill gauge has just switched the
    // mode on, and already counts as the first drill blow.
    if (GV::DRILL_MODE) {
        PlayAnim(drill_ani, "drill");
        if (GV::DRILL_10_EQUIP) PlayAnim(effect, "rocket");
        kim_work_touch();  // in drill mode every tap is also a blow
    }
}

void TouchGather::EarningTap() {
    if (GV::WHICH == 0 || GV::WHICH == 3) EarnCoin();
    earn_tap = Economy().dig.taps_per_earning;
    // Health has to fall below 0, not just reach it, before he tires. With 10 left, a cost of 5
    // and no recovery between, two earning taps bring him to 0 and the third tires him.
    if (!GV::DRILL_MODE && !GV::SKILL_MODE) GV::current_hp -= GetHP_somo_amount();
    // IncreaseHealth cancels its own timer once health is full, so each earning tap makes sure it
    // is running again.
    StartInvokeHealthPlus();
    if (GV::current_hp < 0) {
        GV::current_hp = 0;
        // A pending "tire" means a rest is already under way; starting another would replay the
        // tired face and message.
        if (!eng::Timers().IsPending(this, "tire")) BecomeTired();
    }
    ShowHp();  // the gauge holds what he has now, not what he had before the tap
}

void TouchGather::BecomeTired() {
    if (akim_miner) akim_miner->idle();
    // Makes TouchHand refuse further taps until tire() clears it, whether through the timer below,
    // a return to the surface or a call by name.
    TIRED = true;
    // The taps that tired him are spent: the next rhythm check must find none,
    // or it would swing the tired figure again.
    INC = 0;
    if (akim_main) akim_main->TiredFaceStart();
    ShowRest(true);
    ExplainRest();
    eng::Timers().Invoke(this, "tire", Economy().dig.rest_seconds, [this] { tire(); });
}

void TouchGather::TapCheck() {
    if (GV::KIM_STOP || GV::WHICH == 1) return;
    // Looks at the taps of one 0.5 s period: none means idle, 1 swings at kok_1, 2 or 3 at kok_2,
    // and 4 or more at kok_3.
    if (INC == 0) {
        if (akim_miner) akim_miner->idle();
        if (aUIManager) HudServices::Send(node, "Force_Current_meter");
        return;
    }
    if (akim_miner) {
        if (INC == 1)
            akim_miner->kok_1();
        else if (INC <= 3)
            akim_miner->kok_2();
        else
            akim_miner->kok_3();
    }
    INC = 0;
}

void TouchGather::GameActivate() {
    // Both timers start only if they are not already pending, so a repeated activation does not
    // double the rhythm or the oxygen drain.
    eng::Timers().InvokeRepeatingUnlessPending(this, "TapCheck", kTapCheckFirst, kTapCheckPeriod,
                                               [this] { TapCheck(); });
    StartInvokeOxMinus();
}

// ---------------------------------------------------------------- blows

BigInt TouchGather::GetBlockEnergy(const BigInt&) const { return BigInt(Economy().dig.block_energy); }

void TouchGather::SetBlockEnergy() {
    block_energy = GetBlockEnergy(GV::cur_meter);
    SetText(kim_energy_txt, "0/" + block_energy.ToString());
    SetBlockFill(0.0f);
    // Damage beyond the block's energy is dropped here, not carried over to the next block.
    my_nujuk_damage = 0;
}

void TouchGather::SetBlockFill(float f) {
    block_fill_ = std::clamp(f, 0.0f, 1.0f);
    if (kim_gage_img) kim_gage_img->fill = block_fill_;
}

void TouchGather::kim_work_touch() {
    if (GV::POP_UP) return;
    if (GV::cur_meter == 0 && ox_fill_ < 1.0f) return;  // oxygen still refilling at the surface
    if (aFrontManager) aFrontManager->BadakLine_Hit();
    const BigInt power = GV::TOTAL_POWER_KIM;
    // Must run before deep is set below, which reads the kok_break_how_much chosen here for this
    // same blow.
    SetBreakClass(power);

    const bool one_hit = power >= GetBlockEnergy(GV::cur_meter);
    eng::Node* group = kim_gage_img && kim_gage_img->parent() ? kim_gage_img->parent()->parent() : nullptr;
    if (group) group->SetActive(!one_hit);
    deep = one_hit ? GV::kok_break_how_much : 0.0f;
    HANBANG = one_hit;

    // With block energy 100 and power 30 the gauge goes 0.3, 0.6, 0.9 and then is clamped to 1, so
    // the fourth blow breaks the block. The damage total is not clamped and reads 120/100 until
    // the break resets it.
    SetBlockFill(block_fill_ + Share(power, block_energy));
    my_nujuk_damage += power;
    SetText(kim_energy_txt, my_nujuk_damage.ToString() + "/" + block_energy.ToString());
    CheckGauge();
}

// Sets kok_break_how_much (and power_besu for a ten-block blow) from the
// energies of the blocks ahead.
void TouchGather::SetBreakClass(const BigInt& power) {
    // With 100 energy per block and power 350 the loop takes 100, 200 and 300, stops before 400
    // and leaves 3 blocks. Power 150 covers one block, which is stored as 0, since only 2 or more
    // count as a deep break.
    BigInt sum = 0;
    int blocks = 0;  // how many whole blocks from here the blow covers, up to 10
    while (blocks < 10) {
        BigInt next = sum + GetBlockEnergy(GV::cur_meter + blocks);
        if (power < next) break;
        sum = next;
        ++blocks;
    }
    if (blocks < 10) {
        GV::kok_break_how_much = blocks < 2 ? 0.0f : static_cast<float>(blocks);
        GV::FIRST_10_POWER = false;
        return;
    }
    // The values of a ten-block blow are set once and then kept until a weaker blow clears the
    // flag, so a change of power within this class does not alter power_besu.
    if (GV::FIRST_10_POWER) return;
    GV::FIRST_10_POWER = true;
    GV::kok_break_how_much = 10.0f;
    // The earlier sum is kept while a gauge mode runs; without one there is nothing to keep.
    if ((!GV::DRILL_AMONG_FIRST_10_POWER && !GV::SKILL_AMONG_FIRST_10_POWER) || power_temp <= 0)
        power_temp = sum;
    // How many times over the blow covers the ten blocks: power 2500 against a sum of 1000 gives
    // 2.5. It is held at 1 or more, because a kept power_temp may be larger than the present
    // power.
    GV::power_besu = std::max(1.0f, Share(power, power_temp));
}

void TouchGather::CheckGauge() {
    const float f = block_fill_;
    // Crack stage by fifths of the gauge: 0.5 shows stage 2. A full gauge shows stage 4 first and
    // then goes on to the break.
    const int stage = f < 0.2f ? 0 : f < 0.4f ? 1 : f < 0.6f ? 2 : f < 0.8f ? 3 : 4;
    if (aFrontManager) aFrontManager->Check_Gum(stage);
    if (f < 1.0f) return;
    if (HANBANG) {
        // In drill mode every tap is a blow too, and taps can come closer
        // together than the crack's moment: the break still waiting lands
        // first, or the faster he taps the less he would dig.
        const bool waiting = eng::Timers().IsPending(this, "deep_gum");
        eng::Timers().Cancel(this, "deep_gum");
        // The earlier break empties the gauge this blow has just filled, but the timer set below
        // breaks this blow's block without looking at the gauge. Outside drill mode the waiting
        // break is replaced, so only the later one lands.
        if (waiting && GV::DRILL_MODE) BreakGround();
        if (aFrontManager) aFrontManager->Gum_big(deep);
        eng::Timers().Invoke(this, "deep_gum", kDeepGumDelay, [this] { deep_gum(); });
        return;
    }
    if (aFrontManager) aFrontManager->Check_Gum(0);
    BreakGround();
}

void TouchGather::deep_gum() {
    if (aFrontManager) aFrontManager->Check_Gum(0);
    BreakGround();
}

void TouchGather::BreakGround() {
    SetBlockEnergy();
    // Only one of the two moves the ground for a break. The GUL_MOVE step below is separate and
    // can follow either.
    if (GV::GROUND_MOVE) {
        if (aGameManager) aGameManager->Step_Start();
    } else if (aFrontManager) {
        aFrontManager->step_higher();
    }
    if (GV::GUL_MOVE && aGameManager) aGameManager->Step_StartGul();
}

// ---------------------------------------------------------------- floating texts

void TouchGather::EarnCoin() {
    GV::COIN += GV::TOTAL_EARN_KIM;
    if (aUIManager) aUIManager->SetCoin();
    ShowFloatingText("Earn_w", "+" + GV::GetGoldText(GV::TOTAL_EARN_KIM));
}

void TouchGather::AttackPower() {
    ShowFloatingText("Earn_r", "-" + GV::GetGoldText(GV::TOTAL_POWER_KIM));
}

void TouchGather::ShowFloatingText(const std::string& template_name, const std::string& text) {
    if (!kim_canvas_t) return;
    eng::Scene* s = node->scene();
    // A scene without a layout or this template simply shows no text; coins and damage are counted
    // elsewhere and do not depend on it.
    if (!s || !s->layout || !s->layout->HasTemplate(template_name)) return;
    // A shelved node is taken back only if FloatText::Renew accepts it. The position and text are
    // set afterwards, as Renew touches neither.
    eng::Node* n = eng::InstantiateShelved(template_name, *kim_canvas_t, FloatText::Renew);
    if (kim_earn_t) n->SetWorldPos(kim_earn_t->WorldPos());
    eng::Messages::Send(n, "SetText", text);
}

void TouchGather::PlayAnim(eng::Node* anim, const std::string& clip) {
    if (!anim) return;
    if (auto* a = anim->Get<eng::Animator>()) a->Play(clip);
}

// ---------------------------------------------------------------- miner control

void TouchGather::auto_touch_start() {
    // One tap each 0.2 s puts 2 or 3 taps into a 0.5 s TapCheck period, which gives the kok_2
    // swing. TouchHand's own checks still apply, so a tired miner does not tap.
    eng::Timers().InvokeRepeatingUnlessPending(this, "auto_touch", kAutoFirst, kAutoPeriod,
                                               [this] { TouchHand(); });
}

void TouchGather::auto_touch_stop() { eng::Timers().Cancel(this, "auto_touch"); }

void TouchGather::kim_stop() {
    if (akim_miner) akim_miner->idle();
    GV::KIM_STOP = true;
}

void TouchGather::kim_go() {
    // The flags stay up for another 0.1 s, so presses in that moment are still ignored by
    // HandleTouches.
    eng::Timers().InvokeUnlessPending(this, "kim_go", 0.1f, [] {
        GV::KIM_STOP = false;
        GV::POP_UP = false;
    });
}

// Ends a rest rather than starting one. Besides the timer, kim_up calls it, so returning to the
// surface wakes him early.
void TouchGather::tire() {
    TIRED = false;
    eng::Timers().Cancel(this, "tire");  // a rest ended early must not end the next one
    if (akim_main) akim_main->TiredFaceEnd();
    ShowRest(false);
}

void TouchGather::HideKim(bool tt) {
    // The flag says whether he is shown: "1" makes him visible, and an argument ParseFlag does not
    // know hides him.
    if (akim_miner) akim_miner->node->SetActive(tt);
}

void TouchGather::kim_skill() {
    if (akim_miner) akim_miner->skill();
    GV::KIM_STOP = true;
}
