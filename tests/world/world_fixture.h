/*
 * Runs world behaviours together with GameManager and UIManager in a cut-down scene, without
 * reading the game's layout fragments. RegisterOnce has to come first, because the layout names
 * behaviours by their registered names; SetUp then builds the scene, makes it current, starts it
 * and looks up the managers. Tests change GameVar or call a manager, advance time with Frames or
 * Seconds and read the nodes through N. GameVar, the timers, the routines and the current scene
 * are global, so they are reset both before and after each test.
 */
#pragma once
// A small scene with the world room's pieces, built from a layout text, and
// a frame loop to drive it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/behaviour_registry.h"
#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/routine.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"
#include "world/register.h"

namespace world_test {

// Just the nodes the world code looks up, with the front scene at rest.
inline const char* kFixtureLayout = R"({
 "templates": {
   "pa_pref": {"sprite": "fx/debris_1_1", "behaviours": ["Debris"]},
   "pa_pref_wide": {"sprite": "fx/debris_1_2", "behaviours": ["Debris"]},
   "pa_bisuk_pref": {"sprite": "fx/bisuk_pa_1", "behaviours": ["Debris"]}
 },
 "nodes": [
  {"name": "GameManager", "tag": "gamemanager", "behaviours": ["GameManager"], "space": "world"},
  {"name": "UIManager", "tag": "ui_manager", "behaviours": ["UIManager"], "space": "canvas",
   "children": [
     {"name": "ConPop", "active": false}, {"name": "WarnObj"},
     {"name": "cur_meter_txt"}, {"name": "target_meter_txt"}, {"name": "deep_ox_somo_txt"},
     {"name": "Which", "active": false, "behaviours": ["which"], "children": [{"name": "txt"}]},
     {"name": "Bisuk_Messsage", "active": false, "behaviours": ["bisuk_message"], "children": [
        {"name": "message_txt"}, {"name": "enter_b"}, {"name": "close", "active": false}]},
     {"name": "SCREEN_MOVE", "active": false, "behaviours": ["screen_move"], "pos": [0, -277], "children": [
        {"name": "up_t", "pos": [0, 2220]}, {"name": "down_t", "pos": [0, -1666]}]}
   ]},
  {"name": "ground", "pos": [0, 1004.822], "behaviours": ["Ground"], "space": "world", "children": [
     {"name": "ground_sprite_1", "children": [{"name": "t1", "sprite": "world/ground_1"}]},
     {"name": "ground_sprite_2", "sprite": "world/ground_1"},
     {"name": "ground_hide", "sprite": "world/ground_hide"},
     {"name": "ulluk_1_1", "sprite": "world/ulluk_1_1", "pos": [0, -2000], "behaviours": ["Ulluck"]},
     {"name": "ulluk_2_1", "sprite": "world/ulluk_2_1"},
     {"name": "ulluk_1_2", "sprite": "world/ulluk_1_2", "active": false},
     {"name": "ulluk_2_2", "sprite": "world/ulluk_2_2", "active": false},
     {"name": "ulluk_1_3", "sprite": "world/ulluk_1_3", "active": false},
     {"name": "ulluk_2_3", "sprite": "world/ulluk_2_3", "active": false}
  ]},
  {"name": "floor", "space": "world", "children": [
     {"name": "ground_line_1", "sprite": "world/block"}, {"name": "ground_line_2", "sprite": "world/block"},
     {"name": "gul_hide_kim", "children": [{"name": "line_1", "sprite": "world/badak_line_jjin_2_w"},
                                           {"name": "line_2", "sprite": "world/badak_line_jjin_2_w"}]}
  ]},
  {"name": "gul", "pos": [0, 1060.94], "behaviours": ["Gul"], "space": "world", "children": [
     {"name": "gul_1_sprite", "sprite": "world/grrrr_total_muni"},
     {"name": "gul_2_sprite", "sprite": "world/grrrr_total_muni"}]},
  {"name": "FrontManager", "tag": "front_manager", "pos": [0, 763], "behaviours": ["FrontManager"], "space": "world",
   "children": [{"name": "TUZAZA", "active": false}, {"name": "rocket", "active": false},
                {"name": "WIFE", "active": false}, {"name": "SUN", "active": false}, {"name": "DDAL", "active": false}]},
  {"name": "rocket_t", "space": "world", "children": [
     {"name": "bed", "active": false}, {"name": "WIFE"}, {"name": "SUN"}, {"name": "DDAL"}]},
  {"name": "dig_frame", "space": "world", "children": [
     {"name": "gum_sprite", "sprite": "fx/none_ui"}, {"name": "gum_wide_sprite", "sprite": "fx/none_ui"},
     {"name": "hit_ani", "active": false}, {"name": "crush_t"}, {"name": "crush_t_1"}, {"name": "crush_t_2"},
     {"name": "crush_t_wide_1"}, {"name": "crush_t_wide_2"}, {"name": "crush_t_wide_3"}, {"name": "kok_pa_t"}]},
  {"name": "bisuk_mount", "space": "world", "children": [
     {"name": "Bisuk", "active": false, "behaviours": ["StoneObj"], "children": [{"name": "bisuk_sprite", "sprite": "world/bisuk_m_1"}]}]},
  {"name": "arti_box", "tag": "arti", "space": "world"},
  {"name": "arti_box_2", "tag": "arti", "space": "world"}
 ]
})";

// As an inline function it has a single done flag for the whole test program, even when several
// test files include this header. Tests that build their own scene call it too.
inline void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterWorldBehaviours();
    // These two are registered here by hand, under the names the fixture layout uses.
    eng::BehaviourRegistry::Register<GameManager>("GameManager");
    eng::BehaviourRegistry::Register<UIManager>("UIManager");
}

// Base for tests that need the whole small scene. GoogleTest makes a new object for each test, so
// the loop and the pointers are never carried over.
class WorldScene : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterOnce();
        // Defaults come first, then the two flags on top, since a later reset would wipe them out.
        // Tests set their own values after SetUp, when the scene has already started with these.
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        GameVar::STORY_SEE = true;
        eng::Timers().Clear();
        eng::Routines().Clear();
        auto s = std::make_unique<eng::Scene>("GameScene");
        eng::Layout::FromText(kFixtureLayout)->BuildInto(*s);
        // Kept before the move below empties s. Scenes owns the scene from then on, and this
        // pointer only looks at it.
        scene = s.get();
        // Made current before Start, so that code running during the start can already reach it
        // through Scenes.
        eng::Scenes::SetCurrent(std::move(s));
        scene->Start();
        // A quarter of a second. Tests that compare heights rely on the scene being at rest when
        // they begin.
        Frames(15);  // past the front scene's opening hold
        front = scene->FindWithTag("front_manager")->Get<FrontManager>();
        ui = scene->FindWithTag("ui_manager")->Get<UIManager>();
        gm = scene->FindWithTag("gamemanager")->Get<GameManager>();
    }
    void TearDown() override {
        // Timers are kept per owner, such as front or ui, so they and the routines are cleared
        // while those objects still exist; the scene is let go afterwards.
        eng::Timers().Clear();
        eng::Routines().Clear();
        eng::Scenes::SetCurrent(nullptr);
        GameVar::ResetToDefaults();
    }
    // Real time plays no part: each step is a fixed sixtieth of a second unless the caller passes
    // another, so results do not depend on the machine's speed.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
    // The product is cut to a whole number and one frame is added, so at least the asked time
    // passes: 0.25 s gives 16 frames and 1.5 s gives 91.
    void Seconds(float s) { Frames(int(s * 60) + 1); }
    // Accepts a bare name or a path such as rocket_t/WIFE. Callers use the result without a check,
    // so a node a test needs must be in the layout above.
    eng::Node* N(const std::string& name) { return scene->Find(name); }

    eng::GameLoop loop;
    eng::Scene* scene = nullptr;
    // These three belong to nodes of the scene and are valid from the end of SetUp until TearDown.
    FrontManager* front = nullptr;
    UIManager* ui = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace world_test
