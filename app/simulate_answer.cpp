#include "app/simulate_player.h"

#include "app/on_show.h"
#include "app/simulate_rules.h"
#include "core/game_var.h"
#include "core/popup_stack.h"
#include "engine/messages.h"
#include "rewards/ad_stand_in.h"
#include "shell/dialog_report.h"

using GV = GameVar;
using namespace sim;

// What the screen asks of him: pages to read, the title, the rocket's visits,
// and the finger on the digging field.

bool SimPlayer::Answer() {
    std::string reading, button;
    const bool video = o_.videos && Shown(ad_stand_in_);
    bool dialogue = false;
    if (!video && Shown(con_pop_)) {
        // Only the topmost popup takes a finger: a dialogue with a popup opened
        // over it (the breakthrough reward at a new layer) waits for that one.
        const PopupStack* stack = PopupStack::Of(&app_->scene()->root());
        const eng::Node* top = stack ? stack->Top() : nullptr;
        dialogue = !top || top == Node(con_pop_);
    }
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
    if (!video && !dialogue && o_.videos && !away_video_asked_ && Shown(away_video_)) {
        // With videos he doubles the coins of the time away, once a start.
        reading = "away video";
        button = "AwayPop/btn_video";
    } else if (!video && !dialogue) {
        const OnShow on = WaitingAnswer();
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
    if (reading == "away video") away_video_asked_ = true;
    Press(button);
    reading_.clear();
    return true;
}

// The screen's looks (on_show.h) through spots of their own.
OnShow SimPlayer::WaitingAnswer() {
    const std::vector<AnswerLook>& looks = AnswerLooks();
    if (look_buttons_.empty())
        for (const AnswerLook& l : looks) {
            look_popups_.push_back({l.popup});
            look_buttons_.push_back({l.answer.button});
        }
    for (size_t i = 0; i < looks.size(); ++i)
        if ((looks[i].popup.empty() || Shown(look_popups_[i])) && Shown(look_buttons_[i])) return looks[i].answer;
    return {};
}

bool SimPlayer::Title() {
    if (Shown(title_) && Shown("title_bg") && GV::INIT_SETTING && now_ > 2) {
        if (title_since_ < 0) title_since_ = now_;
        if (now_ - title_since_ < kReadSeconds) return false;
        title_since_ = -1;
        return Press("title_bg");
    }
    // The first tombstone is read by touching it at the surface.
    if (!GV::FIRST_BISUK_READ && !Held() && !Shown(con_pop_) && Shown("bisuk_front")) return Press("bisuk_front");
    return false;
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
        if (!Shown(con_pop_) && reading_.empty() && now_ > until - 55) break;
    }
    Run(0.5);
    for (int i = 0; i < 5 && GV::WHICH == 1; ++i) {
        Press("rocket_out");
        Run(1.5);
    }
    return true;
}

// ---------------------------------------------------------------- digging

bool SimPlayer::Dig() {
    if (Held() || Shown(title_)) return false;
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

