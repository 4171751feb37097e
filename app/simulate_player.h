#pragma once
// The simulated player: one GameApp from a fresh install, driven through the
// same touches and operations a player's fingers reach. Each Step plays one
// frame and does at most one thing a player would do in it. Between the
// sessions of a casual player the game is closed, its store kept and the
// clock moved on.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/game_app.h"
#include "app/on_show.h"
#include "app/simulate.h"
#include "app/simulate_date.h"
#include "app/simulate_record.h"
#include "core/big_int.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_null.h"

class SimPlayer {
public:
    SimPlayer(const SimOptions& o, SimRecord& record);
    ~SimPlayer();

    // One frame and the player's answer to it (or, between sessions, the
    // whole time away at once).
    void Step();
    double now() const { return now_; }
    bool finished() const { return oil_; }
    // Seconds of game time since the last sign of progress; time away does
    // not count.
    double idle_seconds() const { return played_ - last_progress_; }
    // Where the player stands and what holds him, for a stall report.
    std::string Situation() const;
    // What the player needs next and where it comes from.
    std::string Need() const;
    const BigInt& deepest() const { return deepest_; }
    double played_seconds() const { return played_; }
    int sessions() const { return session_; }
    // How often each source was used: lucky draws, daily claims, star draws,
    // energy drinks, sessions.
    std::string Sources() const;
    std::string AwayShare() const;

private:
    // A name asked for every frame, with what Node(name) found for it kept
    // at hand: no lookup while the scene stands.
    struct Spot {
        std::string name;
        eng::Node* node = nullptr;
        uint64_t epoch = 0;  // the cache's epoch_ when it was found
    };
    eng::Node* Node(const std::string& name);
    bool Shown(const std::string& name);
    eng::Node* Node(Spot& spot);
    bool Shown(Spot& spot);
    void Frame(const FrameInput& in);
    void Run(double seconds);
    bool Press(const std::string& name);
    bool Press(const eng::Node& node);
    void Tap(double every);
    bool Idle();  // at the surface, no popup, no page to read: free to do something
    void Close(const char* popup, const char* closer);

    void StartGame();
    void LeaveGame();  // closes the game and lets the clock run to the next session

    OnShow WaitingAnswer();
    bool Answer();       // dialogues, tombstones, breakthroughs, popups that opened themselves, videos
    bool Title();
    bool Dig();
    bool Shop();         // upgrades and store items, at the surface
    bool RubyShop();
    bool Egg();
    bool EggInside();    // the pill, in the dungeon
    bool Family();
    bool Boxes();
    bool Stars();
    bool Videos();
    bool Missions();
    bool Lucky();
    bool Daily();
    bool Coupon();
    bool Balls();
    void Watch();        // milestones and progress
    // Records a milestone that comes once, when `now` first holds.
    void Once(bool now, bool& recorded, const char* what);

    struct Buy {
        std::string where;  // "upgrade" or "store"
        std::string op;
        BigInt price;
        double value;       // worth per coin, for the saver and the best player
    };
    bool BuyOnce(std::set<std::string>& refused);
    bool Best() const { return o_.policy == "best"; }
    // Rubies the best player keeps back for what he is saving towards.
    int RubyReserve() const;
    // Whether the next egg should break with the power he has (best player:
    // from the damage his earlier tries dealt per second).
    bool EggWithinReach() const;
    static double PillGain();

    SimOptions o_;
    SimRecord& record_;
    std::shared_ptr<eng::ManualClock> clock_;
    std::unique_ptr<SimDateServer> date_;
    eng::MemoryPrefStore store_;
    std::unique_ptr<plat::NullAudio> silent_;
    std::unique_ptr<eng::RecordingAudio> audio_;
    std::unique_ptr<GameApp> app_;

    float dt_;
    double now_ = 0;          // clock time since the install, away time included
    double played_ = 0;       // time with the game open
    double session_start_ = 0;
    int session_ = 0;
    double last_progress_ = 0;
    bool oil_ = false;
    bool finger_down_ = false;
    double next_tap_ = 0;
    std::string reading_;
    double reading_since_ = 0;
    double title_since_ = -1;
    bool shopped_this_surface_ = false;
    double next_family_visit_ = 0;
    double next_egg_try_ = 0;
    double next_video_ = 0;
    double next_missions_ = 0;
    double next_box_look_ = 0;
    double next_daily_ = 0;
    double next_trace_ = 0;
    int boxes_seen_ = 0;
    double box_until_ = -1;
    BigInt egg_power_tried_{-1};
    int egg_kok_tried_ = -1;
    double egg_tried_at_ = 0;
    // The best player's measure of the dungeon: blows a second his tries
    // landed, read off the egg's strength bar.
    double egg_blows_per_s_ = 0;
    double egg_entered_at_ = -1;
    float egg_fill_seen_ = 1;
    int egg_blows_seen_ = 0;
    double egg_first_blow_ = -1, egg_last_blow_ = -1;
    bool egg_pill_used_ = false;
    BigInt deepest_{0};
    int best_kok_ = 0;
    int bought_ = 0, last_bought_ = 0;
    int dolpa_ = 0;
    int lucky_ = 0, daily_ = 0, draws_ = 0, balls_ = 0;
    bool coupon_tried_ = false;
    bool away_video_asked_ = false;  // this start's away coins: the video asked for
    // Coins gained: the times paid for the time away and all the rest.
    bool away_pending_ = false;
    int away_paid_ = 0, away_doubled_ = 0;
    BigInt away_coins_{0}, play_coins_{0}, last_coin_{0}, away_offer_{0};
    std::string last_refusal_;
    eng::Scene* cached_scene_ = nullptr;
    std::unordered_map<std::string, eng::Node*> cached_;  // asked for many times a frame
    uint64_t epoch_ = 1;  // moves on whenever cached_ is emptied, so the spots forget too
    Spot title_{"TitleObj"}, con_pop_{"ConPop"}, ad_stand_in_{"AdStandIn"}, away_pop_{"AwayPop"},
        away_video_{"AwayPop/btn_video"};
    std::vector<Spot> look_popups_, look_buttons_;  // one each for every AnswerLooks() entry
    // The milestones of Watch() that come once, already recorded.
    bool blessing_recorded_[3] = {}, wife_recorded_ = false, son_recorded_ = false, daughter_recorded_ = false,
         story_recorded_ = false, ending_recorded_ = false, water_recorded_ = false;
};
