#pragma once
// What the popup fixtures share: a fresh engine and game state, the popup's
// sounds recorded, its layout built under bare HUD frames, and stand-ins for
// other rooms that write down "target.Operation:arg" when called.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/fresh_engine.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "shell/sound_manager.h"

class PopupFixture : public ::testing::Test {
protected:
    // Fresh engine and defaults with every total worked out; the popup's sounds installed.
    void Begin(std::initializer_list<const char*> sounds) {
        ResetEngine();
        calls.clear();
        audio.Clear();
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        AllTotals();
        for (const char* s : sounds) audio.AddSound({s});
        SoundManager::Install(&audio);
    }

    void NewScene() {
        owned_ = std::make_unique<eng::Scene>("GameScene");
        scene = owned_.get();
    }
    // A hidden frame with its "content", as the HUD has it before the popup opens.
    eng::Node* BareFrame(const char* name) {
        eng::Node* f = scene->canvas().AddChild(std::make_unique<eng::Node>(name));
        f->AddChild(std::make_unique<eng::Node>("content"));
        f->SetActive(false);
        return f;
    }
    void Build(const char* layout) {
        eng::Layout::FromFile((AssetDir() / "scene/game" / layout).string())->BuildInto(*scene);
    }
    void StartScene() {
        eng::Scenes::SetCurrent(std::move(owned_));
        scene->Start();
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

    void Stand(const std::string& name, const std::string& tag, const std::vector<std::string>& ops) {
        eng::Node* n = scene->world().AddChild(std::make_unique<eng::Node>(name));
        n->tag = tag;
        for (const std::string& op : ops)
            eng::Messages::Register(n, op, [this, tag, op](const std::string& a) -> std::optional<std::string> {
                calls.push_back(tag + "." + op + (a.empty() ? "" : ":" + a));
                return std::nullopt;
            });
    }

    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
    int Played(const std::string& name) const {
        auto n = audio.PlayedNames();
        return int(std::count(n.begin(), n.end(), name));
    }

    eng::RecordingAudio audio;
    std::vector<std::string> calls;
    eng::Scene* scene = nullptr;

private:
    std::unique_ptr<eng::Scene> owned_;
};
