#include "app/simulate_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/console_probe.h"
#include "app/simulate_rules.h"
#include "core/away_earnings.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/popup_stack.h"
#include "engine/http.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "world/ui_manager_egg.h"

using GV = GameVar;
using namespace sim;

SimPlayer::SimPlayer(const SimOptions& o, SimRecord& record)
    : o_(o), record_(record), dt_(float(1.0 / o.fps)) {
    clock_ = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
    eng::SetClock(clock_);
    date_ = std::make_unique<SimDateServer>(*clock_);
    eng::InstallHttp(date_.get());
    silent_ = std::make_unique<plat::NullAudio>(plat::LoadSoundCatalog(plat::DefaultSoundDir()));
    audio_ = std::make_unique<eng::RecordingAudio>(silent_.get());
    StartGame();
}

SimPlayer::~SimPlayer() {
    app_.reset();
    eng::InstallHttp(nullptr);
    eng::SetClock(nullptr);
}

// A fresh process on the kept store: the state record starts from its
// defaults and the boot loads what was saved.
void SimPlayer::StartGame() {
    GV::ResetToDefaults();
    app_ = std::make_unique<GameApp>(AppServices{&store_, audio_.get(), clock_.get(), o_.seed + uint64_t(session_), nullptr});
    app_->Boot();
    session_start_ = played_;
    cached_scene_ = nullptr;
    cached_.clear();
    ++epoch_;
    finger_down_ = false;
    reading_.clear();
    title_since_ = -1;
    shopped_this_surface_ = false;
    box_until_ = -1;
    away_video_asked_ = false;
    last_coin_ = GV::COIN;
}

void SimPlayer::LeaveGame() {
    // Closed as a phone closes it: the game hears it quit and saves.
    app_->OnPause(true);
    app_->OnQuit();
    app_.reset();
    // The last time away ends with the run.
    const double away = std::min(o_.away_hours * 3600, std::max(0.0, o_.hours * 3600 - now_));
    clock_->Advance(away);
    now_ += away;
    ++session_;
    record_.Row(now_);
    StartGame();
}

// Names of the layout stay put; objects thrown into the scene come and go
// and are looked up afresh.
eng::Node* SimPlayer::Node(const std::string& name) {
    eng::Scene* s = app_->scene();
    if (s != cached_scene_) {
        cached_.clear();
        ++epoch_;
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

// What Node(spot.name) answers: a found node while the cache keeps it, else a look.
eng::Node* SimPlayer::Node(Spot& spot) {
    if (spot.node && spot.epoch == epoch_ && app_->scene() == cached_scene_) return spot.node;
    spot.node = Node(spot.name);
    spot.epoch = epoch_;
    return spot.node;
}

bool SimPlayer::Shown(Spot& spot) {
    eng::Node* n = Node(spot);
    return n && n->active_in_hierarchy();
}

void SimPlayer::Frame(const FrameInput& in) {
    app_->Frame(dt_, in);
    clock_->Advance(dt_);
    now_ += dt_;
    played_ += dt_;
    Watch();
}

void SimPlayer::Run(double seconds) {
    for (double t = 0; t < seconds; t += dt_) Frame(FrameInput{});
}

bool SimPlayer::Press(const std::string& name) {
    eng::Node* n = Node(name);
    return n && Press(*n);
}

bool SimPlayer::Press(const eng::Node& n) {
    // The coins of the time away come first: with their popup in front, what
    // he meant to press next waits (a finger there would land on its buttons).
    if (eng::Node* away = Node(away_pop_); away && away->active_in_hierarchy() && !away->IsAncestorOf(&n))
        return false;
    auto p = app_->ScreenPointOf(n);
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

bool SimPlayer::Idle() {
    return OnSurface() && !Held() && reading_.empty() && GV::STORY_SEE && !GV::READY_TIME && !Shown(title_);
}

// A popup is closed with its own closer, and the gate given time to open.
void SimPlayer::Close(const char* popup, const char* closer) {
    if (Shown(popup)) eng::Messages::Send("ui_manager", closer);
    Run(0.3);
}

void SimPlayer::Step() {
    // TOSEONG_SIM_TRACE: where he stands, once a game second.
    static const bool trace = std::getenv("TOSEONG_SIM_TRACE") != nullptr;
    if (trace && now_ >= next_trace_) {
        next_trace_ = now_ + 1;
        std::fprintf(stderr, "%9.1f s: %s\n", now_, Situation().c_str());
    }
    // A casual player leaves once his minutes are up, between two things.
    if (o_.play_minutes > 0 && played_ - session_start_ >= o_.play_minutes * 60 && !finger_down_ &&
        GV::WHICH != 2) {
        LeaveGame();
        return;
    }
    if (Answer() || Title() || EggInside() || Egg() || Family() || Daily() || Coupon() || Shop() || RubyShop() ||
        Missions() || Videos() || Lucky() || Stars() || Boxes() || Balls() || Dig())
        return;
    Frame(FrameInput{});
}

// ---------------------------------------------------------------- watching

void SimPlayer::Watch() {
    const bool pending = away::Pending().has_value();
    if (GV::COIN > last_coin_) {
        if (away_pending_ && !pending) {
            away_coins_ += GV::COIN - last_coin_;
            ++away_paid_;
            if (GV::COIN - last_coin_ > away_offer_) ++away_doubled_;
        } else {
            play_coins_ += GV::COIN - last_coin_;
        }
    }
    away_pending_ = pending;
    if (pending) away_offer_ = away::PendingCoins();
    last_coin_ = GV::COIN;
    if (GV::cur_meter > deepest_) {
        deepest_ = GV::cur_meter;
        last_progress_ = played_;
    }
    if (bought_ != last_bought_) {
        last_bought_ = bought_;
        last_progress_ = played_;
    }
    // What is recorded stays recorded: each is asked of the record only once.
    const bool blessings[3] = {GV::BISUK_1_DESTROY, GV::BISUK_2_DESTROY, GV::BISUK_3_DESTROY};
    for (int i = 0; i < 3; ++i)
        if (blessings[i] && !blessing_recorded_[i]) {
            blessing_recorded_[i] = true;
            if (!record_.Has("blessing " + std::to_string(i + 1))) {
                record_.Milestone(now_, "blessing " + std::to_string(i + 1));
                last_progress_ = played_;
            }
        }
    while (best_kok_ < GV::kok_index) {
        record_.Milestone(now_, "pickaxe " + std::to_string(++best_kok_));
        last_progress_ = played_;
    }
    while (dolpa_ < GV::DOLPA_INDEX) record_.Milestone(now_, "breakthrough " + std::to_string(++dolpa_));
    Once(GV::WIFE_OUT, wife_recorded_, "family wife");
    Once(GV::SUN_OUT, son_recorded_, "family son");
    Once(GV::DDAL_OUT, daughter_recorded_, "family daughter");
    Once(GV::STORY_SEE, story_recorded_, "opening story");
    Once(GV::END, ending_recorded_, "water ending");
    Once(!water_recorded_ && GV::cur_meter >= Economy().water_depth, water_recorded_, "water depth");
    if (GV::END && GV::cur_meter >= Economy().oil_depth) {
        record_.Milestone(now_, "oil ending");
        oil_ = true;
    }
}

void SimPlayer::Once(bool now, bool& recorded, const char* what) {
    if (!now || recorded) return;
    recorded = true;
    record_.Milestone(now_, what);
}

std::string SimPlayer::Situation() const {
    std::ostringstream s;
    s << "depth " << GV::cur_meter.ToString() << " m (deepest " << deepest_.ToString() << " m), pickaxe "
      << GV::kok_index << ", coins " << GV::COIN.ToString() << ", rubies " << GV::GOLD.ToString() << ", boxes "
      << GV::YUMUL_OPEN_NUM << ", power " << GV::TOTAL_POWER_KIM.ToString() << ", oxygen "
      << GV::TOTAL_OX_KIM.ToString() << (GV::POP_UP ? ", POP_UP" : "") << (GV::KIM_STOP ? ", KIM_STOP" : "")
      << ", WHICH " << GV::WHICH;
    if (!reading_.empty()) s << ", reading " << reading_;
    if (const PopupStack* st = PopupStack::Of(&app_->scene()->root()); st && st->Top())
        s << ", top popup " << st->Top()->Path() << " of " << st->size();
    if (!last_refusal_.empty()) s << "; last refusal: " << last_refusal_;
    return s.str();
}

std::string SimPlayer::Need() const {
    if (!GV::BISUK_1_DESTROY || !GV::BISUK_2_DESTROY || !GV::BISUK_3_DESTROY)
        return "the next tombstone: deeper dives (oxygen and power upgrades with coins)";
    // The entry's rules as they stand at the surface, the automatic pickaxe
    // off and no popup or rest in the way.
    const bool was_auto = GV::AUTO, was_popup = GV::POP_UP, was_stopped = GV::KIM_STOP;
    const BigInt depth = GV::cur_meter;
    GV::AUTO = GV::POP_UP = GV::KIM_STOP = false;
    GV::cur_meter = BigInt(0);
    const egg::Refusal r = egg::EntryRefusal();
    GV::AUTO = was_auto;
    GV::POP_UP = was_popup;
    GV::KIM_STOP = was_stopped;
    GV::cur_meter = depth;
    const std::string next = "pickaxe " + std::to_string(GV::kok_index + 1);
    if (r.kind == egg::Refusal::Alert) {
        if (r.text == "egg_alert_1" || r.text == "egg_alert_2")
            return next + " needs " + std::to_string(Economy().egg.boxes[r.text == "egg_alert_1" ? 0 : 1].need) +
                   " artifact boxes dug up (has " + std::to_string(GV::YUMUL_OPEN_NUM) +
                   "); boxes come out of broken ground while rubies last";
        const int pieces = int(GV::DRILL_1_1) + int(GV::DRILL_1_2) + int(GV::DRILL_1_3) + int(GV::DRILL_1_4) +
                           std::max(0, GV::drill_index - 1);
        return next + " needs more ancient drill pieces (" + r.text + ", has " + std::to_string(pieces) +
               "); they come only from star draws (ancient chance " + std::to_string(int(GV::ancient_rate)) +
               "%, a third of it drill), stars from artifact boxes, boxes from rubies (has " + GV::GOLD.ToString() +
               ", stars " + std::to_string(GV::STAR) + ")";
    }
    if (r.kind == egg::Refusal::Message)
        return next + ": " + r.text + " (workshop store, coins; has " + GV::GetGoldText(GV::COIN) + ")";
    if (GV::kok_index >= egg::kLastPickaxe) return "every pickaxe owned; depth needs oxygen and power";
    const BigInt need = egg::StrengthFor(GV::kok_index);
    return next + " needs an egg of strength " + GV::GetGoldText(need) + " broken in 20 s with power " +
           GV::GetGoldText(GV::TOTAL_POWER_KIM) + " a blow: power upgrades (coins), pills (rubies), ancient helmets (stars)";
}

// The share of all coins gained that came for time away, in per cent.
std::string SimPlayer::AwayShare() const {
    const BigInt all = away_coins_ + play_coins_;
    if (all <= 0) return "0 %";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", double((away_coins_ * BigInt(1000) / all).ToInt64()) / 10);
    return text;
}

std::string SimPlayer::Sources() const {
    return std::to_string(lucky_) + " lucky draws, " + std::to_string(daily_) + " daily claims, " +
           std::to_string(draws_) + " star draws, " + std::to_string(balls_) + " energy drinks, " +
           std::to_string(session_ + 1) + " session" + (session_ ? "s" : "") + ", " + std::to_string(away_paid_) +
           " returns paid (" + std::to_string(away_doubled_) + " doubled by a video, " + GV::GetGoldText(away_coins_) +
           " coins for time away, " + AwayShare() + " of the " +
           GV::GetGoldText(away_coins_ + play_coins_) + " coins gained), " +
           std::to_string(date_->requests()) + " date requests";
}
