/*
 * Runs the ad popup: it shows which boosts are running, requests videos and turns offerwall points
 * into black balls. Points travel in two steps. AskPoints has OnPoints collect the walls' balances
 * in GameVar::REWARD_GOLD; check_reward, run by a repeating timer while the popup is shown and
 * once more on hiding, moves that sum into BLACK_BALL and saves. AdsPopupContents builds the rows
 * before it adds Pop_Ads, an order that matters because the labels are looked up only once.
 */
#include "rewards/pop_ads.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tagged.h"
#include "rewards/ads_manager.h"
#include "rewards/offerwall_stand_in.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

using eng::Tagged;

constexpr const char* kWallTitle = "블랙볼 충전소";

// Counts stop at the largest int rather than wrap round to nothing.
int32_t Plus(int32_t a, int32_t b) {
    // The sum is made in 64 bits, where two int32_t values cannot overflow, and only then cut
    // back: 2147483647 plus 1 stays 2147483647.
    return int32_t(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}

}  // namespace

Pop_Ads* Pop_Ads::Find(const eng::Node* from) {
    eng::Scene* s = from ? from->scene() : nullptr;
    eng::Node* n = s ? s->canvas().FindDescendant("Pop_Ads") : nullptr;
    return n ? n->Get<Pop_Ads>() : nullptr;
}

std::string Pop_Ads::TimerText(int m, int s) {
    if (m == 0 && s == 0) return kIdleText;
    // Seconds from 0 to 9 get a leading zero, so 1 and 7 give "1 : 07" while 0 and 12 give "0 :
    // 12".
    return std::to_string(m) + (s >= 0 && s < 10 ? " : 0" : " : ") + std::to_string(s);
}

void Pop_Ads::Attached() {
    using eng::Messages;
    Messages::RegisterAction(node, "auto_kok", [this] { auto_kok(); });
    Messages::RegisterAction(node, "auto_open", [this] { auto_open(); });
    Messages::RegisterAction(node, "auto_rubi_1", [this] { auto_rubi_1(); });
    Messages::RegisterAction(node, "auto_rubi_2", [this] { auto_rubi_2(); });
    Messages::RegisterAction(node, "get_rubi_random", [this] { get_rubi_random(); });
    Messages::RegisterAction(node, "get_redball", [this] { get_redball(); });
    Messages::RegisterAction(node, "install_1", [this] { install_1(); });
    Messages::RegisterAction(node, "install_2", [this] { install_2(); });
    Messages::RegisterAction(node, "check_reward", [this] { check_reward(); });
    for (int n = 1; n <= AdsManager::kBoosts; ++n) {
        const std::string k = std::to_string(n);
        Messages::RegisterActionWithText(node, "BtnColor_" + k, [this, n](const std::string& on) {
            BtnColor(n, on == "true" || on == "1");
        });
        // "m,s"
        Messages::RegisterActionWithText(node, "SetTimer_" + k, [this, n](const std::string& ms) {
            const size_t comma = ms.find(',');
            try {
                // Without a comma the whole text is the minutes and the seconds are 0. Both
                // numbers are converted before SetTimer runs, so text that is no number throws
                // first and leaves the label as it was.
                SetTimer(n, std::stoi(ms.substr(0, comma)), comma == std::string::npos ? 0 : std::stoi(ms.substr(comma + 1)));
            } catch (const std::exception&) {
            }
        });
    }
}

// BtnColor and SetTimer call this themselves, so they also work before the popup is first shown. A
// node that was not found stays null, and both skip it.
void Pop_Ads::FindRefs() {
    if (found_) return;
    found_ = true;
    for (int i = 0; i < AdsManager::kBoosts; ++i) {
        const std::string k = std::to_string(i + 1);
        timer_txt_[i] = node->FindDescendant("timer_" + k + "_txt");
        btn_img_[i] = node->FindDescendant("btn_img_" + k);
    }
}

// The second wall's balance is asked for by Shown, right after: asked here
// too, points taken now would be wiped by the clearing there.
void Pop_Ads::Created() {
    FindRefs();
    Offerwall(1).SetChildDirected(false);
    Offerwall(2).SetUser(GV::UNIQUE_USER_ID);
}

void Pop_Ads::Shown() {
    FindRefs();
    AdsManager* ads = Tagged<AdsManager>(node, "ads_manager");
    for (int n = 1; n <= AdsManager::kBoosts; ++n) {
        const bool running = AdsManager::TimeLeft(n) > 0;
        // 0 and 0 put the idle text back; a running boost leaves its label to the AdsManager.
        if (!running) SetTimer(n, 0, 0);
        else if (ads) ads->Get_time(n);
        BtnColor(n, running);
    }
    eng::Timers().InvokeRepeatingUnlessPending(this, "check_reward", kCheckEvery, kCheckEvery,
                                               [this] { check_reward(); });
    // Cleared before the walls are asked: OnPoints takes points off a wall as it adds them here,
    // so clearing after a prompt answer would lose them.
    GV::REWARD_GOLD = 0;
    AskPoints();
    RuleTexts();
}

// The rows say the table's durations and prizes.
void Pop_Ads::RuleTexts() {
    const EconomyTable::Videos& v = Economy().videos;
    const auto n = [](int k) { return std::to_string(k); };
    // The ruby interval goes to FactorText in whole tenths of a second, so 3 seconds is passed as
    // 30.
    const std::string ruby = Tr("{0}분 동안 {1}초마다 루비",
                                {MinutesText(v.ruby_generator_seconds), FactorText(int64_t(v.ruby_every_seconds * 10))});
    const std::pair<const char*, std::string> rows[] = {
        {"boost_1/line_txt", Tr("{0}분 동안 저절로 캐기", {MinutesText(v.auto_pickaxe_seconds)})},
        {"boost_2/line_txt", Tr("{0}분 동안 저절로 열기", {MinutesText(v.auto_open_seconds)})},
        {"boost_3/line_txt", ruby},
        {"boost_4/line_txt", ruby},
        {"video_redball/name_txt", Tr("레드볼 {0}~{1}개", {n(v.red_balls[0]), n(v.red_balls[1])})},
        {"video_ruby/name_txt", Tr("루비 {0}~{1}개", {n(v.rubies[0]), n(v.rubies[1])})},
    };
    eng::Node* list = node->FindDescendant("ads_rows");
    // A row or list missing from the layout is skipped, and the other texts are still set.
    for (const auto& [path, text] : rows)
        if (eng::Node* t = list ? list->Find(path) : nullptr) t->text = text;
}

// Points already taken off a wall are paid before the check stops, so none
// wait behind a closed popup.
void Pop_Ads::Hidden() {
    check_reward();
    eng::Timers().Cancel(this, "check_reward");
}

void Pop_Ads::AskPoints() {
    Offerwall(1).SetUser(GV::UNIQUE_USER_ID);
    for (int which : {1, 2}) Offerwall(which).RequestPoints([this, which](int balance) { OnPoints(which, balance); });
}

// Added, not replaced: both walls may report in the same half second.
void Pop_Ads::OnPoints(int which, int balance) {
    // An empty or negative balance neither changes the sum nor leads to a withdrawal.
    if (balance < 1) return;
    GV::REWARD_GOLD = Plus(GV::REWARD_GOLD, balance);
    Offerwall(which).Withdraw(balance);
}

void Pop_Ads::check_reward() {
    // Most timer ticks should end here, before the message and the save, since nothing is pending
    // until a wall reports points.
    if (GV::REWARD_GOLD <= 0) return;
    const int n = GV::REWARD_GOLD;
    if (HudServices* ui = Tagged<HudServices>(node, "ui_manager")) ui->ShowMessage(1, Tr("에너지드링크 - 블랙볼 {0}개!", {std::to_string(n)}));
    GV::BLACK_BALL = Plus(GV::BLACK_BALL, n);
    // Zeroed in the same call that pays, so the next tick cannot pay again: 120 balls with 30
    // pending become 150 with 0 pending. Payment does not depend on the HUD or the FrontManager
    // being found.
    GV::REWARD_GOLD = 0;
    GV::Save();  // the walls have given their points up
    if (FrontManager* front = Tagged<FrontManager>(node, "front_manager")) front->SetBall();
}

void Pop_Ads::Refuse(const std::string& text) const {
    if (HudServices* ui = Tagged<HudServices>(node, "ui_manager")) ui->ShowMessage(2, text);
}

void Pop_Ads::Alam() const { HudServices::PlaySound("alam"); }

void Pop_Ads::auto_kok() {
    // The order decides the answer: an active or bought pickaxe gets the message, a countdown
    // still running only the sound, and a video is requested when neither holds.
    if (GV::AUTO_KOK || GV::AUTO_KOK_BUY) Refuse("이미 자동곡괭이 버튼이 활성화되어있습니다");
    else if (GV::ads_1_time > 0) Alam();
    else AdsManager::RequestVideo(node, 1);
}

void Pop_Ads::auto_open() {
    if (GV::AUTO_OPEN_BUY) Refuse("이미 유물상자 자동오픈이 활성화되어있습니다");
    else if (!GV::BISUK_2_DESTROY) Refuse("불가능합니다, 아직 유물상자가 출현하지 않습니다.  ");
    else if (GV::ads_2_time > 0) Alam();
    else AdsManager::RequestVideo(node, 2);
}

void Pop_Ads::auto_rubi_1() {
    // Each ruby boost looks at its own countdown alone, so one running does not stop a request for
    // the other.
    if (GV::ads_3_time > 0) Alam();
    else AdsManager::RequestVideo(node, 3);
}

void Pop_Ads::auto_rubi_2() {
    if (GV::ads_4_time > 0) Alam();
    else AdsManager::RequestVideo(node, 4);
}

// The one-off videos have no countdown to check, so each press goes straight to a request.
void Pop_Ads::get_redball() { AdsManager::RequestVideo(node, 7); }
void Pop_Ads::get_rubi_random() { AdsManager::RequestVideo(node, 8); }

void Pop_Ads::install_1() { Offerwall(1).Open(kWallTitle); }

void Pop_Ads::install_2() {
    // Passed again before opening, so the wall gets the id as it is now and not as it was in
    // Created.
    Offerwall(2).SetUser(GV::UNIQUE_USER_ID);
    Offerwall(2).Open("");
}

void Pop_Ads::BtnColor(int n, bool on) {
    FindRefs();
    // Boosts count from 1 and the array from 0, so boost 1 is btn_img_[0]. The range is tested
    // first, as the operand after it already indexes the array.
    if (n < 1 || n > AdsManager::kBoosts || !btn_img_[n - 1]) return;
    btn_img_[n - 1]->color = on ? color_change : color_orin;
}

void Pop_Ads::SetTimer(int n, int m, int s) {
    FindRefs();
    if (n < 1 || n > AdsManager::kBoosts || !timer_txt_[n - 1]) return;
    timer_txt_[n - 1]->text = TimerText(m, s);
}

// ---------------------------------------------------------------- contents

void AdsPopupContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("Pop_Ads");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // Rows already present are kept, as is an existing Pop_Ads below, so running this again adds
    // nothing twice.
    if (!pop->FindDescendant("ads_rows") && scene->layout && scene->layout->HasTemplate("ads_popup"))
        scene->layout->Instantiate("ads_popup", *parent);
    if (!pop->Get<Pop_Ads>()) pop->Add<Pop_Ads>();
}
