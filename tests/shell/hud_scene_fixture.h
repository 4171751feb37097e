#pragma once
// The HUD as the game builds it: hud.json laid out in a scene with the real
// shell behaviours, TouchGather in the world, recorded sounds, and helpers
// to touch a node where it is drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/scene_builders.h"
#include "dig/touch_gather.h"
#include "engine/behaviour_registry.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "shell/register.h"
#include "shell/sound_manager.h"

class HudSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        eng::Timers().Clear();
        eng::Routines().Clear();
        eng::Input::Reset();
        ProtectedPrefs::SetStore(&prefs);
        for (const char* s : {"button", "alam", "present", "jong"}) audio.AddSound({s});
        audio.AddSound({"bgm_1", false, 1.0f, 8.0f, true});
        audio.AddSound({"bgm_2", false, 1.0f, 8.0f, true});
        SoundManager::Install(&audio);
        RegisterShellBehaviours();
        // Other rooms' code; plain stand-ins do for the HUD.
        for (const char* name : {"Title", "StoryStart", "WhereGage"})
            if (!eng::BehaviourRegistry::Has(name)) eng::BehaviourRegistry::Register<eng::Behaviour>(name);
        layout = eng::Layout::FromFile((AssetDir() / "scene" / "game" / "hud.json").string());
        layout->BuildInto(scene);
        BeforeStart();
        scene.Start();
    }

    void TearDown() override {
        eng::Input::Reset();
        eng::Timers().Clear();
        eng::Routines().Clear();
        SoundManager::Install(nullptr);
        ProtectedPrefs::SetStore(nullptr);
        GameVar::ResetToDefaults();
    }

    virtual void BeforeStart() {}

    eng::Node* N(const std::string& name) {
        eng::Node* n = scene.Find(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    eng::Vec2 ScreenPointOf(const eng::Node& n) {
        const eng::Vec3 p = n.WorldPos();
        return scene.CanvasToScreen({p.x, p.y});
    }
    // What a press on the node sends, as the press dispatch would send it.
    eng::SendResult Press(const std::string& name) { return eng::Messages::SendCommand(scene, N(name)->on_press); }

    eng::MemoryPrefStore prefs;
    eng::RecordingAudio audio;
    std::shared_ptr<eng::Layout> layout;
    eng::Scene scene{"GameScene"};
};
