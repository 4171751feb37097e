// The egg dungeon's rules and its scene side, in the real game scene.
#include <gtest/gtest.h>

#include "tests/world/whole_scene_fixture.h"
#include "engine/body.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"
#include "world/ui_manager_egg.h"

namespace {

using GV = GameVar;

// Tests the dungeon's rules as plain functions first, then plays them out in the whole game scene.
// Time is counted in tenths of a second, so 199 reads as 19.9 and anything below zero as 0. The
// scene tests move timers with Seconds and bodies with Frames, and read the outcome from nodes,
// the camera, global variables and the reply to the EggState message. Entering and leaving are
// called directly, with the globals they depend on set by hand.
TEST(EggRules, TimeTextHasOneDecimalAndNoTrailingZero) {
    const std::pair<int, const char*> cases[] = {
        {200, "20초"}, {199, "19.9초"}, {190, "19초"}, {101, "10.1초"}, {1, "0.1초"}, {0, "0초"}, {-2, "0초"}};
    for (auto [tenths, text] : cases) EXPECT_EQ(egg::TimeText(tenths), text) << tenths;
}

// Each fifth of the bar lost adds a stage, and the edge belongs to the more broken side: 0.81 is
// still stage 0, while 0.8 is stage 1. From 0.2 down it stays at 4.
TEST(EggRules, CrackStageFollowsTheStrengthBarAtItsEdges) {
    const std::pair<float, int> cases[] = {{1.0f, 0},  {0.81f, 0}, {0.8f, 1},  {0.61f, 1}, {0.6f, 2},
                                           {0.41f, 2}, {0.4f, 3},  {0.21f, 3}, {0.2f, 4},  {0.000001f, 4}};
    for (auto [fill, stage] : cases) EXPECT_EQ(egg::CrackStage(fill), stage) << fill;
}

// The table ends at pickaxe 46; numbers beyond it or below zero give a strength of 0 instead of
// reading outside it.
TEST(EggRules, StrengthOfTheNextEggAndNoneOffTheTable) {
    const std::pair<int, BigInt> cases[] = {
        {1, BigInt(3000)},           {2, BigInt(30000)},
        {10, BigInt(2000000)},       {28, *BigInt::Parse("3300000000")},
        {46, *BigInt::Parse("4500000000000")}, {47, BigInt(0)},
        {-1, BigInt(0)},             {60, BigInt(0)}};
    for (const auto& [kok, strength] : cases) EXPECT_EQ(egg::StrengthFor(kok), strength) << kok;
}

TEST(EggRules, APickaxeNumberBelowTheTableIsRefusedQuietly) {
    GV::ResetToDefaults();
    GV::kok_index = GV::cur_kok_index = -3;
    // Quiet is told apart by its kind, while a number past the last pickaxe is refused with a text
    // for the player.
    EXPECT_EQ(egg::EntryRefusal().kind, egg::Refusal::Quiet);
    GV::kok_index = GV::cur_kok_index = 52;
    EXPECT_EQ(egg::EntryRefusal().text, "모든 곡괭이를 얻었습니다");
    GV::ResetToDefaults();
}

class EggScene : public WholeSceneFixture {
protected:
    void SetUp() override {
        RegisterAllBehaviours();
        Prepare();
        // Set before the scene is built, so the behaviours find the first tombstone already broken
        // when they start.
        GV::BISUK_1_DESTROY = true;
        BuildScene();
        Frames(30);
        ui = scene->FindWithTag("ui_manager")->Get<UIManager>();
        front = scene->FindWithTag("front_manager")->Get<FrontManager>();
    }
    // Advances the timers only; no frame is stepped, so falling bodies need Frames instead.
    void Seconds(double s) { eng::Timers().Advance(s); }
    bool Alive() {
        // Needs a handler that answers EggState, since the value is dereferenced unchecked. The
        // reply is searched as text, so a space after the colon would already read as not alive.
        const std::string st = *eng::Messages::Send(ui->node, "EggState").value;
        return st.find("\"EGG_ALIVE\":true") != std::string::npos;
    }
    UIManager* ui = nullptr;
    FrontManager* front = nullptr;
};

TEST_F(EggScene, TheTwentySecondsEndOnTheTwoHundredthTickNotOneLater) {
    GV::kok_index = GV::cur_kok_index = 1;
    ui->Set_Egg_UI(true);
    ui->StartEggTime();
    // Half a tick before the end: 199 ticks of 0.1 s have run and one tenth is left. The next 0.1
    // s reaches 20.05 s and so takes in the 200th.
    Seconds(19.95);
    EXPECT_TRUE(Alive());
    EXPECT_EQ(scene->Find("egg_time_txt")->text, "0.1초");
    Seconds(0.1);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(scene->Find("egg_time_txt")->text, "0초");
    EXPECT_TRUE(GV::POP_UP);
}

TEST_F(EggScene, TheShellBurstsIntoFourFallingBodiesSizedByTheEggThatThenLeave) {
    struct Case {
        int kok;
        float scale;
    };
    for (const Case c : {Case{3, 0.5f}, Case{12, 0.7f}, Case{25, 1.0f}, Case{30, 1.3f}}) {
        SCOPED_TRACE(c.kok);
        GV::kok_index = c.kok;
        ui->in_egg_move();
        eng::Node* egg_node = front->ShownEgg();
        ASSERT_NE(egg_node, nullptr);
        // Read before the egg is destroyed, because ShownEgg returns null afterwards.
        const float egg_x = egg_node->WorldPos().x;
        front->Destroy_Egg();
        EXPECT_EQ(front->ShownEgg(), nullptr);
        std::vector<eng::Node*> shells;
        for (int i = 1; i <= 4; ++i) {
            eng::Node* n = scene->Find("pa_egg_" + std::to_string(i) + "_pref");
            ASSERT_NE(n, nullptr);
            ASSERT_NE(n->Get<eng::Body>(), nullptr);
            EXPECT_FLOAT_EQ(n->scale.x, c.scale);
            shells.push_back(n);
        }
        EXPECT_LT(shells[0]->Get<eng::Body>()->velocity.x, 0) << "the left pieces fly left";
        EXPECT_GT(shells[3]->Get<eng::Body>()->velocity.x, 0);
        // Checked before any frame runs, while the piece still stands at its starting point.
        EXPECT_FLOAT_EQ(shells[0]->pos.x, egg_x) << "from where the egg stood";
        Frames(10);
        EXPECT_LT(shells[0]->pos.x, egg_x);
        EXPECT_GT(shells[3]->pos.x, egg_x);
        Frames(120);
        // Looked up by name, as the stored pointers no longer hold once the pieces are gone. They
        // must be gone before the next round, which searches for the same names.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(scene->Find("pa_egg_" + std::to_string(i) + "_pref"), nullptr);
    }
}

TEST_F(EggScene, OutOfTheDungeonTheSurfaceComesBackAsItWas) {
    // Only the wife is marked as out, so coming back must show her and still leave SUN hidden.
    GV::WIFE_OUT = true;
    GV::kok_index = GV::cur_kok_index = 5;
    // A copy, so the camera's later changes do not reach it.
    const eng::Camera before = scene->camera;
    ui->EggDoorIn();
    EXPECT_FALSE(scene->Find("FrontManager/WIFE")->active_self());
    EXPECT_FALSE(scene->Find("bisuk_front")->active_self());
    EXPECT_LT(scene->camera.height, before.height) << "closer in on the miner";
    GV::WHICH = 3;
    ui->EggDoorOut();
    EXPECT_TRUE(scene->Find("FrontManager/WIFE")->active_self());
    EXPECT_FALSE(scene->Find("FrontManager/SUN")->active_self()) << "only those who are out";
    EXPECT_TRUE(scene->Find("bisuk_front")->active_self());
    EXPECT_FLOAT_EQ(scene->camera.height, before.height);
    EXPECT_FLOAT_EQ(scene->camera.pos.y, before.pos.y);
    EXPECT_FALSE(scene->Find("egg_ui")->active_self());
    EXPECT_TRUE(scene->Find("kim_ojb/Canvas/work_gage")->active_self());
    // SetUp broke only the first tombstone, which leaves a goal for this line to name.
    EXPECT_TRUE(scene->Find("chukbok_alarm_txt")->active_self()) << "the second blessing is the next goal";
}

TEST_F(EggScene, TheNextGoalLineStaysAwayWhenThereIsNoGoalLeft) {
    GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::DOLPA_INDEX = 10;
    ui->SetChubok_Alarm();
    // The line has to be hidden before going in, or the check at the end would say nothing about
    // the way out.
    ASSERT_FALSE(scene->Find("chukbok_alarm_txt")->active_self());
    GV::kok_index = GV::cur_kok_index = 5;
    ui->EggDoorIn();
    GV::WHICH = 3;
    ui->EggDoorOut();
    EXPECT_FALSE(scene->Find("chukbok_alarm_txt")->active_self());
    EXPECT_TRUE(scene->Find("StarGage")->active_self()) << "the star bar after the third blessing";
}

}  // namespace
