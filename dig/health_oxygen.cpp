// The miner's health and oxygen: health comes back while he rests, oxygen
// drains underground with the depth, warns when low, ends the dive when gone,
// and fills again at the surface.
#include <algorithm>
#include <string>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/gauge_fill.h"
#include "core/hud_services.h"
#include "core/protected_prefs.h"
#include "core/stat_formulas.h"
#include "core/translate.h"
#include "dig/front_scene.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace {

using GV = GameVar;

constexpr float kWarnTick = 0.01f;
constexpr float kChargeTick = 0.01f;
constexpr float kChargeStep = 0.01f;
const eng::Color kOxColor{0, 113, 255, 255};

// The health gauge's look while he rests.
constexpr const char* kRestFill = "hud/gauge_hp_rest_fill";
constexpr const char* kRestIcon = "hud/icon_hp_rest";

// The first rests of a player's life say why he stopped. A plain store entry,
// like "first_ox": a hint, not progress, so it carries no integrity hash.
constexpr const char* kRestToldKey = "rest_told";
constexpr int kRestToldTimes = 3;
constexpr const char* kRestMessage = "힘들어서 잠깐 쉽니다!\n천천히 두드리거나 체력을 올려보세요";

// Plain digits while both fit the gauge at a readable size; past that both in
// the amounts' short form, so a late game's health still reads whole. Written
// into the gauge's own text, whose buffer the many refreshes a second reuse.
void ShowResource(eng::Node* n, const BigInt& v, const BigInt& t) {
    if (!n) return;
    constexpr size_t kLongestPlain = 10;
    const std::string a = v.ToString(), b = t.ToString();
    if (std::max(a.size(), b.size()) <= kLongestPlain)
        n->text.assign(a).append(1, '/').append(b);
    else
        n->text.assign(GameVar::GetGoldText(v)).append(1, '/').append(GameVar::GetGoldText(t));
}

}  // namespace

// ---------------------------------------------------------------- health

BigInt TouchGather::GetHP_somo_amount() const { return ::GetHP_somo_amount(GV::KIM_POWER_LV); }

void TouchGather::SetHpFill(float f) {
    hp_fill_ = std::clamp(f, 0.0f, 1.0f);
    if (health_cooldownImg) health_cooldownImg->fill = hp_fill_;
}

void TouchGather::ShowHp() {
    SetHpFill(GaugeFill(GV::current_hp, GV::TOTAL_HP_KIM));
    ShowResource(hp_energy_txt, GV::current_hp, GV::TOTAL_HP_KIM);
}

void TouchGather::StartInvokeHealthPlus() {
    eng::Timers().InvokeRepeatingUnlessPending(this, "IncreaseHealth", Economy().dig.recovery_every_seconds,
                                               Economy().dig.recovery_every_seconds,
                                               [this] { IncreaseHealth(); });
}

void TouchGather::IncreaseHealth() {
    if (GV::current_hp >= GV::TOTAL_HP_KIM) {
        GV::current_hp = GV::TOTAL_HP_KIM;
        ShowHp();
        eng::Timers().Cancel(this, "IncreaseHealth");
        return;
    }
    GV::current_hp += GV::TOTAL_RESTORE_KIM;
    ShowHp();
}

void TouchGather::SetUpgrade_HP_amount() {
    ShowHp();
    StartInvokeHealthPlus();
}

void TouchGather::ShowRest(bool on) {
    if (health_cooldownImg) health_cooldownImg->sprite = on ? kRestFill : hp_fill_sprite_;
    if (health_gauge_icon) health_gauge_icon->sprite = on ? kRestIcon : hp_icon_sprite_;
    if (hp_rest_tag) hp_rest_tag->SetActive(on);
}

// Counted here too, so a store that takes no writes still hears it only thrice a run.
void TouchGather::ExplainRest() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (rest_told_ < 0) rest_told_ = std::max(0, store ? store->GetInt(kRestToldKey, 0) : 0);  // odd: never told
    if (rest_told_ >= kRestToldTimes) return;
    if (aUIManager) aUIManager->ShowMessageMute(kRestMessage);
    ++rest_told_;
    if (store && store->Writable()) store->SetInt(kRestToldKey, rest_told_);
}

// ---------------------------------------------------------------- oxygen

void TouchGather::SetOxFill(float f) {
    ox_fill_ = std::clamp(f, 0.0f, 1.0f);
    if (ox_cooldownImg) ox_cooldownImg->fill = ox_fill_;
}

void TouchGather::ShowOx() {
    ShowResource(ox_energy_txt, GV::current_ox, GV::TOTAL_OX_KIM);
    SetOxFill(GaugeFill(GV::current_ox, GV::TOTAL_OX_KIM));
}

void TouchGather::Init_ox() {
    GV::current_ox = GV::TOTAL_OX_KIM;
    SetOxFill(1.0f);
    ShowResource(ox_energy_txt, GV::current_ox, GV::TOTAL_OX_KIM);
}

void TouchGather::SetUpgrade_OX_amount() { ShowOx(); }

void TouchGather::StartInvokeOxMinus() {
    eng::Timers().InvokeRepeatingUnlessPending(this, "DecreaseOx", Economy().dig.oxygen_every_seconds,
                                               Economy().dig.oxygen_every_seconds,
                                               [this] { DecreaseOx(); });
}

void TouchGather::DecreaseOx() {
    if (GV::cur_meter == 0) return;
    if (GV::POP_UP || GV::READY_TIME || GV::DRILL_MODE || GV::SKILL_MODE) return;
    if (ox_fill_ <= 0.0f) {  // ran out on the previous tick
        OxRunOut();
        return;
    }
    GV::current_ox -= get_ox_somo();
    ShowOx();
    if (ox_fill_ <= 0.3f) StartOxWarning();
}

void TouchGather::OxRunOut() {
    kim_stop();
    kim_up("0");
    if (akim_main) akim_main->ChangeMan();
    if (!GV::A) {
        GV::A = true;
        GV::B = false;
    }
}

BigInt TouchGather::get_ox_somo() {
    const auto& d = Economy().dig;
    BigInt somo = BigInt(1) + GV::cur_meter / BigInt(d.oxygen_per_meters);
    if (somo >= d.oxygen_max) somo = BigInt(d.oxygen_max);
    GV::current_ox_somo = somo;
    // Ten times a second, mostly the same: formed again only when the value or
    // the language changed, or the node was given another text meanwhile.
    auto& shown = somo_shown_;
    if (deep_ox_somo_txt &&
        (somo != shown.somo || GV::lan != shown.lan || deep_ox_somo_txt->text != shown.text)) {
        shown.somo = somo;
        shown.lan = GV::lan;
        shown.text = Tr("산소소모 {0}", {somo.ToString()});
        deep_ox_somo_txt->text = shown.text;
    }
    if (!GV::FIRST_NOTICE_OX_SOMO && somo >= 2) {
        GV::READY_TIME = true;
        kim_stop();
        GV::POP_UP = true;
        if (aUIManager) aUIManager->ConVer("first_notice_ox_somo_1");
    }
    return somo;
}

void TouchGather::StartOxWarning() {
    eng::Timers().InvokeRepeatingUnlessPending(this, "ox_warning", kWarnTick, kWarnTick,
                                               [this] { OxWarningTick(); });
}

void TouchGather::OxWarningTick() {
    _color.r = static_cast<uint8_t>(_color.r + 5);
    _color.b = static_cast<uint8_t>(_color.b - 5);
    if (ox_cooldownImg) ox_cooldownImg->color = _color;
}

void TouchGather::StopOxWarning() { eng::Timers().Cancel(this, "ox_warning"); }

void TouchGather::kim_up(const std::string& a) {
    if (GV::cur_meter == 0) return;
    if (a == "1") {
        if (GV::POP_UP || GV::KIM_STOP) return;
        HudServices::PlaySound("button");
    }
    // A one-hit break still waiting to land belongs to the dive just left;
    // landing after the reset it would put the miner 1 m deep at the surface.
    eng::Timers().Cancel(this, "deep_gum");
    if (aFrontManager) aFrontManager->SetTopPosition();
    tire();
    StopOxWarning();
    if (ox_cooldownImg) ox_cooldownImg->color = kOxColor;
    Check_ox_charge();
    GV::calurate_power_total_kim();
}

void TouchGather::Check_ox_charge() {
    if (ox_fill_ >= 1.0f || eng::Timers().IsPending(this, "ox_charge")) return;
    ShowResource(ox_energy_txt, BigInt(0), GV::TOTAL_OX_KIM);
    eng::Timers().InvokeRepeating(this, "ox_charge", kChargeTick, kChargeTick,
                                  [this] { OxChargeTick(false); });
}

void TouchGather::Check_ox_charge_in_upgrade() {
    if (ox_fill_ >= 1.0f || eng::Timers().IsPending(this, "ox_charge_upgrade")) return;
    ShowResource(ox_energy_txt, BigInt(0), GV::TOTAL_OX_KIM);
    eng::Timers().InvokeRepeating(this, "ox_charge_upgrade", kChargeTick, kChargeTick,
                                  [this] { OxChargeTick(true); });
}

void TouchGather::OxChargeTick(bool quiet) {
    if (GV::cur_meter > 0) return;  // waits until the miner is at the surface
    SetOxFill(ox_fill_ + kChargeStep);
    if (ox_fill_ < 1.0f) return;
    eng::Timers().Cancel(this, quiet ? "ox_charge_upgrade" : "ox_charge");
    if (quiet || !GV::A || GV::B) {
        Init_ox();
        if (!quiet) kim_go();
        StartInvokeOxMinus();
        return;
    }
    // the first run-out of the player's life: explain why
    GV::B = true;
    GV::POP_UP = true;
    Init_ox();
    kim_stop();
    if (aUIManager) aUIManager->ConVer("why_ox_up_1");
}

void TouchGather::Why_Ox_Con_End() {
    if (eng::PrefStore* store = ProtectedPrefs::Store()) store->SetInt("first_ox", 1);
    // Back from the first run-out with coins to spend: point at the upgrades.
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, "ui_manager", "PointAtUpgrade");
    GV::KIM_STOP = false;
    GV::POP_UP = false;
    kim_go();
    StartInvokeOxMinus();
}
