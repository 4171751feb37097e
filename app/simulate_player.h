#pragma once
// The simulated player: one GameApp from a fresh install, driven through the
// same touches and operations a player's fingers reach. Each Step plays one
// frame and does at most one thing a player would do in it.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/game_app.h"
#include "app/simulate.h"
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

    // One frame and the player's answer to it.
    void Step();
    double now() const { return now_; }
    bool finished() const { return oil_; }
    // Seconds of game time since the last sign of progress.
    double idle_seconds() const { return now_ - last_progress_; }
    // Where the player stands and what holds him, for a stall report.
    std::string Situation() const;
    const BigInt& deepest() const { return deepest_; }

private:
    eng::Node* Node(const std::string& name);
    bool Shown(const std::string& name);
    void Frame(const FrameInput& in);
    void Run(double seconds);
    bool Press(const std::string& name);
    void Tap(double every);

    bool Answer();       // dialogues, tombstones, breakthroughs, popups that opened themselves, videos
    bool Title();
    bool Dig();
    bool Shop();         // upgrades and store items, at the surface
    bool RubyShop();
    bool Egg();
    bool Family();
    bool Boxes();
    bool Stars();
    bool Videos();
    bool Missions();
    void Watch();        // milestones and progress

    struct Buy {
        std::string where;  // "upgrade" or "store"
        std::string op;
        BigInt price;
        double value;       // worth per coin, for the saver
    };
    bool BuyOnce(std::set<std::string>& refused);

    SimOptions o_;
    SimRecord& record_;
    std::shared_ptr<eng::ManualClock> clock_;
    eng::MemoryPrefStore store_;
    std::unique_ptr<plat::NullAudio> silent_;
    std::unique_ptr<eng::RecordingAudio> audio_;
    std::unique_ptr<GameApp> app_;

    float dt_;
    double now_ = 0;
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
    double next_trace_ = 0;
    BigInt egg_power_tried_{-1};
    int egg_kok_tried_ = -1;
    double egg_tried_at_ = 0;
    BigInt deepest_{0};
    int best_kok_ = 0;
    int bought_ = 0, last_bought_ = 0;
    int dolpa_ = 0;
    std::string last_refusal_;
    eng::Scene* cached_scene_ = nullptr;
    std::map<std::string, eng::Node*> cached_;
};
