/*
 * Runs the dialogue popup from its real layout, with nothing else of the game around it. A test
 * opens a page by key, taps the advance button, moves the timers forward and reads title, line and
 * portrait straight from the popup's nodes. End actions land in one shared list in the order they
 * were sent, so a test can check the sequence as well as the set. The two close operations also
 * hide the popup, which is how a test sees that a scene is over. Engine state and GameVar are
 * global, so they are reset around each test.
 */
#pragma once
// The dialogue layout (assets/scene/game/dialogue.json) in a small scene, with
// stand-ins for the objects its end actions talk to: each writes down
// "target.Operation:arg" when called. The stand-in HUD closes the popup the
// way the real one does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/fresh_engine.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/behaviour_registry.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "shell/con_pop.h"
#include "shell/register_dialogue.h"
#include "shell/sound_manager.h"

class DialogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        for (const char* s : {"button", "pop", "present", "alam"}) audio.AddSound({s});
        SoundManager::Install(&audio);
        // Must come before BuildInto: a layout names its behaviours as text, and ConPop is fetched
        // from the node right after the build.
        RegisterDialogueBehaviours();

        auto owned = std::make_unique<eng::Scene>("GameScene");
        // The raw pointer stays usable after SetCurrent takes ownership below; scene, pop_node and
        // pop last only as long as that scene does.
        scene = owned.get();
        eng::Layout::FromFile((AssetDir() / "scene/game/dialogue.json").string())->BuildInto(*scene);
        pop_node = scene->canvas().FindDescendant("ConPop");
        pop = pop_node->Get<ConPop>();
        Stand("UIManager", "ui_manager",
              {"ShowMessage", "Upjuk_Alarm", "ending_start", "ending_start_1", "SetCoin", "SetGold"});
        eng::Node* ui = scene->Find("UIManager");
        for (const char* close : {"ConVer_x", "ConVer_Rocket_x"})
            eng::Messages::Register(ui, close, [this, close](const std::string&) -> std::optional<std::string> {
                calls.push_back(std::string("ui_manager.") + close);
                pop_node->SetActive(false);
                return std::nullopt;
            });
        Stand("TouchGather", "touch_gather",
              {"kim_go", "Why_Ox_Con_End", "SetUpgrade_OX_amount", "Check_ox_charge"});
        Stand("FrontManager", "front_manager", {"Show_2_man", "SetRocketIn"});
        Stand("StoryStartObj", "", {"NotFirstGame"});
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
    }

    void TearDown() override {
        // The sound manager was given a pointer to the audio member, which dies with the fixture,
        // so it is taken out first.
        SoundManager::Install(nullptr);
        Reset();
        GameVar::TEST = false;
    }

    static void Reset() { ResetEngine(); }

    // A node that records the operations it is sent. Its calls are written
    // under `tag` when it has one, else under its name.
    void Stand(const std::string& name, const std::string& tag, const std::vector<std::string>& ops) {
        eng::Node* n = scene->world().AddChild(std::make_unique<eng::Node>(name));
        n->tag = tag;
        const std::string who = tag.empty() ? name : tag;
        for (const std::string& op : ops)
            eng::Messages::Register(n, op, [this, who, op](const std::string& a) -> std::optional<std::string> {
                // With tag "ui_manager", operation "Upjuk_Alarm" and argument "1" this writes
                // "ui_manager.Upjuk_Alarm:1"; without an argument the colon is left out too.
                calls.push_back(who + "." + op + (a.empty() ? "" : ":" + a));
                return std::nullopt;
            });
    }

    // What UIManager.ConVer does.
    void Open(const std::string& key) {
        pop_node->SetActive(true);
        eng::Messages::Send(*scene, "ConPop", "SetSort", key);
    }
    // The advance button's own binding.
    void Press() { eng::Messages::SendCommand(*scene, Ok()->on_press); }
    // Moves the timers only; no frame is stepped.
    void Wait(double s) { eng::Timers().Advance(s); }

    eng::Node* Ok() { return pop_node->Find("bg/ok"); }
    std::string Title() { return pop_node->FindDescendant("title_txt")->text; }
    std::string Line() { return pop_node->FindDescendant("content_txt")->text; }
    std::string Portrait() { return pop_node->FindDescendant("img")->sprite; }
    bool Shown() { return pop_node->active_in_hierarchy(); }

    eng::RecordingAudio audio;
    std::vector<std::string> calls;
    eng::Scene* scene = nullptr;
    eng::Node* pop_node = nullptr;
    ConPop* pop = nullptr;
};
