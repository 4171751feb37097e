#pragma once
// The real game scene built from every fragment in assets/scene/game, started
// and past the title, driven frame by frame by the real loop.
#include <gtest/gtest.h>

#include <memory>

#include "app/register_all.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"

class WholeSceneFixture : public ::testing::Test {
protected:
    // Defaults for a player past the story; set more before BuildScene().
    static void Prepare() {
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        GameVar::STORY_SEE = true;
    }
    void BuildScene() {
        eng::Timers().Clear();
        eng::Routines().Clear();
        auto s = std::make_unique<eng::Scene>("GameScene");
        eng::Layout::FromJson(MergeLayoutFragments(AssetDir() / "scene" / "game"))->BuildInto(*s);
        scene = s.get();
        eng::Scenes::SetCurrent(std::move(s));
        scene->Start();
        // Past the title, as after the title tap.
        if (eng::Node* t = scene->Find("TitleObj")) t->SetActive(false);
    }
    void TearDown() override {
        eng::Timers().Clear();
        eng::Routines().Clear();
        eng::Scenes::SetCurrent(nullptr);
        GameVar::ResetToDefaults();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0f / 60);
    }

    eng::GameLoop loop;
    eng::Scene* scene = nullptr;
};
