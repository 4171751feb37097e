/*
 * Drives the real game without a window through a scripted player and tallies what a stretch of
 * game time brings. PlayHour builds a Player, whose constructor boots the game; Play then steps it
 * frame by frame, counting changes, answering pages and shopping after each step. What happened is
 * worked out by comparing GameVar's static fields with their values at the previous count, so the
 * run takes over the game state of the whole process. WriteTally and ReadTally carry the result as
 * text, which lets a parent process read it from a pipe.
 */
#include "bench/hour_play.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/on_show.h"
#include "app/console_probe.h"
#include "app/game_app.h"
#include "core/game_var.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "progress/upgrade_popup.h"
#include "shell/dialog_report.h"

namespace {

using GV = GameVar;

constexpr float kFrame = 1.0f / 60;
// A player reads a page before pressing on.
constexpr double kReadSeconds = 1.5;
// In seconds. Shorter stops stay out of the log but still compete for the tally's longest stop.
constexpr double kLongStop = 10.0;
// Purchases at most per visit to the upgrade popup.
constexpr int kBuysPerVisit = 40;

class Player {
public:
    // The baselines for depth and coins are taken last, so nothing that happens while booting and
    // leaving the title is counted.
    explicit Player(std::ostream* log) : log_(log) {
        GV::ResetToDefaults();
        // A returning game with the first pickaxe and the automatic pickaxe bought.
        GV::STORY_SEE = true;
        GV::FIRST_BISUK_READ = true;
        GV::kok_index = GV::cur_kok_index = 1;
        GV::AUTO_KOK_BUY = true;
        GV::Save();  // the boot loads the store over the fields
        app_.Boot();
        Run(3.0);
        eng::Messages::Send("ui_manager", "Btn_Title");
        Run(2.0);
        Press("auto");
        Run(0.5);
        last_meter_ = GV::cur_meter;
        last_coins_ = GV::COIN;
    }

    HourTally Play(double seconds) {
        tally_ = {};
        const double start = now_;
        // The first picture is due after 300 s and the next ones 600 s apart, so 3600 s gives six:
        // at about 300, 900, 1500, 2100, 2700 and 3300.
        double next_shot = start + 300;
        // Presses and shopping take frames of their own; the hour is game time.
        while (now_ - start < seconds) {
            Frame(FrameInput{});
            Count();
            Answer();
            Shop();
            if (shots_ && now_ >= next_shot) {
                Shot();
                next_shot += 600;
            }
        }
        // A stop still open when time runs out has to be closed here, or it could not become the
        // longest one.
        EndStop();
        tally_.game_seconds = now_ - start;
        tally_.coins_earned = earned_.ToString();
        tally_.coins_earned_approx = double(earned_.ToFloat());
        tally_.deepest_m = deepest_.ToString();
        tally_.deepest_m_approx = double(deepest_.ToFloat());
        return tally_;
    }

private:
    // Scene lookups walk the whole tree; the player looks every frame, so he
    // remembers where things are until the scene changes.
    eng::Node* Node(const std::string& name) {
        eng::Scene* s = app_.scene();
        // The remembered pointers belong to the old scene and must go before any lookup in the new
        // one.
        if (s != cached_scene_) {
            cached_.clear();
            cached_scene_ = s;
        }
        if (!s) return nullptr;
        auto it = cached_.find(name);
        // A miss is remembered too, as null: an object absent at its first lookup stays unfound
        // until the scene changes. Ask here for objects that live as long as their scene.
        if (it == cached_.end()) it = cached_.emplace(name, s->Find(name)).first;
        return it->second;
    }
    bool Shown(const std::string& name) {
        eng::Node* n = Node(name);
        return n && n->active_in_hierarchy();
    }
    nlohmann::json Dialogue() {
        if (!Shown("ConPop")) return {{"shown", false}};
        return DescribeDialogue(app_.scene());
    }

    void Frame(const FrameInput& in) {
        app_.Frame(kFrame, in);
        // Game time, not wall time: the timers for reading, stops and pictures all run on this
        // sum.
        now_ += kFrame;
    }
    void Run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame(FrameInput{});
    }
    // A finger on the named object for one frame, lifted on the next.
    bool Press(const std::string& name) {
        // With no screen point for the name, no frame is run and the caller gets false.
        auto p = app_.ScreenPointOf(name);
        if (!p) return false;
        Frame(PressFrame(*p));
        Frame(LiftFrame(*p));
        return true;
    }

    // Compares this frame with the last count. Frames run inside Press or Shop are not counted one
    // by one; their net change shows up at the next call.
    void Count() {
        const BigInt& m = GV::cur_meter;
        if (m > last_meter_) {
            // Depth gained counts as blocks: 12 to 15 adds 3. A fall to exactly 0 ends a dive,
            // while 15 to 9 adds nothing and only moves the baseline.
            tally_.blocks_broken += (m - last_meter_).ToInt64();
        } else if (m < last_meter_ && m == 0) {
            ++tally_.dives;
        }
        last_meter_ = m;
        deepest_ = std::max(deepest_, m);
        // Only rises count, so spending does not reduce earnings: 100 to 130, down to 50, then up
        // to 70 gives 30 + 20 = 50.
        if (GV::COIN > last_coins_) earned_ += GV::COIN - last_coins_;
        last_coins_ = GV::COIN;

        const bool held = GV::POP_UP || GV::KIM_STOP;
        if (held) {
            if (!held_) {
                held_since_ = now_;
                held_what_ = WhatHolds();
            }
            tally_.stopped_seconds += kFrame;
            // The "depth" prefix marks WhatHolds' fallback text. It is asked again each frame
            // until a dialogue or tombstone message gives the stop a better name.
            if (held_what_.rfind("depth", 0) == 0) held_what_ = WhatHolds();  // a notice may open a frame late
        } else if (held_) {
            EndStop();
        }
        held_ = held;
    }

    void EndStop() {
        if (!held_) return;
        const double length = now_ - held_since_;
        if (length > tally_.longest_stop_seconds) {
            tally_.longest_stop_seconds = length;
            tally_.longest_stop_at = held_what_;
        }
        if (log_ && length >= kLongStop)
            *log_ << "held " << length << " s at " << int(held_since_) << " s: " << held_what_ << '\n';
        held_ = false;
    }

    // Names the cause of a stop, the most telling first. Count tests for the "depth" prefix, so
    // the two must change together.
    std::string WhatHolds() {
        const nlohmann::json d = Dialogue();
        if (d.value("shown", false)) return "dialogue " + d.value("sort", std::string());
        if (Shown("Bisuk_Messsage")) return "tombstone message";
        std::ostringstream what;
        what << "depth " << GV::cur_meter.ToString() << (GV::POP_UP ? " POP_UP" : "")
             << (GV::KIM_STOP ? " KIM_STOP" : "") << (GV::READY_TIME ? " READY_TIME" : "");
        return what.str();
    }

    // Reads what is on show and presses on once its button is there.
    void Answer() {
        const nlohmann::json d = Dialogue();
        std::string reading;
        std::string button;
        // A dialogue that cannot advance yet is passed over here, and the other pages are asked
        // instead.
        if (d.value("shown", false) && d.value("advance", false)) {
            reading = d.value("sort", std::string());
            button = "ConPop/bg/ok";
        } else {
            const OnShow on = WaitingAnswer([this](const std::string& n) { return Shown(n); });
            reading = on.reading;
            button = on.button;
        }
        if (reading.empty()) {
            reading_.clear();
            return;
        }
        // A different page restarts the wait: one first seen at 20 s is answered at about 21.5 s.
        if (reading != reading_) {
            reading_ = reading;
            reading_since_ = now_;
            return;
        }
        if (now_ - reading_since_ < kReadSeconds) return;
        if (log_) *log_ << int(now_) << " s: answered " << reading << '\n';
        Press(button);
        ++(button.ends_with("/close_btn") ? tally_.popups_closed : tally_.pages_answered);
        // Forgetting the page makes a following one of the same name wait its full reading time as
        // well.
        reading_.clear();
    }

    // Back at the surface once per dive, he spends his coins in the upgrade
    // popup: always the cheapest stat that can still be bought.
    void Shop() {
        if (GV::cur_meter > 0) {
            shopped_ = false;
            return;
        }
        // Leaves shopped_ unset, so the visit is only put off until nothing holds the game and no
        // page is being read.
        if (shopped_ || GV::POP_UP || GV::KIM_STOP || !reading_.empty()) return;
        eng::Node* pop = Node("Pop_Upgrade");
        if (!pop) return;
        // Set before the popup is known to be open, so a failed opening is not retried until after
        // the next dive.
        shopped_ = true;
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
        Frame(FrameInput{});
        auto* up = pop->Get<Pop_Upgrade>();
        if (!up || !pop->active_in_hierarchy()) return;
        struct Stat {
            const char* op;
            // A pointer to member, so each round reads the popup's current price rather than a
            // copy.
            BigInt Pop_Upgrade::*price;
        };
        std::vector<Stat> stats{{"kim_power_up", &Pop_Upgrade::upgrade_price_power_kim},
                                {"kim_ox_up", &Pop_Upgrade::upgrade_price_ox_kim},
                                {"kim_hp_up", &Pop_Upgrade::upgrade_price_hp_kim},
                                {"kim_earn_up", &Pop_Upgrade::upgrade_price_earn_kim},
                                {"kim_restore_up", &Pop_Upgrade::upgrade_price_restore_kim}};
        // Each round either counts a purchase or drops a stat, so the loop ends after at most 40
        // purchases and five refusals.
        for (int buys = 0; buys < kBuysPerVisit && !stats.empty();) {
            auto cheapest = std::min_element(stats.begin(), stats.end(), [&](const Stat& a, const Stat& b) {
                return up->*a.price < up->*b.price;
            });
            // If the cheapest is out of reach, so are the rest.
            if (GV::COIN < up->*cheapest->price) break;
            const BigInt before = GV::COIN;
            eng::Messages::Send(pop, cheapest->op);
            // A drop in coins is the sign that the purchase went through.
            if (GV::COIN < before) {
                ++buys;
                ++tally_.upgrades_bought;
            } else {
                stats.erase(cheapest);  // refused (a limit): the others still sell
            }
        }
        Frame(FrameInput{});
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon_x");
    }

    // A picture every ten minutes, when TOSEONG_HOUR_SHOTS names a folder.
    void Shot() {
        std::string error;
        const std::string file = std::string(shots_) + "/hour_" + std::to_string(int(now_)) + "s.png";
        if (!TakeScreenshot(app_, file, error) && log_) *log_ << "no picture: " << error << '\n';
    }

    // Not owned; null turns logging off.
    std::ostream* log_;
    const char* shots_ = std::getenv("TOSEONG_HOUR_SHOTS");
    bool shopped_ = false;
    eng::MemoryPrefStore store_;
    plat::NullAudio silent_{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio_{&silent_};
    // Holds pointers to store_ and audio_, so it must stay declared after them: members are built
    // in this order and destroyed in reverse.
    GameApp app_{AppServices{&store_, &audio_, &eng::CurrentClock(), 7, nullptr}};

    HourTally tally_;
    double now_ = 0;
    BigInt last_coins_, earned_, last_meter_, deepest_;
    bool held_ = false;
    double held_since_ = 0;
    std::string held_what_;
    // Empty while no page is being read; Shop relies on that too.
    std::string reading_;
    double reading_since_ = 0;
    eng::Scene* cached_scene_ = nullptr;
    std::map<std::string, eng::Node*> cached_;
};

}  // namespace

HourTally PlayHour(double seconds, std::ostream* log) {
    Player p(log);
    return p.Play(seconds);
}

// One key and value per line, with the keys ReadTally looks for. Doubles print with the stream's
// precision, six digits by default, so the exact big numbers travel as strings.
void WriteTally(const HourTally& t, std::ostream& out) {
    out << "game_seconds " << t.game_seconds << '\n'
        << "blocks_broken " << t.blocks_broken << '\n'
        << "deepest_m " << t.deepest_m << '\n'
        << "deepest_m_approx " << t.deepest_m_approx << '\n'
        << "coins_earned " << t.coins_earned << '\n'
        << "coins_earned_approx " << t.coins_earned_approx << '\n'
        << "dives " << t.dives << '\n'
        << "pages_answered " << t.pages_answered << '\n'
        << "upgrades_bought " << t.upgrades_bought << '\n'
        << "popups_closed " << t.popups_closed << '\n'
        << "stopped_seconds " << t.stopped_seconds << '\n'
        << "longest_stop_seconds " << t.longest_stop_seconds << '\n'
        << "longest_stop_at " << t.longest_stop_at << '\n';
}

HourTally ReadTally(std::istream& in) {
    HourTally t;
    std::string line;
    while (std::getline(in, line)) {
        const auto cut = line.find(' ');
        if (cut == std::string::npos) continue;
        // Cuts at the first space only, so "longest_stop_at depth 12 POP_UP" keeps "depth 12
        // POP_UP" whole.
        const std::string key = line.substr(0, cut), v = line.substr(cut + 1);
        // A number that does not parse leaves its field at the default, and reading goes on with
        // the next line.
        try {
            if (key == "game_seconds") t.game_seconds = std::stod(v);
            else if (key == "blocks_broken") t.blocks_broken = std::stoll(v);
            else if (key == "deepest_m") t.deepest_m = v;
            else if (key == "deepest_m_approx") t.deepest_m_approx = std::stod(v);
            else if (key == "coins_earned") t.coins_earned = v;
            else if (key == "coins_earned_approx") t.coins_earned_approx = std::stod(v);
            else if (key == "dives") t.dives = std::stoi(v);
            else if (key == "pages_answered") t.pages_answered = std::stoi(v);
            else if (key == "upgrades_bought") t.upgrades_bought = std::stoi(v);
            else if (key == "popups_closed") t.popups_closed = std::stoi(v);
            else if (key == "stopped_seconds") t.stopped_seconds = std::stod(v);
            else if (key == "longest_stop_seconds") t.longest_stop_seconds = std::stod(v);
            else if (key == "longest_stop_at") t.longest_stop_at = v;
        } catch (...) {
        }
    }
    return t;
}
