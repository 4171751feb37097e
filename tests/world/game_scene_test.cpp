// The real game scene built from every fragment: the world room's objects are
// where the code looks for them, and the picture reads as a game.
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/world/whole_scene_fixture.h"
#include "core/game_manager.h"
#include "dig/touch_gather.h"
#include "platform/renderer.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"
#include "world/register.h"

namespace {

using GV = GameVar;

class GameScene : public WholeSceneFixture {
protected:
    void SetUp() override {
        RegisterAllBehaviours();
        static bool world_done = false;
        if (!world_done) RegisterWorldBehaviours();
        world_done = true;
        Prepare();
        BuildScene();
        Frames(30);
    }
    // Writes the picture when TOSEONG_WORLD_SHOTS names a folder.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("TOSEONG_WORLD_SHOTS");
        if (dir) {
            EXPECT_TRUE(plat::RenderToPng(*scene, std::string(dir) + "/" + name + ".png"));
        }
    }
};

TEST_F(GameScene, WorldObjectsAreWhereTheCodeLooks) {
    for (const char* name : {"ground", "gul", "Bisuk", "bisuk_sprite", "gum_sprite", "gum_wide_sprite", "hit_ani",
                             "crush_t", "crush_t_wide_3", "rocket", "rocket_img", "effect_l", "effect_r", "TUZAZA",
                             "touch_tuzaza", "bisuk_front", "rocket_t", "Bisuk_Messsage", "enter_b", "close",
                             "SCREEN_MOVE", "up_t", "down_t", "Which", "ground_sprite_1", "ground_line_2",
                             "ulluk_2_5", "line_1", "line_2", "gul_1_sprite", "kim_mount"})
        EXPECT_NE(scene->Find(name), nullptr) << name;
    for (const char* tpl : {"pa_pref", "pa_pref_wide", "pa_bisuk_pref", "dust_pref"})
        EXPECT_TRUE(scene->layout->HasTemplate(tpl)) << tpl;
    auto* front = scene->FindWithTag("front_manager")->Get<FrontManager>();
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->ground, nullptr);
    EXPECT_NE(front->gul, nullptr);
    EXPECT_TRUE(scene->Find("rocket")->active_in_hierarchy());
    EXPECT_FLOAT_EQ(scene->Find("rocket")->pos.y, 147.0f);
    Shot("surface");
}

TEST_F(GameScene, DiggingScrollsTheSceneAndThrowsDebris) {
    auto* front = scene->FindWithTag("front_manager")->Get<FrontManager>();
    for (int i = 0; i < 6; ++i) {
        front->step_higher();
        Frames(8);
    }
    front->_deep = 6;
    front->CrushDummy();
    Frames(9);
    Shot("shaft");
    for (int i = 0; i < 30; ++i) {
        if (GV::GROUND_MOVE)
            scene->FindWithTag("gamemanager")->Get<GameManager>()->Step_Start();
        else
            front->step_higher();
        if (GV::GUL_MOVE) scene->FindWithTag("gamemanager")->Get<GameManager>()->Step_StartGul();
        Frames(8);
    }
    Frames(120);
    Shot("deep");
    EXPECT_TRUE(GV::GROUND_MOVE);
}

TEST_F(GameScene, ReadingTheSurfaceTombstonePutsTheFirstPickaxeInTheMinersHand) {
    GV::BISUK_TOUCH_IMPASS = true;
    eng::Node* first = scene->Find("kim_ojb/kim/kok/1");
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->active_self());
    auto* ui = scene->FindWithTag("ui_manager")->Get<UIManager>();
    ui->bisuk_touch();
    ui->bisuk_message_ok();
    EXPECT_TRUE(first->active_self());
}

struct PowerCase {
    const char* power;
    const char* depth;  // after one blow from the surface
};

// A one-blow break at any power moves the depth by exactly its step: within
// the float's range the single-precision multiple, beyond it the whole-number
// share of ten blocks.
TEST_F(GameScene, OneBlowAtAnyPowerMovesTheDepthExactly) {
    const std::vector<PowerCase> cases{
        {"1250", "26"},
        {"1000000000000000000000000000000", "19999998884239379536640212993"},
        {"10000000000000000000000000000000000000000", "200000000000000000000000000000000000001"},
    };
    for (const PowerCase& c : cases) {
        auto* tg = scene->FindWithTag("touch_gather")->Get<TouchGather>();
        auto* ui = scene->FindWithTag("ui_manager")->Get<UIManager>();
        GV::TOTAL_POWER_KIM = *BigInt::Parse(c.power);
        tg->kim_work_touch();
        Frames(6);  // the big crack, then the break
        EXPECT_EQ(GV::cur_meter.ToString(), c.depth) << "power " << c.power;
        Frames(30);
        // the counter chases it without wrapping
        EXPECT_TRUE(ui->meter_c > 0 && ui->meter_c <= GV::cur_meter * 2) << ui->meter_c.ToString();
        TearDown();
        SetUp();
    }
}

}  // namespace
