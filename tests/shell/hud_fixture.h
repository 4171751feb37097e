/*
 * Gives each test a fresh HUD scene and clears the process-wide state around it: game variables,
 * timers, routines, the message log and the installed sound device. SetUp builds the scene last,
 * and TearDown destroys it first. Tests call operations on ui, move time with Wait, then read the
 * outcome through Shown, Played, Said and dialogue_keys.
 */
#pragma once
// A small game scene for the HUD: the UIManager node with the pieces of the
// HUD its operations touch, a stand-in dialogue popup, recorded sounds and
// messages, and a clock the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "shell/message_log.h"
#include "shell/popup_frames.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

class HudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::TEST = true;  // closers save; nothing to write to here
        eng::Timers().Clear();
        eng::Routines().Clear();
        MessageLog::Clear();
        for (const char* s : {"button", "alam", "present", "gang_up", "jong", "auto", "part", "title_touch"})
            audio.AddSound({s});
        // Installed before BuildScene, so the device is in place when the scene starts.
        SoundManager::Install(&audio);
        BuildScene();
    }

    void TearDown() override {
        scene.reset();
        eng::Timers().Clear();
        eng::Routines().Clear();
        // The recorder is a member of this fixture and dies with it, so the global sound manager
        // must let go of it here.
        SoundManager::Install(nullptr);
        GameVar::ResetToDefaults();
    }

    // The parent takes ownership of the new node; the returned pointer is only borrowed and lasts
    // as long as the scene does.
    eng::Node* Add(eng::Node& parent, const std::string& name, bool active = true) {
        auto n = std::make_unique<eng::Node>(name);
        n->SetActive(active);
        return parent.AddChild(std::move(n));
    }

    // Runs from SetUp rather than a constructor, so an override in a derived fixture takes effect.
    // An override has to set scene, hud and ui itself, because the helpers use them unchecked.
    virtual void BuildScene() {
        scene = std::make_unique<eng::Scene>("GameScene");
        eng::Node& canvas = scene->canvas();
        hud = Add(canvas, "UIManager");
        hud->tag = "ui_manager";
        ui = hud->Add<UIManager>();
        for (const char* n : {"coin_txt", "gold_txt", "star_txt", "gacha_time_txt", "chukbok_alarm_txt",
                              "arti_show_txt", "skill_show_txt", "MessageObj", "WarnObj", "u_a",
                              "title_bg", "title_obj"})
            Add(*hud, n);
        for (const char* n : {"TitleObj", "story_obj", "StoryStartObj", "LinkPop",
                              "mission_fill_obj", "plus_rubi_txt_obj"})
            Add(*hud, n, false);
        eng::Node* top = Add(*hud, "sangdan_btn_ground");
        for (const char* n : {"egg", "egg_txt", "arti_on", "StarGage", "drill_gage", "skill_gage", "skill_on",
                              "auto", "auto_txt", "gacha"})
            Add(*top, n);
        eng::Node* star = top->Find("StarGage");
        for (const char* n : {"kok_bg", "kok_cooldownImg", "kok_icon_txt", "kok_icon_ani"}) Add(*star, n);
        Add(*hud, "hadan_btn_ground");
        for (const PopupFrameInfo& p : PopupFrames()) Add(*hud, p.name, false)->Add<PopupFrame>();
        con_pop = Add(*hud, "ConPop", false);
        // Stands in for the dialogue popup: it records the page key it is sent and returns no
        // value.
        eng::Messages::Register(con_pop, "SetSort", [this](const std::string& key) -> std::optional<std::string> {
            dialogue_keys.push_back(key);
            return std::nullopt;
        });
        scene->Start();
    }

    // Moves timers and routines on by `seconds`, in steps of one frame.
    void Wait(double seconds, double step = 1.0 / 60) {
        // The last step is cut to what remains: Wait(0.14) runs eight steps of 1/60 s and one of
        // about 0.0067 s. The 1e-9 margin keeps rounding in t from adding a sliver of a step at
        // the end.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            const double dt = std::min(step, seconds - t);
            eng::FrameTimes ft = eng::CurrentFrameTimes();
            ft.delta = float(dt);
            ft.time += dt;
            // The new frame times are published before anything advances, so callbacks that read
            // the clock see the current step.
            eng::SetFrameTimes(ft);
            eng::Timers().Advance(dt);
            eng::Routines().Advance(dt);
        }
    }

    eng::Node* N(const std::string& name) { return hud->FindDescendant(name); }
    // Also false when the node is active but a parent is hidden. The name must exist under hud,
    // since the lookup result is not checked.
    bool Shown(const std::string& name) { return N(name)->active_in_hierarchy(); }
    int Played(const std::string& name) const {
        int c = 0;
        for (const auto& s : audio.PlayedNames()) c += s == name;
        return c;
    }
    int Said(const std::string& kind, const std::string& text) const {
        int c = 0;
        for (const auto& m : MessageLog::All()) c += m.kind == kind && m.text == text;
        return c;
    }

    eng::RecordingAudio audio;
    std::unique_ptr<eng::Scene> scene;
    // These three pointers refer to nodes and a behaviour owned by scene, so they are invalid once
    // TearDown resets it.
    eng::Node* hud = nullptr;
    eng::Node* con_pop = nullptr;
    UIManager* ui = nullptr;
    std::vector<std::string> dialogue_keys;
};
