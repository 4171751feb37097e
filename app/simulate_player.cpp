#include "app/simulate_player.h"

#include "app/on_show.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "app/console_probe.h"
#include "app/on_show.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "progress/store_popup.h"
#include "rewards/ad_stand_in.h"
#include "progress/upgrade_popup.h"
#include "shell/dialog_report.h"
#include "world/ui_manager_egg.h"

using GV = GameVar;

namespace {

// A player reads a page before pressing on.
constexpr double kReadSeconds = 1.0;
// Purchases at most per visit to the surface, so one visit cannot stall the run.
constexpr int kBuysPerVisit = 400;
// Between two visits to the rocket while a family member is still inside.
constexpr double kFamilyEvery = 600;
// Seconds between taps: a steady hand while digging, a fast one at the egg.
// A lost egg is tried again after this long even without new power.
constexpr double kEggRetry = 900;
constexpr double kSteadyTap = 0.15, kFastTap = 0.1;

bool Held() { return GV::POP_UP || GV::KIM_STOP; }
bool OnSurface() { return GV::cur_meter <= 0 && (GV::WHICH == 0 || GV::WHICH == 3); }
double Approx(const BigInt& b) { return double(b.ToFloat()); }

// A stat level's share of its next step: a level adds about as much as the
// one before, so the gain shrinks as 1 / level.
double LevelGain(const BigInt& level) { return 1.0 / (std::max(0.0, Approx(level)) + 1.0); }

}  // namespace

SimPlayer::SimPlayer(const SimOptions& o, SimRecord& record)
    : o_(o), record_(record), dt_(float(1.0 / o.fps)) {
    clock_ = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
    eng::SetClock(clock_);
    silent_ = std::make_unique<plat::NullAudio>(plat::LoadSoundCatalog(plat::DefaultSoundDir()));
    audio_ = std::make_unique<eng::RecordingAudio>(silent_.get());
    GV::ResetToDefaults();
    app_ = std::make_unique<GameApp>(AppServices{&store_, audio_.get(), clock_.get(), o.seed, nullptr});
    app_->Boot();
}

SimPlayer::~SimPlayer() {
    app_.reset();
    eng::SetClock(nullptr);
}

// Names of the layout stay put; objects thrown into the scene come and go
// and are looked up afresh.
eng::Node* SimPlayer::Node(const std::string& name) {
    eng::Scene* s = app_->scene();
    if (s != cached_scene_) {
        cached_.clear();
        cached_scene_ = s;
    }
    if (!s) return nullptr;
    auto it = cached_.find(name);
    if (it != cached_.end()) return it->second;
    // Not found is not remembered: a scene that replaced another may reuse its address.
    eng::Node* n = s->Find(name);
    if (n) cached_.emplace(name, n);
    return n;
}

bool SimPlayer::Shown(const std::string& name) {
    eng::Node* n = Node(name);
    return n && n->active_in_hierarchy();
}

void SimPlayer::Frame(const FrameInput& in) {
    app_->Frame(dt_, in);
    clock_->Advance(dt_);
    now_ += dt_;
    Watch();
}

void SimPlayer::Run(double seconds) {
    for (double t = 0; t < seconds; t += dt_) Frame(FrameInput{});
}

bool SimPlayer::Press(const std::string& name) {
    auto p = app_->ScreenPointOf(name);
    if (!p) return false;
    Frame(PressFrame(*p));
    Frame(LiftFrame(*p));
    return true;
}

// A finger on the digging field: down one frame, up the next, at a steady
// pace whatever the frame rate.
void SimPlayer::Tap(double every) {
    const eng::Vec2 p = GameApp::DigFieldPoint();
    if (finger_down_) {
        finger_down_ = false;
        Frame(LiftFrame(p));
    } else if (now_ >= next_tap_) {
        finger_down_ = true;
        next_tap_ = std::max(next_tap_ + every, now_);
        Frame(PressFrame(p));
    } else {
        Frame(FrameInput{});
    }
}

void SimPlayer::Step() {
    // TOSEONG_SIM_TRACE: where he stands, once a game second.
    static const bool trace = std::getenv("TOSEONG_SIM_TRACE") != nullptr;
    if (trace && now_ >= next_trace_) {
        next_trace_ = now_ + 1;
        std::fprintf(stderr, "%9.1f s: %s\n", now_, Situation().c_str());
    }
    if (Answer() || Title() || Egg() || Family() || Shop() || RubyShop() || Missions() || Videos() || Stars() || Boxes() || Dig()) return;
    Frame(FrameInput{});
}

// ---------------------------------------------------------------- reading

bool SimPlayer::Answer() {
    std::string reading, button;
    const bool video = o_.videos && Shown("AdStandIn"), dialogue = !video && Shown("ConPop");
    if (video) {
        // The stand-in counts down; its close pays once the countdown is over.
        reading = "video";
        if (now_ - reading_since_ > AdStandIn::kSeconds + kReadSeconds && reading_ == reading) {
            eng::Messages::Send("AdStandIn", "close");
            reading_.clear();
            Frame(FrameInput{});
            return true;
        }
    } else if (dialogue) {
        const nlohmann::json d = DescribeDialogue(app_->scene());
        if (d.value("shown", false) && d.value("advance", false)) {
            reading = "dialogue " + d.value("sort", std::string());
            button = "ConPop/bg/ok";
        }
    }
    if (!video && !dialogue) {
        const OnShow on = WaitingAnswer([this](const std::string& n) { return Shown(n); });
        reading = on.reading;
        button = on.button;
    }
    if (reading.empty()) {
        reading_.clear();
        return false;
    }
    if (reading != reading_) {
        reading_ = reading;
        reading_since_ = now_;
    }
    if (button.empty() || now_ - reading_since_ < kReadSeconds) return false;
    Press(button);
    reading_.clear();
    return true;
}

bool SimPlayer::Title() {
    if (Shown("TitleObj") && Shown("title_bg") && GV::INIT_SETTING && now_ > 2) {
        if (title_since_ < 0) title_since_ = now_;
        if (now_ - title_since_ < kReadSeconds) return false;
        title_since_ = -1;
        return Press("title_bg");
    }
    // The first tombstone is read by touching it at the surface.
    if (!GV::FIRST_BISUK_READ && !Held() && !Shown("ConPop") && Shown("bisuk_front")) return Press("bisuk_front");
    return false;
}

// ---------------------------------------------------------------- digging

bool SimPlayer::Dig() {
    if (Held() || Shown("TitleObj")) return false;
    if (GV::WHICH == 2) {
        // In the egg dungeon every blow counts: he taps as fast as he can.
        Tap(kFastTap);
        return true;
    }
    if (GV::WHICH == 1) return false;
    if (GV::AUTO_KOK_BUY || GV::AUTO_KOK) {
        if (!GV::AUTO && Shown("auto")) return Press("auto");
        return false;  // the automatic pickaxe digs; the player waits
    }
    Tap(kSteadyTap);
    return true;
}

// ---------------------------------------------------------------- spending

bool SimPlayer::BuyOnce(std::set<std::string>& refused) {
    auto* up_node = Node("Pop_Upgrade");
    auto* store_node = Node("Pop_Store");
    Pop_Upgrade* up = up_node ? up_node->Get<Pop_Upgrade>() : nullptr;
    Pop_store* st = store_node ? store_node->Get<Pop_store>() : nullptr;
    if (!up) return false;

    std::vector<Buy> buys;
    auto stat = [&](const char* op, const BigInt& price, const BigInt& level, double weight) {
        if (price > 0) buys.push_back({"upgrade", op, price, weight * LevelGain(level) / Approx(price)});
    };
    stat("kim_earn_up", up->upgrade_price_earn_kim, GV::KIM_EARN_LV, 1.0);
    stat("kim_power_up", up->upgrade_price_power_kim, GV::KIM_POWER_LV, 1.0);
    stat("kim_ox_up", up->upgrade_price_ox_kim, GV::KIM_OX_LV, 0.9);
    stat("kim_hp_up", up->upgrade_price_hp_kim, GV::KIM_HP_LV, 0.4);
    stat("kim_restore_up", up->upgrade_price_restore_kim, GV::KIM_RESTORE_LV, 0.3);
    if (st) {
        // Store items: a lasting multiplier (gain) on one total, only once
        // the game would sell it.
        auto item = [&](bool wanted, const char* op, const BigInt& price, double gain) {
            if (wanted && price > 0) buys.push_back({"store", op, price, gain / Approx(price)});
        };
        const int k = GV::kok_index;
        item(!GV::HEALTH && k >= GV::HEALTH_LIMIT, "equip_health", st->health_price, 10);
        item(!GV::HEALTH_GRAY && GV::HEALTH && k >= GV::HEALTH_GRAY_LIMIT, "equip_health_gray", st->health_gray_price, 10);
        item(!GV::HEALTH_RED && GV::HEALTH_GRAY && k >= GV::HEALTH_RED_LIMIT, "equip_health_red", st->health_red_price, 10);
        item(!GV::OX_TONG, "ox_tong", st->ox_tong_price, 0.8 * 0.9);
        item(!GV::SKILL_AVAIL && GV::BISUK_3_DESTROY && GV::YUMUL_OPEN_NUM >= GV::SKILL_LIMIT, "skill", st->skill_price, 1);
        item(GV::BED_WANT && !GV::BED, "bed", st->bed_price, 5);
        item(GV::CHAIR_WANT && !GV::CHAIR, "chair", st->chair_price, 5);
        item(GV::DESK_WANT && !GV::DESK, "desk", st->desk_price, 5);
        item(!GV::BOARD, "skate_board", st->board_price, 0.5);
        item(GV::BOARD && !GV::DISH, "dish", st->dish_price, 0.5);
        item(GV::DISH && !GV::TABLE, "table", st->table_price, 0.8);
        item(GV::TABLE && !GV::OT, "ot", st->ot_price, 0.8);
        item(!GV::BOX, "box", st->box_price, 0.5 * 0.4);
        item(GV::TABLE && !GV::BALL, "ball", st->ball_price, 0.5 * 0.4);
        item(GV::DESK && !GV::BLOCK, "block", st->block_price, 0.5 * 0.3);
        item(!GV::GABAGE, "gabage", st->gabage_price, 0.5 * 0.3);
    }
    std::erase_if(buys, [&](const Buy& b) { return refused.count(b.op) > 0; });
    if (buys.empty()) return false;
    // greedy: the cheapest useful purchase; saver: the best worth per coin,
    // saving up for it rather than buying something worse.
    const Buy& pick = o_.policy == "saver"
                          ? *std::max_element(buys.begin(), buys.end(),
                                              [](const Buy& a, const Buy& b) { return a.value < b.value; })
                          : *std::min_element(buys.begin(), buys.end(),
                                              [](const Buy& a, const Buy& b) { return a.price < b.price; });
    if (GV::COIN < pick.price) return false;
    const BigInt before = GV::COIN;
    if (pick.where == "upgrade") {
        eng::Messages::Send(up_node, pick.op);
    } else {
        // The store sells from its own popup, which closes after a sale.
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon_x");
        Run(0.2);
        eng::Messages::Send("ui_manager", "Btn_Store_Icon");
        Frame(FrameInput{});
        eng::Messages::Send(store_node, pick.op);
        Run(0.3);
        if (Shown("Pop_Store")) eng::Messages::Send("ui_manager", "Btn_Store_Icon_x");
        Run(0.3);
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
        Frame(FrameInput{});
    }
    if (GV::COIN < before) {
        ++bought_;
        if (pick.where == "store") record_.Milestone(now_, "store " + pick.op);
        return true;
    }
    // Refused though affordable (a limit): the others still sell.
    last_refusal_ = pick.op + " refused";
    refused.insert(pick.op);
    return true;
}

// Back at the surface once per dive, the coins go into upgrades and store items.
bool SimPlayer::Shop() {
    if (!OnSurface()) {
        shopped_this_surface_ = false;
        return false;
    }
    if (shopped_this_surface_ || Held() || !reading_.empty() || Shown("TitleObj") || !GV::STORY_SEE) return false;
    shopped_this_surface_ = true;
    eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
    Frame(FrameInput{});
    if (!Shown("Pop_Upgrade")) return true;
    std::set<std::string> refused;
    for (int i = 0; i < kBuysPerVisit && BuyOnce(refused); ++i) {
    }
    if (Shown("Pop_Upgrade")) eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon_x");
    Run(0.3);
    return true;
}

// Rubies: the automatic pickaxe first, then boxes that open themselves.
bool SimPlayer::RubyShop() {
    if (!OnSurface() || Held() || Shown("TitleObj") || !GV::STORY_SEE) return false;
    const char* op = nullptr;
    if (!GV::AUTO_KOK_BUY && !GV::AUTO_KOK && GV::GOLD >= 1000) op = "buy_auto_kok";
    else if (GV::AUTO_KOK_BUY && !GV::AUTO_OPEN_BUY && GV::BISUK_2_DESTROY && GV::GOLD >= 1600) op = "buy_auto_open";
    if (!op) return false;
    eng::Messages::Send("ui_manager", "Btn_Store_Icon");
    Frame(FrameInput{});
    eng::Messages::Send(Node("Pop_Store"), op);
    Run(0.3);
    if (Shown("Pop_Store")) eng::Messages::Send("ui_manager", "Btn_Store_Icon_x");
    Run(0.3);
    if (GV::AUTO_KOK_BUY) record_.Milestone(now_, "automatic pickaxe");
    if (GV::AUTO_OPEN_BUY) record_.Milestone(now_, "boxes open themselves");
    return true;
}

// ---------------------------------------------------------------- blessings

bool SimPlayer::Egg() {
    if (!GV::BISUK_1_DESTROY || !OnSurface() || Held() || now_ < next_egg_try_) return false;
    // A new pickaxe to win, enough new power to try a lost egg again, or a
    // while since the last try (a blow lands harder on some tries than others).
    const bool worth = GV::kok_index != egg_kok_tried_ || GV::TOTAL_POWER_KIM > egg_power_tried_ * 3 / 2 ||
                       now_ - egg_tried_at_ > kEggRetry;
    if (!worth) return false;
    // The entry's rules as the player learns them from its refusals; the
    // automatic pickaxe is switched off only when nothing else stands in the way.
    const bool was_auto = GV::AUTO;
    GV::AUTO = false;
    const egg::Refusal r = egg::EntryRefusal();
    GV::AUTO = was_auto;
    if (r.kind != egg::Refusal::None) {
        last_refusal_ = "egg: " + r.text;
        next_egg_try_ = now_ + 60;
        return false;
    }
    if (GV::AUTO) return Press("auto");
    egg_kok_tried_ = GV::kok_index;
    egg_power_tried_ = GV::TOTAL_POWER_KIM;
    egg_tried_at_ = now_;
    next_egg_try_ = now_ + 30;
    return Press("egg");
}

bool SimPlayer::Family() {
    if (!OnSurface() || Held() || now_ < next_family_visit_ || !GV::STORY_SEE || !GV::FIRST_BISUK_READ) return false;
    std::string who;
    if (!GV::WIFE_OUT) {
        if (!GV::BED_WANT || GV::BED) who = "wife_touch";
    } else if (!GV::SUN_OUT) {
        if (!GV::CHAIR_WANT || GV::CHAIR) who = "sun_touch";
    } else if (!GV::DDAL_OUT) {
        if (!GV::DESK_WANT || GV::DESK) who = "ddal_touch";
    }
    if (who.empty()) return false;
    if (GV::AUTO) return Press("auto");
    next_family_visit_ = now_ + kFamilyEvery;
    // Into the rocket, a word with the one who waits, and out again.
    for (int i = 0; i < 5 && GV::WHICH != 1; ++i) {
        Press("rocket_img");
        Run(1.0);
    }
    if (GV::WHICH != 1) return true;
    Run(2.0);
    Press(who);

    for (double until = now_ + 60; now_ < until;) {
        if (!Answer()) Frame(FrameInput{});
        if (!Shown("ConPop") && reading_.empty() && now_ > until - 55) break;
    }
    Run(0.5);
    for (int i = 0; i < 5 && GV::WHICH == 1; ++i) {
        Press("rocket_out");
        Run(1.5);
    }
    return true;
}

// Now and then the missions popup: every goal met is claimed.
bool SimPlayer::Missions() {
    if (!OnSurface() || Held() || now_ < next_missions_ || !GV::STORY_SEE) return false;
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
    if (Shown("UpjukPop")) eng::Messages::Send("ui_manager", "Btn_Upjuk_x");
    Run(0.3);
    return true;
}

// With videos on offer, each boost that is not running is watched for.
bool SimPlayer::Videos() {
    if (!o_.videos || !OnSurface() || Held() || now_ < next_video_ || !GV::STORY_SEE) return false;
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
        if (Shown("Pop_Ads")) eng::Messages::Send("ui_manager", "Btn_Ads_Icon_x");
        Run(0.3);
        return true;
    }
    return false;
}

bool SimPlayer::Boxes() {
    // A box has cost its ruby when it came out; touching it open is free.
    if (now_ < next_box_look_ || GV::AUTO_OPEN_BUY || !GV::BISUK_2_DESTROY) return false;
    next_box_look_ = now_ + 0.5;
    eng::Scene* s = app_->scene();
    eng::Node* box = s ? s->Find("Artifact_pref") : nullptr;
    if (!box || !box->active_in_hierarchy() || Held()) return false;
    return Press("Artifact_pref/arti");
}

bool SimPlayer::Stars() {
    if (GV::STAR < 3 || !GV::BISUK_3_DESTROY || !OnSurface() || Held() || !Shown("StarGage")) return false;
    Press("StarGage");
    Run(0.5);
    Press(GV::STAR >= 16 ? "gacha_6_btn" : "gacha_1_btn");
    for (double until = now_ + 20; now_ < until && !Shown("gacha_1/get_btn") && !Shown("gacha_6/get_btn");)
        Frame(FrameInput{});
    Run(kReadSeconds);
    if (Shown("gacha_1/get_btn")) Press("gacha_1/get_btn");
    if (Shown("gacha_6/get_btn")) Press("gacha_6/get_btn");
    Run(0.5);
    if (Shown("GachaPop")) eng::Messages::Send("GachaPop", "Gacha_Total_x");
    Run(0.3);
    return true;
}

// ---------------------------------------------------------------- watching

void SimPlayer::Watch() {
    if (GV::cur_meter > deepest_) {
        deepest_ = GV::cur_meter;
        last_progress_ = now_;
    }
    if (bought_ != last_bought_) {
        last_bought_ = bought_;
        last_progress_ = now_;
    }
    const bool blessings[3] = {GV::BISUK_1_DESTROY, GV::BISUK_2_DESTROY, GV::BISUK_3_DESTROY};
    for (int i = 0; i < 3; ++i)
        if (blessings[i] && !record_.Has("blessing " + std::to_string(i + 1))) {
            record_.Milestone(now_, "blessing " + std::to_string(i + 1));
            last_progress_ = now_;
        }
    while (best_kok_ < GV::kok_index) {
        record_.Milestone(now_, "pickaxe " + std::to_string(++best_kok_));
        last_progress_ = now_;
    }
    while (dolpa_ < GV::DOLPA_INDEX) record_.Milestone(now_, "breakthrough " + std::to_string(++dolpa_));
    if (GV::WIFE_OUT) record_.Milestone(now_, "family wife");
    if (GV::SUN_OUT) record_.Milestone(now_, "family son");
    if (GV::DDAL_OUT) record_.Milestone(now_, "family daughter");
    if (GV::STORY_SEE) record_.Milestone(now_, "opening story");
    if (GV::END) record_.Milestone(now_, "water ending");
    if (GV::cur_meter >= GV::targer_meter) record_.Milestone(now_, "water depth");
    if (GV::END && GV::cur_meter >= GV::targer_meter_1) {
        record_.Milestone(now_, "oil ending");
        oil_ = true;
    }
}

std::string SimPlayer::Situation() const {
    std::ostringstream s;
    s << "depth " << GV::cur_meter.ToString() << " m (deepest " << deepest_.ToString() << " m), pickaxe "
      << GV::kok_index << ", coins " << GV::COIN.ToString() << ", rubies " << GV::GOLD.ToString() << ", boxes "
      << GV::YUMUL_OPEN_NUM << ", power " << GV::TOTAL_POWER_KIM.ToString() << ", oxygen "
      << GV::TOTAL_OX_KIM.ToString() << (GV::POP_UP ? ", POP_UP" : "") << (GV::KIM_STOP ? ", KIM_STOP" : "")
      << ", WHICH " << GV::WHICH;
    if (!reading_.empty()) s << ", reading " << reading_;
    if (!last_refusal_.empty()) s << "; last refusal: " << last_refusal_;
    return s.str();
}
