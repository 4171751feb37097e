#pragma once
// The status sheet (assets/scene/game/status.json) built under a bare
// "Pop_Info" frame, run by the real frame loop at 60 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/engine/fresh_engine.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "progress/register_status.h"
#include "progress/status_popup.h"
#include "shell/sound_manager.h"

class StatusFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        audio.Clear();
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        AllTotals();
        for (const char* s : {"button", "bolloc"}) audio.AddSound({s});
        SoundManager::Install(&audio);
        RegisterStatusBehaviours();

        auto owned = std::make_unique<eng::Scene>("GameScene");
        scene = owned.get();
        frame = scene->canvas().AddChild(std::make_unique<eng::Node>("Pop_Info"));
        frame->AddChild(std::make_unique<eng::Node>("content"));
        frame->SetActive(false);
        eng::Layout::FromFile((AssetDir() / "scene/game/status.json").string())->BuildInto(*scene);
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        pop = frame->Get<Pop_Info>();
        panel = At("PopMoveLeft");
        drawer = panel ? panel->Get<PopMoveLeft>() : nullptr;
        bag_node = At("Pop_Bag");
        bag = bag_node ? bag_node->Get<Pop_Bag>() : nullptr;
        ASSERT_TRUE(pop && drawer && bag);
    }

    void TearDown() override {
        SoundManager::Install(nullptr);
        ResetEngine();
        GameVar::TEST = false;
    }

    static void AllTotals() {
        GameVar::calurate_earn_total_kim();
        GameVar::calurate_power_total_kim();
        GameVar::calurate_hp_total_kim();
        GameVar::calurate_restore_total_kim();
        GameVar::calurate_ox_total_kim();
    }

    // Shown afresh, as the HUD shows it.
    void Open() {
        frame->SetActive(false);
        frame->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0f / 60);
    }
    eng::Node* At(const std::string& name) { return frame->FindDescendant(name); }
    std::string Text(const std::string& name) {
        eng::Node* n = At(name);
        return n ? n->text : "<missing " + name + ">";
    }
    bool Shown(const std::string& name) {
        eng::Node* n = At(name);
        return n && n->active_in_hierarchy();
    }
    // What a finger on the node sends.
    void Press(const std::string& name) { eng::Messages::SendCommand(*scene, At(name)->on_press); }
    int Played(const std::string& name) const {
        auto n = audio.PlayedNames();
        return int(std::count(n.begin(), n.end(), name));
    }

    eng::RecordingAudio audio;
    eng::GameLoop loop;
    eng::Scene* scene = nullptr;
    eng::Node* frame = nullptr;
    eng::Node* panel = nullptr;
    eng::Node* bag_node = nullptr;
    Pop_Info* pop = nullptr;
    PopMoveLeft* drawer = nullptr;
    Pop_Bag* bag = nullptr;
};
