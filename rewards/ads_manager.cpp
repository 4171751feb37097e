#include "rewards/ads_manager.h"

#include <functional>
#include <map>

#include "core/game_settings.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/rewarded_video.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tagged.h"
#include "rewards/ad_stand_in.h"
#include "rewards/away_pop.h"
#include "core/hud_services.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

using eng::Tagged;

HudServices* Ui(const eng::Node* from) { return Tagged<HudServices>(from, "ui_manager"); }

std::optional<std::string> Flag(bool on) { return std::string(on ? "true" : "false"); }

bool PopupShown(const eng::Node* from, const char* name) {
    eng::Scene* s = from ? from->scene() : nullptr;
    eng::Node* n = s ? s->canvas().FindDescendant(name) : nullptr;
    return n && n->active_in_hierarchy();
}

// What a reward reaches: the HUD, the balls in front, the boosts.
struct Payee {
    eng::Node* from;
    HudServices* ui;
    FrontManager* front;
    AdsManager* ads;

    void Say(const std::string& text) const {
        if (ui) ui->ShowMessage(1, text);
    }
    void Rubies(int n) const {
        GV::GOLD += BigInt(n);
        if (ui) ui->SetGold();
    }
    void RedBalls(int n) const {
        GV::RED_BALL = SaturatingAdd(GV::RED_BALL, n);
        if (front) front->SetBall();
    }
    void StartBoost(int n) const {
        AdsManager::TimeLeft(n) = AdsManager::Length(n);
        if (n == 3 && ui) HudServices::Send(from, "start_auto_rubi_1");
        if (n == 4 && ui) HudServices::Send(from, "start_auto_rubi_2");
        if (ads) ads->Start_Ads_Count(n);
    }
    // The ad popup closes when it offered the video; a boost bought from
    // elsewhere leaves that popup to its own closer and is saved at once.
    void CloseAdPopup() const {
        if (ui && PopupShown(from, "Pop_Ads")) HudServices::Send(from, "Btn_Ads_Icon_x");
        else GV::Save();
    }
    // The lucky draw's close routine, for the rewards it offered.
    void CloseLuckyDraw() const {
        if (ui) HudServices::Send(from, "Btn_FreeGacha_x");
    }
};

// One entry per reward number. Each pays, tells the player and closes what
// offered the video.
using Pay = std::function<void(const Payee&)>;
const std::map<int, Pay>& RewardTable() {
    static const std::map<int, Pay> table = {
        {1,
         [](const Payee& p) {  // automatic pickaxe
             GV::AUTO_KOK = true;
             if (p.ui) HudServices::Send(p.from, "SetButtons");
             p.StartBoost(1);
             p.Say("자동곡괭이 버튼이 활성화됩니다");
             p.CloseAdPopup();
         }},
        {2,
         [](const Payee& p) {  // boxes open by themselves
             GV::AUTO_OPEN = true;
             p.StartBoost(2);
             p.Say("유물상자가 자동오픈 됩니다");
             p.CloseAdPopup();
         }},
        {3,
         [](const Payee& p) {
             p.StartBoost(3);
             p.Say("루비생성기 작동");
             p.CloseAdPopup();
         }},
        {4,
         [](const Payee& p) {
             p.StartBoost(4);
             p.Say("루비생성기 작동");
             p.CloseAdPopup();
         }},
        {5,
         [](const Payee& p) {  // lucky draw: the red ball doubled
             const int n = Economy().lucky.video_red_balls;
             p.RedBalls(n);
             p.Say(Tr("에너지드링크 - 레드볼 {0}개!", {std::to_string(n)}));
             p.CloseLuckyDraw();
         }},
        {6,
         [](const Payee& p) {  // lucky draw: the ruby prize raised
             const int n = Economy().lucky.video_rubies;
             p.Rubies(n);
             p.Say(Tr("루비 {0}개!", {std::to_string(n)}));
             p.CloseLuckyDraw();
         }},
        {7,
         [](const Payee& p) {  // ad popup: red balls
             const auto& range = Economy().videos.red_balls;
             const int n = eng::Random::Range(range[0], range[1] + 1);
             p.RedBalls(n);
             p.Say(Tr("에너지드링크 - 레드볼 {0}개!", {std::to_string(n)}));
             // The ad popup stays up, as after the ruby video: closing the
             // lucky draw here would open the gate under it.
             if (PopupShown(p.from, "FreeGachaPop")) p.CloseLuckyDraw();
             else GV::Save();
         }},
        {8,
         [](const Payee& p) {  // ad popup: a handful of rubies
             const auto& range = Economy().videos.rubies;
             const int n = eng::Random::Range(range[0], range[1] + 1);
             p.Rubies(n);
             p.Say(Tr("루비 {0}개!", {std::to_string(n)}));
             GV::Save();
         }},
        {9,
         [](const Payee& p) {  // breakthrough mission
             const int n = Economy().breakthrough_video_rubies;
             GV::GOLD += BigInt(n);
             if (!p.ui) return;
             p.ui->ShowMessage(1, Tr("루비 {0}개!", {std::to_string(n)}));
             p.ui->SetGold();
             HudServices::Send(p.from, "DolpaPop_x");
         }},
        {AwayEarnings::kVideoReward,
         [](const Payee&) {  // the coins of the time away, doubled; the popup pays and closes
             eng::Messages::Send("AwayEarnings", "Double");
         }},
    };
    return table;
}

}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Attached() {
    RewardedVideo::Install(&AdsManager::RequestVideo);
    eng::Messages::Register(node, "isIf_movie", [this](const std::string&) { return Flag(isIf_movie()); });
    eng::Messages::RegisterAction(node, "Show_movie", [this] { Show_movie(); });
    eng::Messages::RegisterAction(node, "HandleUserEarnedReward", [this] { HandleUserEarnedReward(); });
    eng::Messages::RegisterAction(node, "Show_banner", [this] { Show_banner(); });
    eng::Messages::RegisterAction(node, "Hide_banner", [this] { Hide_banner(); });
    RegisterBoostOperations();
}

// The stand-in services are ready at once: the banner, then the first video;
// the saved boosts run on 0.2 s after the scene starts.
void AdsManager::Created() {
    bannerID = GameSettings().banner_id;
    videoID = GameSettings().video_id_1;
    Show_banner();
    LoadMovie();
    eng::Timers().Invoke(this, "CheckAdsCount", 0.2f, [this] { CheckAdsCounts(); });
}

void AdsManager::FindBanner() {
    if (banner_found_ || !node->scene()) return;
    banner_found_ = true;
    banner_ = node->scene()->canvas().FindDescendant("ad_banner");
    menu_ = node->scene()->canvas().FindDescendant("hadan_btn_ground");
}

void AdsManager::Show_banner() {
    banner_wanted_ = true;
    LateUpdate(0);
}

void AdsManager::Hide_banner() {
    banner_wanted_ = false;
    LateUpdate(0);
}

void AdsManager::LateUpdate(float) {
    FindBanner();
    if (!banner_) return;
    const bool on = banner_wanted_ && !GV::REMOVE_BANNER && (!menu_ || menu_->active_in_hierarchy());
    if (banner_->active_self() != on) banner_->SetActive(on);
}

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
    it->second(Payee{from, Ui(from), Tagged<FrontManager>(from, "front_manager"), Tagged<AdsManager>(from, "ads_manager")});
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
    if (HudServices* ui = Ui(from)) ui->ShowMessage(2, GV::Translate("로딩중입니다"));
    return false;
}

// ---------------------------------------------------------------- second service

void VideoAdReward::Attached() {
    RewardedVideo::Install(&AdsManager::RequestVideo);
    eng::Messages::RegisterAction(node, "LoadAd", [this] { LoadAd(); });
    eng::Messages::RegisterAction(node, "ShowAd", [this] { ShowAd(); });
    eng::Messages::Register(node, "VIDEO_ADS_POSSIBLE",
                            [this](const std::string&) { return Flag(VIDEO_ADS_POSSIBLE); });
}

void VideoAdReward::Created() {
    adUnitId = GameSettings().video_id_2;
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
