#include "app/simulate_player.h"

#include <string>

#include "app/simulate_rules.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "rewards/ad_stand_in.h"
#include "rewards/com_name.h"
#include "rewards/coupon_field.h"
#include "draws/lucky_draw.h"

using GV = GameVar;
using namespace sim;

// Every source of rubies, stars, balls and boosts a player has besides digging.

// With videos on offer, each boost that is not running is watched for.
bool SimPlayer::Videos() {
    if (!o_.videos || !Idle() || now_ < next_video_) return false;
    next_video_ = now_ + 120;
    struct Boost {
        const char* op;
        int32_t time;
        bool wanted;
    };
    const Boost boosts[] = {{"auto_kok", GV::ads_1_time, !GV::AUTO_KOK_BUY && !GV::AUTO_KOK},
                            {"auto_open", GV::ads_2_time, GV::BISUK_2_DESTROY && !GV::AUTO_OPEN_BUY},
                            {"auto_rubi_1", GV::ads_3_time, true},
                            {"auto_rubi_2", GV::ads_4_time, true}};
    for (const Boost& b : boosts) {
        if (!b.wanted || b.time > 0) continue;
        eng::Messages::Send("ui_manager", "Btn_Ads_Icon");
        Run(0.3);
        eng::Messages::Send("Pop_Ads", b.op);
        Run(0.5);
        if (Shown("AdStandIn")) {
            Run(AdStandIn::kSeconds + 0.5);
            eng::Messages::Send("AdStandIn", "close");
            Run(0.5);
            record_.Milestone(now_, std::string("video ") + b.op);
        }
        Close("Pop_Ads", "Btn_Ads_Icon_x");
        return true;
    }
    return false;
}

// Now and then the missions popup: every goal met is claimed.
bool SimPlayer::Missions() {
    if (!Idle() || now_ < next_missions_) return false;
    next_missions_ = now_ + 300;
    int32_t* levels[5] = {&GV::mission_1_crt_level, &GV::mission_2_crt_level, &GV::mission_3_crt_level,
                          &GV::mission_4_crt_level, &GV::mission_5_crt_level};
    eng::Messages::Send("ui_manager", "Btn_Upjuk");
    Frame(FrameInput{});
    if (!Shown("UpjukPop")) return true;
    for (int r = 0; r < 5; ++r)
        for (int tries = 0; tries < 50; ++tries) {
            const int32_t before = *levels[r];
            eng::Messages::Send("UpjukPop", "reward_" + std::to_string(r + 1));
            Frame(FrameInput{});
            if (*levels[r] == before) break;
            record_.Milestone(now_, "mission " + std::to_string(r + 1) + "." + std::to_string(*levels[r]));
        }
    Close("UpjukPop", "Btn_Upjuk_x");
    return true;
}

bool SimPlayer::Boxes() {
    // A box has cost its ruby when it came out; touching it open is free.
    if (GV::AUTO_OPEN_BUY || !GV::BISUK_2_DESTROY) return false;
    // Boxes come out one at a time and last a few seconds: he looks only
    // while one may still lie there.
    if (GV::YUMUL_OPEN_NUM != boxes_seen_) {
        boxes_seen_ = GV::YUMUL_OPEN_NUM;
        box_until_ = now_ + kBoxLife;
    }
    if (now_ > box_until_ || now_ < next_box_look_ || Held()) return false;
    next_box_look_ = now_ + 0.5;
    eng::Scene* s = app_->scene();
    if (!s) return false;
    // They are thrown into the world layer itself.
    for (const auto& c : s->world().children())
        if (c->name == "Artifact_pref" && !c->destroyed() && c->active_in_hierarchy())
            if (eng::Node* arti = c->Find("arti")) return Press(*arti);
    return false;
}

// Stars are drawn as soon as there are enough: six at a time from 16, one
// from 3, wherever he is digging.
bool SimPlayer::Stars() {
    if (GV::STAR < 3 || !GV::BISUK_3_DESTROY || Held() || !reading_.empty() || (GV::WHICH != 0 && GV::WHICH != 3) ||
        !Shown("StarGage"))
        return false;
    const int before = GV::STAR;
    Press("StarGage");
    Run(0.5);
    Press(GV::STAR >= Economy().stars.six_draws ? "gacha_6_btn" : "gacha_1_btn");
    for (double until = now_ + 20; now_ < until && !Shown("gacha_1/get_btn") && !Shown("gacha_6/get_btn");)
        Frame(FrameInput{});
    Run(kReadSeconds);
    if (Shown("gacha_1/get_btn")) Press("gacha_1/get_btn");
    if (Shown("gacha_6/get_btn")) Press("gacha_6/get_btn");
    Run(0.5);
    if (Shown("GachaPop")) eng::Messages::Send("GachaPop", "Gacha_Total_x");
    Run(0.3);
    if (GV::STAR < before) ++draws_;
    return true;
}

// The free lucky draw whenever its countdown is over; under --videos the
// bigger prize is watched for where one is offered.
bool SimPlayer::Lucky() {
    if (!GV::FREE_GACHA_ENABLE || Held() || !reading_.empty() || !GV::STORY_SEE || (GV::WHICH != 0 && GV::WHICH != 3))
        return false;
    eng::Messages::Send("ui_manager", "Btn_FreeGacha");
    Frame(FrameInput{});
    if (!Shown("FreeGachaPop")) return true;
    // The stop button shows after a moment; where the wheel stops is luck.
    Run(GachaPop::kStopButtonDelay + 0.2);
    eng::Messages::Send("FreeGachaPop", "btn_stop");
    Run(GachaPop::kResultDelay + 0.3);
    eng::Node* pop = Node("FreeGachaPop");
    GachaPop* wheel = pop ? pop->Get<GachaPop>() : nullptr;
    const int sort = wheel ? wheel->orizin_sort : 0;
    if (o_.videos && sort == 1) eng::Messages::Send("FreeGachaPop", "be_more_get_red");
    else if (o_.videos && sort == 3) eng::Messages::Send("FreeGachaPop", "be_more_get_gold");
    else eng::Messages::Send("FreeGachaPop", "orizin_get");
    Run(0.3);
    if (Shown("FreeGachaPop")) eng::Messages::Send("ui_manager", "Btn_FreeGacha_x");
    Run(0.3);
    ++lucky_;
    return true;
}

// The daily check, asked of the date server the game itself asks; it pays
// once a simulated day.
bool SimPlayer::Daily() {
    if (!Idle() || now_ < next_daily_ || GV::CHECK_BOSANG_GET_INDEX >= 9) return false;
    eng::Messages::Send("ui_manager", "Btn_ChulCheck");
    Frame(FrameInput{});
    // Refused (the title coming up, a gate closing): again in a moment.
    next_daily_ = now_ + (Shown("ChulCheckPop") ? kDailyEvery : 5);
    if (!Shown("ChulCheckPop")) return true;
    Run(0.5);  // the server's answer
    const int before = GV::CHECK_BOSANG_GET_INDEX;
    eng::Messages::Send("ChulCheckPop", "GetBosang", std::to_string(before + 1));
    Run(0.3);
    Close("ChulCheckPop", "Btn_ChulCheck_x");
    if (GV::CHECK_BOSANG_GET_INDEX > before) {
        ++daily_;
        record_.Milestone(now_, "daily check " + std::to_string(GV::CHECK_BOSANG_GET_INDEX));
    }
    return true;
}

// The fixed coupon, typed once into the settings' coupon popup.
bool SimPlayer::Coupon() {
    if (!Idle() || store_.HasKey(ComName::kFixedCode) || coupon_tried_) return false;
    coupon_tried_ = true;
    eng::Messages::Send("ui_manager", "Btn_Right_Evn");
    Run(0.3);
    eng::Messages::Send("Env", "Coupon_btn");
    Run(0.3);
    eng::Node* field = Node("ComName/code_field");
    if (CouponField* f = field ? field->Get<CouponField>() : nullptr) {
        f->Insert(ComName::kFixedCode);
        eng::Messages::Send("ComName", "CuponEditClick");
        Run(0.5);
    }
    eng::Messages::Send("ComName", "Close");
    Run(0.3);
    Close("Env", "Btn_Right_Evn_x");
    if (store_.HasKey(ComName::kFixedCode)) record_.Milestone(now_, "coupon");
    return true;
}

// Energy drinks go down while he digs: a black ball before a red one.
bool SimPlayer::Balls() {
    if (GV::cur_meter <= 0 || Held() || GV::RED_TIME || GV::BLACK_TIME || GV::WHICH != 0) return false;
    const char* op = GV::BLACK_BALL > 0 ? "BlackBall" : GV::RED_BALL > 0 ? "RedBall_1" : nullptr;
    if (!op) return false;
    eng::Messages::Send("front_manager", op);
    Frame(FrameInput{});
    ++balls_;
    return true;
}

