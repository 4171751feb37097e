#pragma once
// The upgrade rows (assets/scene/game/upgrade.json) built under a bare
// "Pop_Upgrade" frame, with stand-ins for the HUD and the work loop that
// write down "target.Operation:arg" when called.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "progress/register_upgrade.h"
#include "progress/upgrade_popup.h"
#include "shell/sound_manager.h"

class UpgradeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        AllTotals();
        for (const char* s : {"present", "alam", "button"}) audio.AddSound({s});
        SoundManager::Install(&audio);
        RegisterUpgradeBehaviours();

        auto owned = std::make_unique<eng::Scene>("GameScene");
        scene = owned.get();
        frame = scene->canvas().AddChild(std::make_unique<eng::Node>("Pop_Upgrade"));
        frame->AddChild(std::make_unique<eng::Node>("content"));
        frame->SetActive(false);
        eng::Layout::FromFile((AssetDir() / "scene/game/upgrade.json").string())->BuildInto(*scene);
        Stand("UIManager", "ui_manager", {"ShowMessage", "SetCoin", "SetGold"});
        Stand("TouchGather", "touch_gather",
              {"SetUpgrade_OX_amount", "Check_ox_charge_in_upgrade", "SetUpgrade_HP_amount"});
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        pop = frame->Get<Pop_Upgrade>();
    }

    void TearDown() override {
        SoundManager::Install(nullptr);
        Reset();
        GameVar::TEST = false;
    }

    static void Reset() { ResetEngine(); }

    static void AllTotals() {
        GameVar::calurate_earn_total_kim();
        GameVar::calurate_power_total_kim();
        GameVar::calurate_hp_total_kim();
        GameVar::calurate_restore_total_kim();
        GameVar::calurate_ox_total_kim();
    }

    void Stand(const std::string& name, const std::string& tag, const std::vector<std::string>& ops) {
        eng::Node* n = scene->world().AddChild(std::make_unique<eng::Node>(name));
        n->tag = tag;
        for (const std::string& op : ops)
            eng::Messages::Register(n, op, [this, tag, op](const std::string& a) -> std::optional<std::string> {
                calls.push_back(tag + "." + op + (a.empty() ? "" : ":" + a));
                return std::nullopt;
            });
    }

    void Open() { frame->SetActive(true); }
    eng::Node* Text(const std::string& name) { return frame->FindDescendant(name); }
    eng::Node* Button(const std::string& key) { return frame->FindDescendant("btn_" + key); }
    // The button's own bindings, as a finger would send them.
    void Down(const std::string& key) { eng::Messages::SendCommand(*scene, Button(key)->on_press); }
    void Up(const std::string& key) { eng::Messages::SendCommand(*scene, Button(key)->on_release); }
    void Tap(const std::string& key) {
        Down(key);
        Up(key);
    }
    // Frames of 10 ms: timers, then routines, as the loop runs them.
    void Run(double seconds) {
        for (int i = 0, n = int(seconds * 100 + 0.5); i < n; ++i) {
            eng::Timers().Advance(0.01);
            eng::Routines().Advance(0.01);
        }
    }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
    int Played(const std::string& name) const {
        auto n = audio.PlayedNames();
        return int(std::count(n.begin(), n.end(), name));
    }

    eng::RecordingAudio audio;
    std::vector<std::string> calls;
    eng::Scene* scene = nullptr;
    eng::Node* frame = nullptr;
    Pop_Upgrade* pop = nullptr;
};
