#pragma once
// A small game scene for the work loop: the miner group with its figure and
// block gauge, the HUD read-outs, a touch blocker tagged "UI", a
// GameManager whose step events are counted, and TouchGather.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_manager.h"
#include "core/game_var.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/input.h"
#include "engine/memory_prefs.h"
#include "core/protected_prefs.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "progress/kim_main.h"

class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::STORY_SEE = true;
        eng::Timers().Clear();
        eng::Input::Reset();
        ProtectedPrefs::SetStore(&prefs);
    }

    void TearDown() override {
        eng::Timers().Clear();
        eng::Input::Reset();
        ProtectedPrefs::SetStore(nullptr);
        eng::Scenes::Unload();
    }

    static eng::Node* Add(eng::Node& parent, const std::string& name) {
        return parent.AddChild(std::make_unique<eng::Node>(name));
    }

    // Builds and starts the scene. `activate`: a returning game, whose
    // rhythm check and oxygen drain run from the start.
    void Build(bool activate = false) {
        GameVar::STORY_SEE = activate;
        auto owned = std::make_unique<eng::Scene>("GameScene");
        scene = owned.get();
        eng::Node& w = scene->world();

        eng::Node* gm = Add(w, "GameManager");
        gm->tag = "gamemanager";
        game_manager = gm->Add<GameManager>();
        game_manager->Step_Start.Subscribe([this] { ++steps; });
        game_manager->Step_StartGul.Subscribe([this] { ++gul_steps; });

        eng::Node* ojb = Add(w, "kim_ojb");
        miner = ojb->Add<kim_miner>();
        figure = Add(*ojb, "kim");
        look = figure->Add<kim_main>();
        for (const char* f : {"얼굴라인", "얼굴라인_부인", "아들모자라인", "얼굴라인_딸",
                              "얼굴라인_김만석_피곤", "얼굴라인_부인_피곤", "아들모자라인_피곤",
                              "얼굴라인_딸_피곤"})
            Add(*figure, f)->SetActive(std::string(f) == "얼굴라인");
        rest_sign = Add(*figure, "rest_sign");
        rest_sign->SetActive(false);
        eng::Node* canvas = Add(*ojb, "Canvas");
        gauge_group = Add(*canvas, "work_gage");
        eng::Node* frame = Add(*gauge_group, "gage_frame");
        block_gauge = Add(*frame, "kim_gage_img");
        block_text = Add(*gauge_group, "kim_energy_txt");
        Add(*canvas, "kim_earn_t");

        eng::Node& c = scene->canvas();
        hp_gauge = Add(c, "health_cooldownImg");
        hp_gauge->sprite = "hud/gauge_hp_fill";
        hp_icon = Add(c, "health_gauge_icon");
        hp_icon->sprite = "hud/icon_hp";
        rest_tag = Add(c, "hp_rest_tag");
        rest_tag->SetActive(false);
        hp_text = Add(c, "hp_energy_txt");
        ox_gauge = Add(c, "ox_cooldownImg");
        ox_text = Add(c, "ox_energy_txt");
        somo_text = Add(c, "deep_ox_somo_txt");
        eng::Node* ui = Add(c, "hud_button");  // covers the middle of the screen
        ui->tag = "UI";
        ui->touch = true;
        ui->size = {200, 200};

        eng::Node* tgn = Add(w, "TouchGather");
        tgn->tag = "touch_gather";
        tg = tgn->Add<TouchGather>();

        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        GameVar::STORY_SEE = true;
    }

    // Game time passes; every timer that falls due runs at its own time.
    // Tests wait to half a tick past the moment they look at.
    static void Wait(double seconds) { eng::Timers().Advance(seconds); }

    void Taps(int n) {
        for (int i = 0; i < n; ++i) tg->TouchHand();
    }

    void Hits(int n) {
        for (int i = 0; i < n; ++i) tg->kim_work_touch();
    }

    eng::MemoryPrefStore prefs;
    eng::Scene* scene = nullptr;
    GameManager* game_manager = nullptr;
    kim_miner* miner = nullptr;
    kim_main* look = nullptr;
    TouchGather* tg = nullptr;
    eng::Node* figure = nullptr;
    eng::Node* gauge_group = nullptr;
    eng::Node* block_gauge = nullptr;
    eng::Node* block_text = nullptr;
    eng::Node* hp_gauge = nullptr;
    eng::Node* hp_icon = nullptr;
    eng::Node* rest_tag = nullptr;
    eng::Node* rest_sign = nullptr;
    eng::Node* hp_text = nullptr;
    eng::Node* ox_gauge = nullptr;
    eng::Node* ox_text = nullptr;
    eng::Node* somo_text = nullptr;
    int steps = 0;
    int gul_steps = 0;
};
