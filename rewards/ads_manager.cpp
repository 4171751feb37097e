#include "rewards/ads_manager.h"

#include <functional>
#include <map>

#include "core/game_settings.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "rewards/ad_stand_in.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

template <class T>
T* Tagged(const eng::Node* from, const char* tag) {
    eng::Scene* s = from ? from->scene() : nullptr;
    eng::Node* n = s ? s->FindWithTag(tag) : nullptr;
    return n ? n->Get<T>() : nullptr;
}

UIManager* Ui(const eng::Node* from) { return Tagged<UIManager>(from, "ui_manager"); }

std::optional<std::string> Flag(bool on) { return std::string(on ? "true" : "false"); }

// One entry per reward number. Each pays, tells the player and closes what
// offered the video.
using Pay = std::function<void(UIManager*)>;
const std::map<int, Pay>& RewardTable() {
    static const std::map<int, Pay> table = {
        {5,
         [](UIManager* ui) {  // lucky draw: the red ball doubled
             GV::RED_BALL += 2;
             if (!ui) return;
             if (FrontManager* front = Tagged<FrontManager>(ui->node, "front_manager")) front->SetBall();
             ui->ShowMessage(1, "에너지드링크 - 레드볼 2개!");
             ui->Btn_FreeGacha_x();
         }},
        {6,
         [](UIManager* ui) {  // lucky draw: the ruby prize raised
             GV::GOLD += BigInt(24);
             if (!ui) return;
             ui->ShowMessage(1, "루비 24개!");
             ui->SetGold();
             ui->Btn_FreeGacha_x();
         }},
        {9,
         [](UIManager* ui) {  // breakthrough mission
             GV::GOLD += BigInt(30);
             if (!ui) return;
             ui->ShowMessage(1, "루비 30개!");
             ui->SetGold();
             ui->DolpaPop_x();
         }},
    };
    return table;
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Attached() {
    eng::Messages::Register(node, "isIf_movie", [this](const std::string&) { return Flag(isIf_movie()); });
    eng::Messages::RegisterAction(node, "Show_movie", [this] { Show_movie(); });
    eng::Messages::RegisterAction(node, "HandleUserEarnedReward", [this] { HandleUserEarnedReward(); });
}

void AdsManager::Created() { LoadMovie(); }

eng::VideoService& AdsManager::Service(int which) const {
    const int i = which == 2 ? 1 : 0;
    if (eng::VideoService* installed = eng::InstalledVideoService(i + 1)) return *installed;
    if (!stand_in_[i]) {
        const Settings& s = GameSettings();
        stand_in_[i] = std::make_unique<StandInVideo>(node, i == 0 ? s.video_ready_1 : s.video_ready_2);
    }
    return *stand_in_[i];
}

void AdsManager::LoadMovie() { Service(1).Load(nullptr); }

bool AdsManager::isIf_movie() const { return Service(1).IsLoaded(); }

// The first service: a new video is asked for when one closes; the reward
// follows only a showing watched to the end.
void AdsManager::Show_movie() {
    Service(1).Show([this](eng::VideoEnd end) {
        LoadMovie();
        if (end == eng::VideoEnd::Completed) HandleUserEarnedReward();
    });
}

void AdsManager::HandleUserEarnedReward() { PayReward(node, GV::ads_sort); }

bool AdsManager::PayReward(eng::Node* from, int sort) {
    const auto it = RewardTable().find(sort);
    if (it == RewardTable().end()) return false;
    it->second(Ui(from));
    return true;
}

bool AdsManager::RequestVideo(eng::Node* from, int sort) {
    AdsManager* ads = Tagged<AdsManager>(from, "ads_manager");
    if (ads && (ads->Service(1).IsShowing() || ads->Service(2).IsShowing())) return false;
    VideoAdReward* second = Tagged<VideoAdReward>(from, "video_ad_reward");
    if (second && second->VIDEO_ADS_POSSIBLE) {
        GV::ads_sort = sort;
        second->ShowAd();
        return true;
    }
    if (ads && ads->isIf_movie()) {
        GV::ads_sort = sort;
        ads->Show_movie();
        return true;
    }
    if (UIManager* ui = Ui(from)) ui->ShowMessage(2, GV::Translate("로딩중입니다"));
    return false;
}

// ---------------------------------------------------------------- second service

void VideoAdReward::Attached() {
    eng::Messages::RegisterAction(node, "LoadAd", [this] { LoadAd(); });
    eng::Messages::RegisterAction(node, "ShowAd", [this] { ShowAd(); });
    eng::Messages::Register(node, "VIDEO_ADS_POSSIBLE",
                            [this](const std::string&) { return Flag(VIDEO_ADS_POSSIBLE); });
}

void VideoAdReward::Created() {
    eng::Timers().Invoke(this, "LoadAd", kLoadDelay, [this] { LoadAd(); });
}

eng::VideoService* VideoAdReward::Service() const {
    AdsManager* ads = Tagged<AdsManager>(node, "ads_manager");
    return ads ? &ads->Service(2) : nullptr;
}

void VideoAdReward::LoadAd() {
    eng::VideoService* s = Service();
    if (!s) {
        VIDEO_ADS_POSSIBLE = false;
        return;
    }
    s->Load([this](bool loaded) { VIDEO_ADS_POSSIBLE = loaded; });
}

// Only a showing watched to the end pays, and only then is the next video
// loaded; a skipped or failed one leaves everything as it was.
void VideoAdReward::ShowAd() {
    eng::VideoService* s = Service();
    if (!s) return;
    s->Show([this](eng::VideoEnd end) {
        if (end != eng::VideoEnd::Completed) return;
        AdsManager::PayReward(node, GV::ads_sort);
        VIDEO_ADS_POSSIBLE = false;
        LoadAd();
    });
}
