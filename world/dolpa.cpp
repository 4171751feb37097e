#include "world/dolpa.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "core/hud_services.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "core/rewarded_video.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;

constexpr int kVideoReward = 9;  // ads_sort of the breakthrough bonus

bool InRange(int index) { return index >= 0 && index < int(Economy().breakthrough_depths.size()); }
BigInt Depth(int index) { return BigInt(Economy().breakthrough_depths[size_t(index)]); }

}  // namespace

std::string DolpaHeadline(int index) {
    if (!InRange(index)) return {};
    return Tr("{0} 돌파미션 성공!", {GV::Get_km(Depth(index))});
}

bool DolpaDue() {
    return InRange(GV::DOLPA_INDEX) && GV::cur_meter >= Depth(GV::DOLPA_INDEX);
}

void DolpaPop::Attached() {
    eng::Messages::RegisterAction(node, "get_1", [this] { get_1(); });
    eng::Messages::RegisterAction(node, "get_ads", [this] { get_ads(); });
}

void DolpaPop::Shown() {
    if (!con_txt) con_txt = node->FindDescendant("con_txt");
    world::PlaySound("gang_up");
    world::SetText(con_txt, DolpaHeadline(GV::DOLPA_INDEX));
}

// Only the popup on the screen pays, once per mission: a claim that arrives
// after it closed (a second video request, a late message) changes nothing.
bool DolpaPop::Claimable() const { return node->active_in_hierarchy() && InRange(GV::DOLPA_INDEX); }

void DolpaPop::get_1() {
    if (!Claimable()) return;
    UIManagerWorld* ui = world::FindBehaviour<UIManagerWorld>(node->scene(), "ui_manager");
    const int rubies = Economy().breakthrough_rubies;
    GV::GOLD += BigInt(rubies);
    if (ui) {
        ui->ShowMessage(1, Tr("루비 {0}개!", {std::to_string(rubies)}));
        ui->SetGold();
    }
    Passed();
}

// The mission counts as passed even when no video could be shown; the video's
// rubies come with the reward of a video watched to the end.
void DolpaPop::get_ads() {
    if (!Claimable()) return;
    RewardedVideo::RequestVideo(node, kVideoReward);
    Passed();
}

void DolpaPop::Passed() {
    GV::DOLPA_INDEX += 1;
    if (UIManagerWorld* ui = world::FindBehaviour<UIManagerWorld>(node->scene(), "ui_manager")) {
        ui->SetChubok_Alarm();
        HudServices::Send(node, "DolpaPop_x");
    }
}

void DolpaContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("DolpaPop");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    if (!pop->FindDescendant("con_txt") && scene->layout && scene->layout->HasTemplate("dolpa_contents"))
        scene->layout->Instantiate("dolpa_contents", *parent);
    if (!pop->Get<DolpaPop>()) pop->Add<DolpaPop>();
}
