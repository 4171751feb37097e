// The HUD's button bars, star gauge, free-draw countdown, next-goal line,
// blinking unlocks, unlock notices, alarms, automatic rubies and the family
// touches.
#include <algorithm>

#include "core/game_var.h"
#include "core/saturating.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "shell/hud_text.h"
#include "shell/ui_manager.h"
#include "shell/ui_manager_internal.h"
#include "shell/ui_manager_parts.h"

// --- button bars

void UIManager::SetButtons() {
    // Every visibility here is derived afresh from GameVar, so the call can be repeated at will
    // and undoes a temporary show or hide, such as the one a blink leaves behind. Nodes missing
    // from the scene are skipped by ShowNode.
    HudPart& h = *hud_;
    const bool auto_on = GameVar::AUTO_KOK || GameVar::AUTO_KOK_BUY;
    ShowNode(h.TopBarNode("egg"), GameVar::BISUK_1_DESTROY);
    ShowNode(h.TopBarNode("egg_txt"), GameVar::BISUK_1_DESTROY);
    ShowNode(h.TopBarNode("arti_on"), GameVar::BISUK_2_DESTROY);
    ShowNode(h.StarGage, GameVar::BISUK_3_DESTROY);
    ShowNode(h.TopBarNode("drill_gage"), GameVar::DRILL_AVAIL);
    ShowNode(h.TopBarNode("skill_gage"), GameVar::SKILL_AVAIL);
    ShowNode(h.TopBarNode("skill_on"), GameVar::SKILL_AVAIL);
    ShowNode(h.TopBarNode("auto"), auto_on);
    ShowNode(h.TopBarNode("auto_txt"), auto_on);
}

void UIManager::Set_sangdan_btn_ground(bool on) { ShowNode(hud_->sangdan_btn_t, on); }
void UIManager::Set_hadan_btn_ground(bool on) { ShowNode(hud_->hadan_btn_t, on); }
void UIManager::SetHide_SetChubok_Alarm(bool on) { ShowNode(hud_->chukbok_alarm_txt, on); }

// Despite the name, true shows the gauge and false hides it. Before BISUK_3_DESTROY is set the
// call does nothing, so a caller restoring the bars cannot reveal a gauge that is still locked.
void UIManager::hideStarGage(bool on) {
    if (GameVar::BISUK_3_DESTROY) ShowNode(hud_->StarGage, on);
}

void UIManager::Show_Mission_Fill() { ShowNode(hud_->mission_fill_obj, true); }
void UIManager::Hide_Mission_Fill() { ShowNode(hud_->mission_fill_obj, false); }

// The parts manager is reached by its tag at each call (see jangchak and the
// equipment close-up), so there is no link to refresh; kept for its callers.
void UIManager::Set_BupumManager() {}

// --- star gauge

void UIManager::Kok_icon_setting(int plus) {
    HudPart& h = *hud_;
    // Zero or a negative number adds nothing and only redraws the gauge from the current count.
    if (plus > 0) GameVar::STAR = SaturatingAdd(GameVar::STAR, plus);
    SetStar();  // the top bar's counter shows what the gauge shows, as a star arrives
    if (h.kok_icon_txt) h.kok_icon_txt->text = std::to_string(GameVar::STAR);
    if (GameVar::STAR >= h.star_full_num) {
        if (h.kok_cooldownImg) h.kok_cooldownImg->fill = 1.0f;
        // The pending pulse doubles as the mark that fullness was already announced: further stars
        // on a full gauge play no second sound and show no second warning. Dropping below the
        // threshold cancels the pulse and so rearms the announcement.
        if (!eng::Timers().IsPending(this, "full_alarm")) {
            hud::PlaySound("gang_up");
            ShowWarn("별을 사용하세요");
            eng::Timers().InvokeRepeating(this, "full_alarm", 0.02f, 0.01f, [this] { full_alarm(); });
        }
        // Until the dialogue has been read to its end, every full refresh opens it again.
        if (!GameVar::FIRST_STAR_FULL) {
            hud::StopMiner(node);
            GameVar::POP_UP = true;
            ConVer("first_star_full_1");
        }
        return;
    }
    // Both sides are cast because an integer division would give 0 for every partly filled gauge.
    // With a threshold of 50, 20 stars fill 0.4 of it.
    if (h.kok_cooldownImg) h.kok_cooldownImg->fill = float(GameVar::STAR) / float(h.star_full_num);
    // The pulse has to stop before the background is painted black, or its next tick would colour
    // it again. f_color_rg and DI keep their values, so the next pulse resumes from the shade
    // where this one stopped.
    eng::Timers().Cancel(this, "full_alarm");
    if (h.kok_bg) h.kok_bg->color = {0, 0, 0, 255};
}

// Red and green rise together by 5 a tick, turn at 250 and at 5.
void UIManager::full_alarm() {
    // From 0 the value climbs 5, 10 and so on to 250; the next tick sets DI and gives 245, and
    // after 5 it climbs to 10 again. The direction is settled before the step, which keeps the
    // value between 5 and 250 once started.
    HudPart& h = *hud_;
    if (h.f_color_rg >= 250) h.DI = true;
    if (h.f_color_rg <= 5) h.DI = false;
    h.f_color_rg += h.DI ? -5 : 5;
    const auto c = uint8_t(std::clamp(h.f_color_rg, 0, 255));
    if (h.kok_bg) h.kok_bg->color = {c, c, 0, 255};
}

void UIManager::kok_icon_bolloc() {
    if (eng::Node* ani = hud_->kok_icon_ani) ani->anim_params["embossing_once"] = 1;
}

// --- free lucky-draw countdown

void UIManager::SetFreeGacha() {
    HudPart& h = *hud_;
    if (GameVar::FREE_GACHA_ENABLE) {
        GameVar::free_gacha_time = h.gacha_base_time;
        if (h.gacha_time_txt) h.gacha_time_txt->text = "뽑기";
        if (h.gacha) h.gacha->color = h.color_full;
        return;
    }
    if (h.gacha) h.gacha->color = h.color_half;
    // A running countdown refreshes the text itself, so a repeated call leaves it alone; starting
    // over would push back its next tick.
    if (eng::Timers().IsPending(this, "StartFreeGachaTime")) return;
    // For 125 seconds left this gives min 2 and sec 5.
    h.min = GameVar::free_gacha_time / 60;
    h.sec = GameVar::free_gacha_time % 60;
    if (h.gacha_time_txt) h.gacha_time_txt->text = CountdownText(GameVar::free_gacha_time);
    eng::Timers().InvokeRepeating(this, "StartFreeGachaTime", 1.0f, 1.0f, [this] { StartFreeGachaTime(); });
}

void UIManager::StartFreeGachaTime() {
    HudPart& h = *hud_;
    // At 0 or below the countdown is over whatever the number; stepping a
    // value that low down once more could only wrap.
    if (GameVar::free_gacha_time > 0) GameVar::free_gacha_time -= 1;
    // The tick that goes from 1 to 0 already ends the countdown, so 0 is never displayed. The time
    // is reloaded here for the next round, which starts when SetFreeGacha runs with
    // FREE_GACHA_ENABLE cleared.
    if (GameVar::free_gacha_time <= 0) {
        GameVar::free_gacha_time = h.gacha_base_time;
        GameVar::FREE_GACHA_ENABLE = true;
        if (h.gacha_time_txt) h.gacha_time_txt->text = "뽑기";
        if (h.gacha) h.gacha->color = h.color_full;
        eng::Timers().Cancel(this, "StartFreeGachaTime");
        return;
    }
    h.min = GameVar::free_gacha_time / 60;
    h.sec = GameVar::free_gacha_time % 60;
    if (h.gacha_time_txt) h.gacha_time_txt->text = CountdownText(GameVar::free_gacha_time);
}

// --- next-goal line

void UIManager::SetChubok_Alarm() {
    // With no goal to name, the line is hidden and keeps its old text, which the next goal
    // overwrites.
    eng::Node* line = hud_->chukbok_alarm_txt;
    if (!line) return;
    const auto text = NextGoalText();
    line->SetActive(text.has_value());
    if (text) line->text = *text;
}

// --- blinking unlocks

namespace {

// Shown, hidden, three times 0.2 s apart; at 1.2 s the flags decide.
eng::Routine Glitter(UIManager* ui, eng::Node* target) {
    for (int i = 0; i < 3; ++i) {
        ShowNode(target, true);
        co_await eng::WaitSeconds{0.2f};
        ShowNode(target, false);
        co_await eng::WaitSeconds{0.2f};
    }
    // The loop ends with the target hidden, so this is what brings it back. A target whose flag is
    // not set stays hidden after its blink.
    ui->SetButtons();
}

}  // namespace

// Each target has its own slot, so different ones can blink together, while a repeated call stops
// the earlier routine first and two never toggle the same node against each other. The target is
// looked up at the call, not when the routine resumes.
#define HUD_GLITTER(Name, Slot, Target)                                            \
    void UIManager::Name() {                                                       \
        eng::StopRoutine(hud_->glitter[Slot]);                                     \
        hud_->glitter[Slot] = eng::StartRoutine(this, Glitter(this, (Target)));    \
    }
HUD_GLITTER(SetGllitering_Egg, 0, hud_->TopBarNode("egg"))
HUD_GLITTER(SetGllitering_Arti, 1, hud_->TopBarNode("arti_on"))
HUD_GLITTER(SetGllitering_Star, 2, hud_->StarGage)
HUD_GLITTER(SetGllitering_DrilGage, 3, hud_->TopBarNode("drill_gage"))
HUD_GLITTER(SetGllitering_SkillGage, 4, hud_->TopBarNode("skill_gage"))
#undef HUD_GLITTER

// --- unlock notices

void UIManager::Birth_DrillGage() {
    // The blink is over after 1.2 s, well before the dialogue opens at 3 s. DRILL_AVAIL is not set
    // here: it must be true by the end of the blink for the gauge to stay visible. Calling again
    // within the 3 s does not queue a second dialogue.
    GameVar::READY_TIME = true;
    hud::StopMiner(node);
    ShowMessage(1, "이제 고대드릴이 작동합니다");
    SetGllitering_DrilGage();
    eng::Timers().InvokeUnlessPending(this, "drill_avail_1", 3.0f, [this] { ConVer("drill_avail_1"); });
}

void UIManager::Birth_SkillGage() {
    // Same sequence as Birth_DrillGage, with SKILL_AVAIL deciding whether the gauge remains after
    // the blink.
    GameVar::READY_TIME = true;
    hud::StopMiner(node);
    ShowMessage(1, "이제 번개스킬이 작동합니다");
    SetGllitering_SkillGage();
    eng::Timers().InvokeUnlessPending(this, "skill_avail_1", 3.0f, [this] { ConVer("skill_avail_1"); });
}

void UIManager::drill_icon_touch() { hud::Send(node, "BupumDrillManager", "Equip"); }
void UIManager::undrill_icon_touch() { hud::Send(node, "BupumDrillManager", "UnEquip"); }

void UIManager::ArtiShow() {
    hud::PlaySound("button");
    // The flag is flipped first because both the label and the warning below describe the new
    // state.
    GameVar::ARTIFACT_SHOW_ON = !GameVar::ARTIFACT_SHOW_ON;
    hud::WriteOnOff(hud_->arti_show_txt, GameVar::ARTIFACT_SHOW_ON);
    ShowWarn(GameVar::ARTIFACT_SHOW_ON ? "유물상자가 나옵니다" : "유물상자가 나오지 않습니다");
}

void UIManager::SkillShow() {
    hud::PlaySound("button");
    GameVar::SKILL_SHOW_ON = !GameVar::SKILL_SHOW_ON;
    hud::WriteOnOff(hud_->skill_show_txt, GameVar::SKILL_SHOW_ON);
    ShowWarn(GameVar::SKILL_SHOW_ON ? "번개스킬 게이지가 시작됩니다" : "번개스킬 게이지가 멈춥니다");
}

// --- alarms

void UIManager::Upjuk_Alarm(bool on) { ShowNode(hud_->u_a, on); }

void UIManager::Show_Alarm() {
    ShowMessage(1, "투자자로부터  메시지가 도착했어요");
    // The message appears on each call, but a count in progress is not restarted.
    if (eng::Timers().IsPending(this, "showshow")) return;
    hud_->tw_n = 0;
    hud_->ALARM = true;
    eng::Timers().InvokeRepeating(this, "showshow", 0.2f, 0.2f, [this] {
        hud_->tw_n += 1;
        // Ten ticks only count. The eleventh, 2.2 s after the start, ends the count and leaves
        // ALARM on for another 30 s, so isAlarm answers true for about 32 s in all.
        if (hud_->tw_n < 11) return;
        eng::Timers().Cancel(this, "showshow");
        eng::Timers().Invoke(this, "off_alarm", 30.0f, [this] { hud_->ALARM = false; });
    });
}

bool UIManager::isAlarm() const { return hud_->ALARM; }

// --- automatic rubies

namespace {

// Shows the small "+1" by the ruby counter for 0.4 s.
void RubyTick(UIManager* ui, eng::Node* plus_mark) {
    // Both ruby timers share this mark, so it may still be visible from the other one; switching
    // it off first makes it appear anew.
    ShowNode(plus_mark, false);
    ShowNode(plus_mark, true);
    eng::Timers().Invoke(ui, "plus_rubi", 0.4f, [plus_mark] { ShowNode(plus_mark, false); });
    GameVar::GOLD = GameVar::GOLD + BigInt(1);
    GameVar::Save();
    ui->SetGold();
}

}  // namespace

void UIManager::start_auto_rubi_1() {
    // The two timers have separate names and can run side by side, each giving one ruby per
    // interval. Starting one that already runs changes nothing, so repeated calls cannot speed it
    // up. The first ruby comes after a full interval, not at once.
    const float every = Economy().videos.ruby_every_seconds;
    eng::Timers().InvokeRepeatingUnlessPending(this, "auto_rubi_1", every, every,
                                               [this] { RubyTick(this, hud_->plus_rubi_txt_obj); });
}

void UIManager::start_auto_rubi_2() {
    const float every = Economy().videos.ruby_every_seconds;
    eng::Timers().InvokeRepeatingUnlessPending(this, "auto_rubi_2", every, every,
                                               [this] { RubyTick(this, hud_->plus_rubi_txt_obj); });
}

void UIManager::stop_auto_rubi_1() { eng::Timers().Cancel(this, "auto_rubi_1"); }
void UIManager::stop_auto_rubi_2() { eng::Timers().Cancel(this, "auto_rubi_2"); }

// --- family in the rocket: each opens their story while still inside and no dialogue is open

void UIManager::wife_touch() {
    if (GameVar::WIFE_OUT || IsShown(hud_->ConPop)) return;
    ConVer(GameVar::BED ? "wife_dig_ok_1" : "wife_1");
}

void UIManager::sun_touch() {
    // The stories follow a fixed order: until WIFE_OUT is set the touch leads to "sun_wife_1",
    // whatever CHAIR says. After that CHAIR picks between "sun_dig_ok_1" and "sun_1".
    if (GameVar::SUN_OUT || IsShown(hud_->ConPop)) return;
    if (!GameVar::WIFE_OUT)
        ConVer("sun_wife_1");
    else
        ConVer(GameVar::CHAIR ? "sun_dig_ok_1" : "sun_1");
}

void UIManager::ddal_touch() {
    // This one waits for SUN_OUT in the same way, and DESK counts only once that is set.
    if (GameVar::DDAL_OUT || IsShown(hud_->ConPop)) return;
    if (!GameVar::SUN_OUT)
        ConVer("ddal_sun_1");
    else
        ConVer(GameVar::DESK ? "ddal_dig_ok_1" : "ddal_1");
}

void UIManager::mother_touch() {
    // No flag ends this story, so only an open dialogue holds it back.
    if (IsShown(hud_->ConPop)) return;
    ConVer("mother_1");
}
