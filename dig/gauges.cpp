// The drill and lightning gauges: each tap underground fills them a little;
// a full gauge fires its timed mode, which drains the gauge every 0.1 s and
// pauses while a popup is open. The two modes never run together.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "dig/front_scene.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scheduler.h"

namespace {

using GV = GameVar;


void PlaySound(const std::string& name) {
    HudServices::PlaySound(name);
}

}  // namespace

// ---------------------------------------------------------------- drill and lightning

void TouchGather::RegisterGaugeOperations() {
    auto op = [this](const char* name, void (TouchGather::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("SetDrillFillGage", &TouchGather::SetDrillFillGage);
    op("decreseDrillFill", &TouchGather::decreseDrillFill);
    op("SetSkillFillGage", &TouchGather::SetSkillFillGage);
    op("decreseSkillFill", &TouchGather::decreseSkillFill);
    // The fills as they are; with a number, set first (kept within 0..1).
    // Anything else sets nothing, and the answer shows the fill unchanged.
    auto fill = [this](const char* name, void (TouchGather::*set)(float), float (TouchGather::*get)() const) {
        eng::Messages::Register(node, name, [this, set, get](const std::string& a) -> std::optional<std::string> {
            if (!a.empty()) {
                char* end = nullptr;
                const float f = std::strtof(a.c_str(), &end);
                // The whole argument must be a number: "0.5" is set, "0.5x" is not. f == f is
                // false only for NaN, which the clamp in the setter would not catch.
                if (end != a.c_str() && *end == '\0' && f == f) (this->*set)(f);
            }
            return std::to_string((this->*get)());
        });
    };
    fill("drill_fill", &TouchGather::set_drill_fill, &TouchGather::drill_fill);
    fill("skill_fill", &TouchGather::set_skill_fill, &TouchGather::skill_fill);
}

// Keeps the stored fill within 0..1 and the picture in step with it. The tests for a full or empty
// gauge rely on this clamp, so change the fill through here.
void TouchGather::set_drill_fill(float f) {
    drill_fill_ = std::clamp(f, 0.0f, 1.0f);
    if (drillfill_image) drillfill_image->fill = drill_fill_;
}

void TouchGather::set_skill_fill(float f) {
    skill_fill_ = std::clamp(f, 0.0f, 1.0f);
    if (skillfill_image) skillfill_image->fill = skill_fill_;
}

void TouchGather::SetDrillFillGage() {
    // Refusing while SKILL_MODE is on, as SetSkillFillGage refuses while DRILL_MODE is on, is what
    // keeps the two modes apart.
    if (GV::POP_UP || GV::SKILL_MODE) return;
    if (GV::WHICH == 1 || GV::WHICH == 2) return;
    set_drill_fill(drill_fill_ + GV::DRILL_PLUS_PER_TAP);
    if (drill_fill_ < 1.0f) return;
    FireDrill();
}

void TouchGather::FireDrill() {
    // While this is set DecreaseOx takes no oxygen, EarningTap takes no health and TouchHand turns
    // each tap it accepts into a blow. It comes before the power total, so that the total is
    // formed with the mode already on.
    GV::DRILL_MODE = true;
    GV::DRILL_AMONG_FIRST_10_POWER = false;
    GV::calurate_power_total_kim();
    set_drill_fill(1.0f);
    if (aUIManager) HudServices::Send(node, "drill_icon_touch");
    if (aFrontManager) aFrontManager->Gul_Change();
    if (GV::drill_index > 12) SetDrillParentX(35.0f);
    // The delay equals the period, so the gauge stays full for one period before the first drain.
    eng::Timers().InvokeRepeatingUnlessPending(this, "decreseDrillFill", Economy().gauges.drain_every_seconds,
                                               Economy().gauges.drain_every_seconds,
                                               [this] { decreseDrillFill(); });
}

void TouchGather::decreseDrillFill() {
    if (GV::POP_UP) return;
    set_drill_fill(drill_fill_ - Economy().gauges.drill_drain);
    // The clamp stops at exactly 0, so the mode ends even when the drain does not divide the gauge
    // evenly: 0.02 left minus 0.05 gives 0.
    if (drill_fill_ > 0.0f) return;
    EndDrill();
}

void TouchGather::EndDrill() {
    SetDrillParentX(-12.0f);
    GV::DRILL_MODE = false;
    GV::calurate_power_total_kim();
    GV::DRILL_10_EQUIP = false;
    set_drill_fill(0.0f);
    if (aFrontManager) aFrontManager->Gul_Change();
    if (aUIManager) HudServices::Send(node, "undrill_icon_touch");
    // Without this the repeating drain would find the gauge empty on each later tick and run the
    // whole ending again.
    eng::Timers().Cancel(this, "decreseDrillFill");
}

// Shifts the parent of the drill animation, not the animated node itself. FireDrill uses 35 for a
// drill_index above 12, and EndDrill puts back -12 for all drills.
void TouchGather::SetDrillParentX(float x) {
    if (drill_ani && drill_ani->parent()) drill_ani->parent()->pos.x = x;
}

void TouchGather::SetSkillFillGage() {
    if (GV::POP_UP || GV::DRILL_MODE) return;
    // TouchHand checks the depth too, but this method can also be called by name, so it makes its
    // own check that the miner is underground.
    if (GV::WHICH == 1 || GV::WHICH == 2 || GV::cur_meter == 0) return;
    if (!GV::SKILL_SHOW_ON) return;
    set_skill_fill(skill_fill_ + GV::SKILL_PLUS_PER_TAP);
    if (skill_fill_ < 1.0f) return;
    FireSkill();
}

void TouchGather::FireSkill() {
    if (akim_miner) akim_miner->kok_1();
    if (ThunNotice) ThunNotice->SetActive(true);
    PlaySound("thun_gather");
    GV::SKILL_MODE = true;
    GV::SKILL_AMONG_FIRST_10_POWER = false;
    GV::calurate_power_total_kim();
    set_skill_fill(1.0f);
    // Also sets KIM_STOP, so HandleTouches passes on no new presses and TapCheck does not replace
    // the skill animation with a swing or idle.
    kim_skill();
    eng::Timers().InvokeRepeatingUnlessPending(this, "decreseSkillFill", Economy().gauges.drain_every_seconds,
                                               Economy().gauges.drain_every_seconds,
                                               [this] { decreseSkillFill(); });
}

void TouchGather::decreseSkillFill() {
    if (GV::POP_UP) return;
    set_skill_fill(skill_fill_ - Economy().gauges.lightning_drain);
    if (skill_fill_ > 0.0f) return;
    EndSkill();
}

// Mirrors EndDrill: the flag goes down before the power total is formed again, and the drain timer
// is cancelled so the ending runs once.
void TouchGather::EndSkill() {
    if (ThunNotice) ThunNotice->SetActive(false);
    GV::SKILL_MODE = false;
    GV::calurate_power_total_kim();
    set_skill_fill(0.0f);
    eng::Timers().Cancel(this, "decreseSkillFill");
}
