// The four timed boosts a video starts: the automatic pickaxe, boxes that
// open by themselves and two ruby generators. Each counts its saved seconds
// down once a second while the game runs and tells the ad popup.
#include <string>

#include "core/economy.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "rewards/ads_manager.h"
#include "rewards/pop_ads.h"
#include "core/hud_services.h"

namespace {

using GV = GameVar;

// The scheduler key of boost n. Running, Start_Ads_Count and Tick must all build it here, or the
// running timer is neither found nor cancelled.
std::string TimerName(int n) { return "ads_timer_" + std::to_string(n); }

HudServices* Ui(const eng::Node* node) { return HudServices::Of(node); }

// Callers test this first because TimeLeft and Length send an unknown number to their default
// case, so 7 would act on boost 4, and Split would index past its arrays.
bool Valid(int n) { return n >= 1 && n <= AdsManager::kBoosts; }

}  // namespace

// Returns the saved variable itself, so a write through the result changes the remaining time
// directly.
int& AdsManager::TimeLeft(int n) {
    switch (n) {
        case 1: return GV::ads_1_time;
        case 2: return GV::ads_2_time;
        case 3: return GV::ads_3_time;
        default: return GV::ads_4_time;
    }
}

int AdsManager::Length(int n) {
    switch (n) {
        case 1: return Economy().videos.auto_pickaxe_seconds;
        case 2: return Economy().videos.auto_open_seconds;
        default: return Economy().videos.ruby_generator_seconds;  // both generators
    }
}

void AdsManager::RegisterBoostOperations() {
    for (int n = 1; n <= kBoosts; ++n) {
        const std::string k = std::to_string(n);
        // n is captured by value, so each handler keeps its own number after the loop has moved
        // on.
        eng::Messages::RegisterAction(node, "CheckAdsCount_" + k, [this, n] { CheckAdsCount(n); });
        eng::Messages::RegisterAction(node, "Start_Ads_" + k + "_Count", [this, n] { Start_Ads_Count(n); });
        eng::Messages::RegisterAction(node, "Get_time_" + k, [this, n] { Get_time(n); });
    }
}

void AdsManager::CheckAdsCounts() {
    for (int n = 1; n <= kBoosts; ++n) CheckAdsCount(n);
}

void AdsManager::CheckAdsCount(int n) {
    if (!Valid(n)) return;
    // A reference, so the reset below also clears the saved time and not just a local copy.
    int& t = TimeLeft(n);
    // A boost never holds more than its own length: anything else in the
    // save is damage and reads as no boost.
    if (t < 0 || t > Length(n)) t = 0;
    HudServices* ui = Ui(node);
    if (t <= 0) {
        // a timed switch left on without time would stay on for good
        if (n == 1 && GV::AUTO_KOK) {
            GV::AUTO_KOK = false;
            if (ui) HudServices::Send(node, "SetButtons");
        }
        if (n == 2) GV::AUTO_OPEN = false;
        return;
    }
    // The generators have no flag here to resume from; they are started by message, and End sends
    // the matching stop.
    if (n == 3 && ui) HudServices::Send(node, "start_auto_rubi_1");
    if (n == 4 && ui) HudServices::Send(node, "start_auto_rubi_2");
    Start_Ads_Count(n);
}

// The scheduler is the only record of a running boost, so there is no separate flag to keep in
// step.
bool AdsManager::Running(int n) const { return eng::Timers().IsPending(this, TimerName(n)); }

// A reward won again while the boost runs has already refilled TimeLeft; returning here lets the
// existing timer count the new time instead of adding a second one.
void AdsManager::Start_Ads_Count(int n) {
    if (!Valid(n) || Running(n)) return;
    if (Pop_Ads* pop = Pop_Ads::Find(node)) pop->BtnColor(n, true);
    eng::Timers().InvokeRepeatingUnlessPending(this, TimerName(n), 1.0f, 1.0f, [this, n] { Tick(n); });
}

// Expects n from 1 to 4. With 125 seconds left, min_n becomes 2 and sec_n becomes 5.
void AdsManager::Split(int n) {
    int* mins[] = {&min_1, &min_2, &min_3, &min_4};
    int* secs[] = {&sec_1, &sec_2, &sec_3, &sec_4};
    const int t = TimeLeft(n);
    *mins[n - 1] = t / 60;
    *secs[n - 1] = t % 60;
}

void AdsManager::Get_time(int n) {
    if (!Valid(n)) return;
    Split(n);
    if (Pop_Ads* pop = Pop_Ads::Find(node)) pop->SetTimer(n, TimeLeft(n) / 60, TimeLeft(n) % 60);
}

void AdsManager::Tick(int n) {
    int& t = TimeLeft(n);
    t -= 1;
    Split(n);
    Pop_Ads* pop = Pop_Ads::Find(node);
    // The time text is written only while the popup is visible, but the button colour is reset
    // even when it is hidden, so it is right at the next opening.
    const bool shown = pop && pop->node->active_in_hierarchy();
    if (t <= 0) {
        if (shown) pop->SetTimer(n, 0, 0);
        if (pop) pop->BtnColor(n, false);
        // Cancelled before End, so Running is already false when the closing messages go out.
        eng::Timers().Cancel(this, TimerName(n));
        End(n);
        return;
    }
    if (shown) pop->SetTimer(n, t / 60, t % 60);
}

// Undoes what the reward switched on. The flags are cleared even without a HUD, and before
// SetButtons is sent. The default case can only be boost 4, since Start_Ads_Count checked the
// number.
void AdsManager::End(int n) {
    HudServices* ui = Ui(node);
    switch (n) {
        case 1:
            GV::AUTO_KOK = false;
            if (ui) ui->ShowMessage(1, "자동곡괭이가 끝났습니다");
            if (ui) HudServices::Send(node, "SetButtons");
            break;
        case 2:
            GV::AUTO_OPEN = false;
            if (ui) ui->ShowMessage(1, "유물상자 자동오픈이 끝났습니다");
            break;
        case 3:
            if (ui) ui->ShowMessage(1, "루비생성기 작동이 끝났습니다");
            if (ui) HudServices::Send(node, "stop_auto_rubi_1");
            break;
        default:
            if (ui) ui->ShowMessage(1, "루비생성기 작동이 끝났습니다");
            if (ui) HudServices::Send(node, "stop_auto_rubi_2");
            break;
    }
}
