#include "rewards/away_pop.h"

#include "core/away_earnings.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/popup_stack.h"
#include "core/rewarded_video.h"
#include "core/translate.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tagged.h"
#include "rewards/ads_manager.h"

namespace {

using GV = GameVar;

// As the HUD's closers do, the gate opens a moment after the popup goes.
constexpr float kGateSeconds = 0.15f;

void SetText(eng::Node* pop, const char* name, const std::string& text) {
    if (eng::Node* n = pop ? pop->FindDescendant(name) : nullptr) n->text = text;
}

void Show(eng::Node* pop, const char* name, bool on) {
    if (eng::Node* n = pop ? pop->FindDescendant(name) : nullptr) n->SetActive(on);
}

}  // namespace

void AwayEarnings::Attached() {
    eng::Messages::RegisterAction(node, "take", [this] { take(); });
    eng::Messages::RegisterAction(node, "take_video", [this] { take_video(); });
    eng::Messages::RegisterAction(node, "Double", [this] { Double(); });
}

eng::Node* AwayEarnings::Pop() const { return node->Find("AwayPop"); }

bool AwayEarnings::Claimable() const {
    eng::Node* pop = Pop();
    return pop && pop->active_in_hierarchy() && away::Pending();
}

// The popup waits for the game proper: the title gone, the miner at the dig
// site, no popup, dialogue or scripted moment holding the gate, nothing on
// the popup stack.
void AwayEarnings::Update(float) {
    if (!away::Pending()) return;  // most frames: no popup to look for
    eng::Node* pop = Pop();
    if (!pop) return;
    if (pop->active_self()) {
        // A gate reopened late by a popup closed just before keeps shut while the coins wait.
        GV::POP_UP = true;
        return;
    }
    if (!GV::STORY_SEE || GV::POP_UP || GV::KIM_STOP || GV::READY_TIME) return;
    if (GV::WHICH != 0 && GV::WHICH != 3) return;  // at the dig site, not in the rocket or the dungeon
    HudServices* hud = HudServices::Of(node);
    if (!hud || hud->isPopup()) return;
    if (const PopupStack* stack = PopupStack::Of(node); stack && stack->size() > 0) return;
    Open();
}

std::string AwayEarnings::AwayText(long long seconds) {
    const long long minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (days > 0) return Tr("{0}일 {1}시간", {std::to_string(days), std::to_string(hours % 24)});
    if (hours > 0) return Tr("{0}시간 {1}분", {std::to_string(hours), std::to_string(minutes % 60)});
    return Tr("{0}분", {std::to_string(minutes)});
}

bool AwayEarnings::VideoLoaded() const {
    if (auto* second = eng::Tagged<VideoAdReward>(node, "video_ad_reward"); second && second->VIDEO_ADS_POSSIBLE)
        return true;
    auto* first = eng::Tagged<AdsManager>(node, "ads_manager");
    return first && first->isIf_movie();
}

void AwayEarnings::Open() {
    const auto offer = away::Pending();
    eng::Node* pop = Pop();
    if (!offer || !pop) return;
    GV::POP_UP = true;
    HudServices::PlaySound("gang_up");
    SetText(pop, "away_txt", Tr("{0} 동안 가족이 대신 캤어요!", {AwayText(offer->away_seconds)}));
    SetText(pop, "amount_txt", GV::GetGoldText(away::PendingCoins()));
    SetText(pop, "cap_txt", Tr("최대 {0}시간까지 쌓여요", {std::to_string(Economy().away_cap_hours)}));
    Show(pop, "cap_txt", offer->capped);
    const bool video = VideoLoaded();
    Show(pop, "btn_video", video);
    // Alone, the take button moves to the middle.
    if (eng::Node* b = pop->FindDescendant("btn_take")) b->pos.x = video ? -120.0f : 0.0f;
    pop->SetActive(true);
}

void AwayEarnings::take() {
    if (!Claimable()) return;
    HudServices::PlaySound("button");
    Close(1);
}

// A video that does not start leaves the popup up: the coins wait.
void AwayEarnings::take_video() {
    if (!Claimable()) return;
    HudServices::PlaySound("button");
    RewardedVideo::RequestVideo(node, kVideoReward);
}

void AwayEarnings::Double() {
    if (Claimable()) Close(2);
}

void AwayEarnings::Close(int times) {
    const BigInt coins = away::PendingCoins() * BigInt(int64_t(times));
    if (!away::Take(times)) return;
    if (eng::Node* pop = Pop()) pop->SetActive(false);
    if (HudServices* hud = HudServices::Of(node)) {
        hud->SetCoin();
        hud->ShowMessage(1, Tr("코인 {0} 획득!", {GV::GetGoldText(coins)}));
    }
    eng::Timers().Invoke(this, "gate", kGateSeconds, [] { GV::POP_UP = false; });
}
