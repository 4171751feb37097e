/*
 * Runs the upgrade popup, where five stats are raised for coins and three rates for rubies, by a
 * tap or by holding a button. Button messages go to Press and Release, and these, the repeat timer
 * and the direct step messages meet in RunStep, which hands over to CoinStep or RubyStep. Both
 * test, pay, change GameVar, refresh and end in Bought, which saves. The refresh is more than
 * display: it works out the prices the next coin step charges. PRESS is shared by all buttons and
 * puts off saving while one is held.
 */
#include "progress/upgrade_popup.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/stat_formulas.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

using GV = GameVar;
using Step = Pop_Upgrade::Step;

namespace {

// What a coin step works on, per stat.
struct StatInfo {
    // The first three point into GameVar, so writing through them changes the game's own values.
    BigInt* level;
    BigInt* base;
    // What the last step cost; for every stat but Earn the next price is built on it.
    BigInt* last_price;
    // A pointer to member, since the current price belongs to the popup object: it is read as
    // this->*st.price.
    BigInt Pop_Upgrade::*price;
    void (*total)();
    // How much a level adds to the base, worked out from the level at the time of the call.
    BigInt (*step)();
    // the row's texts, found once by FindRefs
    eng::Node* Pop_Upgrade::*lv_txt;
    eng::Node* Pop_Upgrade::*value_txt;
    eng::Node* Pop_Upgrade::*price_txt;
};

// How much of his health one earning tap takes, in whole per cent rounded
// up (a cost is never shown as nothing), 999 at most: past his health every
// earning tap tires him whatever the figure.
std::string TapCostPercent() {
    const BigInt cost = GetHP_somo_amount(GV::KIM_POWER_LV);
    const BigInt& hp = GV::TOTAL_HP_KIM;
    if (cost <= 0) return "0";
    if (hp <= 0) return "999";
    // Adding hp - 1 rounds the division up: a cost of 3 out of 200 gives (300 + 199) / 200 = 2.
    // The test above keeps a health of 0 out of the division.
    const BigInt pct = (cost * 100 + hp - 1) / hp;
    return pct > 999 ? "999" : pct.ToString();
}

// Meant for the steps in kStats. A ruby step would fall into the default and be handled as
// Restore.
StatInfo Stat(Step s) {
    switch (s) {
        case Step::Earn:
            return {&GV::KIM_EARN_LV, &GV::BASE_EARN_KIM, &GV::temp_upgrade_price_earn_kim,
                    &Pop_Upgrade::upgrade_price_earn_kim, &GV::calurate_earn_total_kim,
                    &Pop_Upgrade::earn_upgrade_kim, &Pop_Upgrade::kim_lv_txt, &Pop_Upgrade::kim_earn_txt,
                    &Pop_Upgrade::upgrade_price_earn_kim_txt};
        case Step::Power:
            return {&GV::KIM_POWER_LV, &GV::BASE_POWER_KIM, &GV::temp_upgrade_price_power_kim,
                    &Pop_Upgrade::upgrade_price_power_kim, &GV::calurate_power_total_kim,
                    &Pop_Upgrade::power_upgrade_kim, &Pop_Upgrade::kim_power_lv_txt,
                    &Pop_Upgrade::kim_power_txt,
                    &Pop_Upgrade::upgrade_price_power_kim_txt};
        case Step::Ox:
            return {&GV::KIM_OX_LV, &GV::BASE_OX_KIM, &GV::temp_upgrade_price_ox_kim,
                    &Pop_Upgrade::upgrade_price_ox_kim, &GV::calurate_ox_total_kim,
                    &Pop_Upgrade::ox_upgrade_kim, &Pop_Upgrade::kim_ox_lv_txt, &Pop_Upgrade::kim_ox_txt,
                    &Pop_Upgrade::upgrade_price_ox_kim_txt};
        case Step::Hp:
            return {&GV::KIM_HP_LV, &GV::BASE_HP_KIM, &GV::temp_upgrade_price_hp_kim,
                    &Pop_Upgrade::upgrade_price_hp_kim, &GV::calurate_hp_total_kim,
                    &Pop_Upgrade::hp_upgrade_kim, &Pop_Upgrade::kim_hp_lv_txt, &Pop_Upgrade::kim_hp_txt,
                    &Pop_Upgrade::upgrade_price_hp_kim_txt};
        default:
            return {&GV::KIM_RESTORE_LV, &GV::BASE_RESTORE_KIM, &GV::temp_upgrade_price_restore_kim,
                    &Pop_Upgrade::upgrade_price_restore_kim, &GV::calurate_restore_total_kim,
                    &Pop_Upgrade::restore_upgrade_kim, &Pop_Upgrade::kim_restore_lv_txt,
                    &Pop_Upgrade::kim_restore_txt,
                    &Pop_Upgrade::upgrade_price_restore_kim_txt};
    }
}

// Serves both as the message name of a step and as the name of its repeat timer, so Hold and
// Release must both take it from here to mean the same timer.
const char* StepName(Step s) {
    switch (s) {
        case Step::Earn: return "kim_earn_up";
        case Step::Power: return "kim_power_up";
        case Step::Ox: return "kim_ox_up";
        case Step::Hp: return "kim_hp_up";
        case Step::Restore: return "kim_restore_up";
        case Step::Ancient: return "ancient_rate_up";
        case Step::Drill: return "drill_gage_up";
        default: return "skill_gage_up";
    }
}

// The button names: "button_<key>_down" / "button_<key>_up".
const char* ButtonKey(Step s) {
    switch (s) {
        case Step::Earn: return "kim_earn";
        case Step::Power: return "kim_power";
        case Step::Ox: return "kim_ox";
        case Step::Hp: return "kim_hp";
        case Step::Restore: return "kim_restore";
        case Step::Ancient: return "ancient_rate";
        case Step::Drill: return "drill_gage";
        default: return "skill_gage";
    }
}

constexpr Step kAllSteps[] = {Step::Earn,    Step::Power,   Step::Ox,    Step::Hp,
                              Step::Restore, Step::Ancient, Step::Drill, Step::Skill};
// The steps paid in coins; refresh goes through these, while Attached registers the longer list
// above.
constexpr Step kStats[] = {Step::Earn, Step::Power, Step::Ox, Step::Hp, Step::Restore};


void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

void Play(const char* name) { HudServices::PlaySound(name); }

// The earn price follows the base: one factor per band of levels, the last
// one beyond.
BigInt EarnPrice() {
    const auto& u = Economy().upgrades;
    // With 100 levels to a band and three factors, level 99 is in band 0, level 250 in band 2, and
    // level 900 in band 9, which is held at index 2. The comparison is made before the conversion
    // to 64 bits, so a huge level cannot be cut down to a wrong index. The list of factors must
    // not be empty.
    const BigInt band = GV::KIM_EARN_LV / BigInt(u.earn_band_levels);
    const size_t last = u.earn_price_factors.size() - 1;
    const size_t i = band < int64_t(last) ? size_t(band.ToInt64()) : last;
    return GV::BASE_EARN_KIM * BigInt(u.earn_price_factors[i]);
}

// Earn has no case here, as its price comes from EarnPrice; the default serves Restore.
BigInt PriceIncrement(Step s) {
    switch (s) {
        case Step::Power: return GV::GetDawii_power_kim();
        case Step::Ox: return GV::GetDawii_ox_kim();
        case Step::Hp: return GV::GetDawii_hp_kim();
        default: return GV::GetDawii_restore_kim();
    }
}

std::string Taps(float per_tap) {
    const double taps = Pop_Upgrade::TapsToFill(per_tap);
    if (!std::isfinite(taps)) return "-";  // no number of taps fills it
    // The count comes from a float, whose largest finite value has 39 digits, so the buffer holds
    // it.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", taps);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void Pop_Upgrade::Attached() {
    auto op = [this](const std::string& name, std::function<void()> fn) {
        eng::Messages::Register(node, name, [fn](const std::string&) -> std::optional<std::string> {
            fn();
            return std::nullopt;
        });
    };
    // Each step gets three messages: for Earn these are "button_kim_earn_down",
    // "button_kim_earn_up" and "kim_earn_up". The last buys one step directly, without touching
    // PRESS.
    for (Step s : kAllSteps) {
        const std::string key = ButtonKey(s);
        op("button_" + key + "_down", [this, s] { Press(s); });
        op("button_" + key + "_up", [this, s] { Release(s); });
        op(StepName(s), [this, s] { RunStep(s); });
    }
    op("refresh", [this] { refresh(); });
}

void Pop_Upgrade::Created() { FindRefs(); }

void Pop_Upgrade::FindRefs() {
    // Searches again as long as grid_t is missing, so a call made before the grid exists does not
    // leave the texts null for good.
    if (found_ && grid_t) return;
    found_ = true;
    auto find = [this](const char* name) { return node->FindDescendant(name); };
    grid_t = find("grid_t");
    kim_lv_txt = find("kim_lv_txt");
    kim_earn_txt = find("kim_earn_txt");
    kim_power_lv_txt = find("kim_power_lv_txt");
    kim_power_txt = find("kim_power_txt");
    kim_ox_lv_txt = find("kim_ox_lv_txt");
    kim_ox_txt = find("kim_ox_txt");
    kim_hp_lv_txt = find("kim_hp_lv_txt");
    kim_hp_txt = find("kim_hp_txt");
    kim_restore_lv_txt = find("kim_restore_lv_txt");
    kim_restore_txt = find("kim_restore_txt");
    upgrade_price_earn_kim_txt = find("upgrade_price_earn_kim_txt");
    upgrade_price_power_kim_txt = find("upgrade_price_power_kim_txt");
    upgrade_price_ox_kim_txt = find("upgrade_price_ox_kim_txt");
    upgrade_price_hp_kim_txt = find("upgrade_price_hp_kim_txt");
    upgrade_price_restore_kim_txt = find("upgrade_price_restore_kim_txt");
    ancient_con_txt = find("ancient_con_txt");
    drill_con_txt = find("drill_con_txt");
    skill_con_txt = find("skill_con_txt");
    hp_tap_cost_txt = find("hp_tap_cost_txt");
}

void Pop_Upgrade::Shown() {
    FindRefs();
    SetLocks();
    refresh();
}

void Pop_Upgrade::Hidden() {
    // The popup can go away while a button is held, with no release to follow. Everything Press
    // began is ended here: the held steps are saved, and the waiting routine and the timers are
    // stopped, or the repeats would go on buying out of sight.
    PRESS = false;
    if (held_unsaved_) GV::Save();
    held_unsaved_ = false;
    eng::StopRoutine(corou);
    corou = eng::kNoRoutine;
    eng::Timers().CancelAll(this);
}

// A locked row's cover is shown over it and its buttons take no touch at
// all, so no edge of a button that peeks past the cover can be pressed.
void Pop_Upgrade::SetLocks() {
    if (!grid_t) return;
    const std::pair<const char*, bool> locks[] = {{"6", !GV::BISUK_3_DESTROY},
                                                  {"7", !GV::DRILL_AVAIL},
                                                  {"8", !GV::SKILL_AVAIL},
                                                  {"9", !GV::SKILL_AVAIL}};
    for (auto [row, locked] : locks) {
        eng::Node* cell = grid_t->Find(row);
        eng::Node* cover = cell ? cell->Find("lock_bg") : nullptr;
        if (!cover) continue;
        cover->SetActive(locked);
        // The cover itself is left out and keeps its own touch setting, as do children with no
        // press or release action.
        for (auto& c : cell->children())
            if (c.get() != cover && (!c->on_press.empty() || !c->on_release.empty())) c->touch = !locked;
    }
}

// ---------------------------------------------------------------- refresh

void Pop_Upgrade::refresh() {
    FindRefs();
    // Also stores the price of each coin stat, which CoinStep reads; skipping a stat here would
    // leave it charging an old price.
    for (Step s : kStats) RefreshStat(s);
    SetText(hp_tap_cost_txt, Tr("탭당 -{0}%", {TapCostPercent()}));
    char rate[64];  // room for the widest float
    std::snprintf(rate, sizeof rate, "%.1f", double(GV::ancient_rate));
    SetText(ancient_con_txt, Tr("별 뽑기에서 고대아이템 나올\n확률을 증가시킨다. (현재 {0}%)", {rate}));
    SetText(drill_con_txt, Tr("고대드릴의 게이지가 더빨리찬다\n{0}터치시 게이지풀", {Taps(GV::DRILL_PLUS_PER_TAP)}));
    SetText(skill_con_txt, Tr("번게스킬의 게이지가 더빨리찬다\n{0}터치시 게이지풀", {Taps(GV::SKILL_PLUS_PER_TAP)}));
    refreshed_ = true;
}

void Pop_Upgrade::RefreshStat(Step s) {
    const StatInfo st = Stat(s);
    // The row's title names what it raises; the value reads now, then after the next level.
    std::string value = Tr("지금 {0}\n→ {1}", {GV::GetGoldText(*st.base), GV::GetGoldText(*st.base + st.step())});
    if (s == Step::Power) value += Tr("\n체력소모 {0}", {GV::GetGoldText(GetHP_somo_amount(GV::KIM_POWER_LV))});
    // A reference to the popup's own price member, so the figure shown and the figure CoinStep
    // charges are the same value.
    BigInt& price = this->*st.price;
    // Earn is priced afresh from its base and level. The others add an increment to the last price
    // paid, so last_price must be up to date before this runs.
    price = s == Step::Earn ? EarnPrice() : *st.last_price + PriceIncrement(s);
    SetText(this->*st.lv_txt, "Lv." + st.level->ToString());
    SetText(this->*st.value_txt, value);
    SetText(this->*st.price_txt, GV::GetGoldText(price));
}

// ---------------------------------------------------------------- step sizes

BigInt Pop_Upgrade::earn_upgrade_kim() {
    const auto& u = Economy().upgrades;
    const BigInt& l = GV::KIM_EARN_LV;
    BigInt step(u.earn_step_plus);
    // Each quotient drops its own remainder: with a plus of 1 and divisors 10 and 100, level 250
    // gives 1 + 25 + 2 = 28.
    for (int64_t d : u.earn_step_divisors) step += l / BigInt(d);
    return step;
}
// The added 1 keeps the step from being 0 at low levels. With 10 levels per unit, levels 0 to 9
// give 1 and level 10 gives 2; oxygen, health and restore work the same way.
BigInt Pop_Upgrade::power_upgrade_kim() { return GV::KIM_POWER_LV / BigInt(Economy().upgrades.power_step_per) + 1; }
BigInt Pop_Upgrade::ox_upgrade_kim() { return GV::KIM_OX_LV / BigInt(Economy().upgrades.ox_step_per) + 1; }
BigInt Pop_Upgrade::hp_upgrade_kim() { return GV::KIM_HP_LV / BigInt(Economy().upgrades.hp_step_per) + 1; }
BigInt Pop_Upgrade::restore_upgrade_kim() {
    return GV::KIM_RESTORE_LV / BigInt(Economy().upgrades.restore_step_per) + 1;
}

// A full gauge is 1, so a gain of 0.03 per tap needs 33.3 taps, rounded to 33. The result is
// infinite when the gain is zero, negative or not a number, so callers must be ready for that.
double Pop_Upgrade::TapsToFill(float per_tap) {
    // A gauge that gains nothing (an edited or damaged value) never fills.
    if (!(per_tap > 0)) return HUGE_VAL;
    const float taps = 1.0f / per_tap;
    return std::nearbyint(double(taps));  // the default rounding mode: half to even
}

// ---------------------------------------------------------------- steps

void Pop_Upgrade::kim_earn_up() { RunStep(Step::Earn); }
void Pop_Upgrade::kim_power_up() { RunStep(Step::Power); }
void Pop_Upgrade::kim_ox_up() { RunStep(Step::Ox); }
void Pop_Upgrade::kim_hp_up() { RunStep(Step::Hp); }
void Pop_Upgrade::kim_restore_up() { RunStep(Step::Restore); }
void Pop_Upgrade::ancient_rate_up() { RunStep(Step::Ancient); }
void Pop_Upgrade::drill_gage_up() { RunStep(Step::Drill); }
void Pop_Upgrade::skill_gage_up() { RunStep(Step::Skill); }

void Pop_Upgrade::RunStep(Step s) {
    // A step that arrives before the popup was ever shown would otherwise
    // buy at the constructed price of 0.
    if (!refreshed_) refresh();
    // The two kinds of step differ in currency, limits and the way the price is found, so they
    // part here; all ways of buying pass through this method first.
    if (s == Step::Ancient || s == Step::Drill || s == Step::Skill) return RubyStep(s);
    CoinStep(s);
}

void Pop_Upgrade::CoinStep(Step s) {
    const auto& u = Economy().upgrades;
    // Power also raises the health each tap costs, so it is refused when the present cost plus the
    // margin exceeds total health. With a cost of 80 and a margin of 20, a total of 100 passes and
    // 99 does not.
    if (s == Step::Power && GetHP_somo_amount(GV::KIM_POWER_LV) + BigInt(u.power_health_margin) > GV::TOTAL_HP_KIM)
        return Warn("체력소모가 너무 큽니다. 체력안배를 하세요");
    if (s == Step::Ox && GV::KIM_OX_LV >= u.oxygen_max_level) return Warn(GV::Translate("업그레이드 한계입니다"));
    const StatInfo st = Stat(s);
    // The price worked out by the last refresh, copied so that the same amount is tested, taken
    // and kept as last_price.
    const BigInt price = this->*st.price;
    if (GV::COIN < price) return Warn(GV::Translate("코인이 부족합니다"));

    GV::COIN -= price;
    if (!PRESS) Play("present");  // a held button repeats silently
    *st.level += 1;
    *st.base += st.step();
    // Comes after the base has grown and before the messages below, so the gather code is told
    // once the new total stands.
    st.total();
    *st.last_price = price;
    if (s == Step::Ox) {
        Send("touch_gather", "SetUpgrade_OX_amount");
        // The recharge check is made only at depth 0.
        if (GV::cur_meter == 0) Send("touch_gather", "Check_ox_charge_in_upgrade");
    }
    if (s == Step::Hp) Send("touch_gather", "SetUpgrade_HP_amount");
    Send("ui_manager", "SetCoin");
    // Has to follow the change of last_price: it sets the price for the next step, which a held
    // button may take a moment later.
    refresh();
    Bought();
}

// For the ruby steps only; any step other than Ancient or Drill is read as Skill.
bool Pop_Upgrade::RubyAtLimit(Step s) const {
    const auto& u = Economy().upgrades;
    if (s == Step::Ancient) return GV::ancient_rate >= u.ancient_max;
    const float per_tap = s == Step::Drill ? GV::DRILL_PLUS_PER_TAP : GV::SKILL_PLUS_PER_TAP;
    // The comparison is strict: with a minimum of 20 taps, a gauge at exactly 20 can still be
    // raised, and one at 17 cannot. A gauge that gains nothing counts as infinite taps, so it is
    // not at its limit and a step can start it.
    return TapsToFill(per_tap) < double(u.gauge_min_taps);
}

void Pop_Upgrade::RubyStep(Step s) {
    // The limit is tested before the rubies, so a rate at its end says so even to a player who has
    // none.
    if (RubyAtLimit(s)) return Warn(GV::Translate("업그레이드 한계입니다"));
    const auto& u = Economy().upgrades;
    if (GV::GOLD < BigInt(u.ruby_price)) return Warn(GV::Translate("루비가 부족합니다"));
    GV::GOLD -= BigInt(u.ruby_price);
    // Plays on held repeats too, unlike the coin steps.
    Play("present");
    if (s == Step::Ancient) GV::ancient_rate += u.ancient_step;
    else if (s == Step::Drill) GV::DRILL_PLUS_PER_TAP += u.gauge_step;
    else GV::SKILL_PLUS_PER_TAP += u.gauge_step;
    Send("ui_manager", "SetGold");
    refresh();
    Bought();
}

// Each step is saved as it is bought; the repeats of a held button, many a
// second, are saved once, when it is let go.
void Pop_Upgrade::Bought() {
    // Must come after the step's changes to GameVar, or the save would miss them. When no button
    // is held the mark is cleared, as this save also covers the steps held before it.
    held_unsaved_ = PRESS;
    if (!PRESS) GV::Save();
}

// Kind and text travel in one argument, with a comma after the kind; 2 is the kind the store uses
// for refusals.
void Pop_Upgrade::Warn(const std::string& text) { Send("ui_manager", "ShowMessage", "2," + text); }

void Pop_Upgrade::Send(const std::string& target, const std::string& op, const std::string& arg) const {
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, target, op, arg);
    else eng::Messages::Send(target, op, arg);
}

// ---------------------------------------------------------------- hold to repeat

Pop_Upgrade::HoldTiming Pop_Upgrade::TimingOf(Step s) {
    switch (s) {
        // The three numbers are seconds: the wait before repeating starts, the delay to the first
        // repeat, and the gap between repeats. Held from 0, Earn first buys at about 0.45 and then
        // every 0.04, some 25 times a second.
        case Step::Earn: return {"time_check_1", 0.4f, 0.05f, 0.04f};
        case Step::Power: return {"time_check_10", 0.4f, 0.05f, 0.04f};
        case Step::Ox: return {"time_check_2", 0.4f, 0.05f, 0.04f};
        case Step::Hp: return {"time_check_3", 0.4f, 0.05f, 0.04f};
        case Step::Restore: return {"time_check_4", 0.4f, 0.05f, 0.04f};
        case Step::Ancient: return {"time_check_7", 0.4f, 0.05f, 0.05f};
        case Step::Drill: return {"time_check_5", 0.5f, 0.05f, 0.05f};
        default: return {"time_check_6", 0.5f, 0.05f, 0.05f};
    }
}

void Pop_Upgrade::Press(Step s) {
    // Pressing buys nothing yet: a short tap is bought in Release, a long one by the timer that
    // Hold starts.
    PRESS = true;
    eng::StopRoutine(corou);  // a routine left behind would start repeating on its own
    corou = eng::StartRoutine(this, Hold(s));
}

eng::Routine Pop_Upgrade::Hold(Step s) {
    const HoldTiming t = TimingOf(s);
    co_await eng::WaitSeconds{t.initial};
    // The button may have been let go during the wait, so PRESS is read again; the pending test
    // keeps a second timer of the same name from doubling the speed.
    if (PRESS && !eng::Timers().IsPending(this, StepName(s)))
        eng::Timers().InvokeRepeating(this, StepName(s), t.first, t.interval, [this, s] { RunStep(s); });
}

void Pop_Upgrade::Release(Step s) {
    // Cleared before the step, so that this last step plays its sound and is saved at once. It
    // also means that a hold buys one more step when it ends. If that step succeeds, Bought has
    // cleared held_unsaved_ and the save below is skipped.
    PRESS = false;
    RunStep(s);
    if (held_unsaved_) GV::Save();  // the last step was refused: the held ones still count
    held_unsaved_ = false;
    // Both have to be stopped: the routine may still be waiting to start the timer, or the timer
    // may already be repeating.
    eng::StopRoutine(corou);
    corou = eng::kNoRoutine;
    eng::Timers().Cancel(this, StepName(s));
}

// the named press and release operations
#define UPGRADE_BUTTON(key, step)                                  \
    void Pop_Upgrade::button_##key##_down() { Press(Step::step); } \
    void Pop_Upgrade::button_##key##_up() { Release(Step::step); }
// The first line defines button_kim_earn_down and button_kim_earn_up, which do the same as the
// messages of those names. The key must match ButtonKey for the two to stay alike.
UPGRADE_BUTTON(kim_earn, Earn)
UPGRADE_BUTTON(kim_power, Power)
UPGRADE_BUTTON(kim_ox, Ox)
UPGRADE_BUTTON(kim_hp, Hp)
UPGRADE_BUTTON(kim_restore, Restore)
UPGRADE_BUTTON(ancient_rate, Ancient)
UPGRADE_BUTTON(drill_gage, Drill)
UPGRADE_BUTTON(skill_gage, Skill)
#undef UPGRADE_BUTTON

// ---------------------------------------------------------------- contents

void UpgradeContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("Pop_Upgrade");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // The grid is built before the popup code is added, so that the code finds its rows when it
    // starts. Each is added only when missing, so running this again changes nothing.
    if (!pop->FindDescendant("grid_t") && scene->layout && scene->layout->HasTemplate("upgrade_grid"))
        scene->layout->Instantiate("upgrade_grid", *parent);
    if (!pop->Get<Pop_Upgrade>()) pop->Add<Pop_Upgrade>();
}
