// The drill's part flights on the real layout (assets/scene/game/drill.json):
// when each part leaves, where it lands, what the assembled drill shows, and
// stored stages out of range.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/fresh_engine.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/layout.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "progress/bupum_drill.h"
#include "progress/drill.h"
#include "progress/register_drill.h"
#include "shell/sound_manager.h"

namespace {

using GV = GameVar;

// Each test gets a reset engine, default game values and its own scene built from the real layout.
// Time moves only when a test calls for it, through eng::Timers().Advance or Run, so a departure
// can be checked to the millisecond.
class DrillParts : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        GV::ResetToDefaults();
        audio.AddSound({"part"});
        SoundManager::Install(&audio);
        // Registered before the layout is built: the test never adds the manager or the parts
        // itself, so the Get calls below rely on the build having attached them.
        RegisterDrillBehaviours();
        auto owned = std::make_unique<eng::Scene>("GameScene");
        // Taken before the move into Scenes below, which leaves owned empty.
        scene = owned.get();
        eng::Layout::FromFile((AssetDir() / "scene/game/drill.json").string())->BuildInto(*scene);
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        manager = scene->Find("BupumDrillManager")->Get<BupumDrillManager>();
        obj = scene->Find("Drill/drill_obj");
    }
    void TearDown() override {
        // The sound manager was given a pointer to the fixture's own audio member, so it is
        // detached before that member is destroyed.
        SoundManager::Install(nullptr);
        ResetEngine();
    }

    eng::Node* Part(int n) { return scene->Find("BupumDrillManager/" + std::to_string(n)); }
    // Reads the stage's own flag, so a stage can count as shown while drill_obj above it is
    // hidden.
    bool Stage(int n) { return obj->Find("drill_" + std::to_string(n))->active_self(); }
    // Which parts are out (shown) now.
    std::vector<int> Out() {
        std::vector<int> out;
        for (int n = 1; n <= 16; ++n)
            if (Part(n)->active_self()) out.push_back(n);
        return out;
    }
    // Game time with the physics steps a frame loop would run (1/50 s).
    void Run(double seconds) {
        // The small margin absorbs rounding in the repeated 0.02 sum. Without it, a sum landing
        // just under 1.0 would give Run(1.0) a 51st step.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) {
            // Timers go first, so a part that a timer shows in this step also gets its first
            // physics step in it.
            eng::Timers().Advance(0.02);
            for (int n = 1; n <= 16; ++n)
                if (Part(n)->active_in_hierarchy()) Part(n)->Get<Bupum_Drill>()->FixedUpdate(0.02f);
        }
    }

    eng::RecordingAudio audio;
    eng::Scene* scene = nullptr;
    BupumDrillManager* manager = nullptr;
    eng::Node* obj = nullptr;
};

TEST_F(DrillParts, ThreeStagesGoOutInOrderEveryPointZeroSevenSecondsAndLeaveInReverse) {
    GV::drill_index = 3;
    GV::DRILL_MODE = true;
    manager->Equip();
    struct Moment {
        double at;
        std::vector<int> out;
    };
    // Parts fly about 0.5 s, so none has landed by 0.16 s.
    double now = 0;
    // Samples 1 ms either side of the departures expected at 0.01, 0.08 and 0.15 s, so a part
    // leaving early or late fails one of the two.
    for (const Moment& m : std::vector<Moment>{{0.009, {}}, {0.011, {1}}, {0.079, {1}}, {0.081, {1, 2}},
                                               {0.149, {1, 2}}, {0.151, {1, 2, 3}}}) {
        // Advance takes a step, not a moment, hence the difference. No FixedUpdate runs in this
        // loop, so it checks departures only.
        eng::Timers().Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(Out(), m.out) << "at " << m.at;
    }
    // The last part leaves at 0.15 s and flies about 0.5 s, so one more second covers every
    // landing.
    Run(1.0);
    EXPECT_EQ(Out(), std::vector<int>{});
    EXPECT_TRUE(obj->active_self());
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(Stage(n), n <= 3) << n;
    for (int n = 1; n <= 3; ++n) {
        const eng::Vec3 p = Part(n)->pos, want = BupumDrillManager::Landing(n);
        EXPECT_FLOAT_EQ(p.x, want.x) << n;
        EXPECT_FLOAT_EQ(p.y, want.y) << n;
        EXPECT_FLOAT_EQ(obj->Find("drill_" + std::to_string(n))->pos.x, want.x) << "its stage shows where it landed";
    }

    GV::DRILL_MODE = false;
    manager->UnEquip();
    // Removal keeps the same rhythm: 0.011, 0.081 and 0.151 s after UnEquip, stage 3, stage 2 and
    // then the whole drill are gone.
    eng::Timers().Advance(0.011);
    EXPECT_EQ((std::vector<bool>{Stage(1), Stage(2), Stage(3)}), (std::vector<bool>{true, true, false}));
    eng::Timers().Advance(0.07);
    EXPECT_EQ((std::vector<bool>{Stage(1), Stage(2), Stage(3)}), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(obj->active_self());
    eng::Timers().Advance(0.07);
    EXPECT_FALSE(obj->active_self()) << "the drill goes with part 1";
    Run(1.0);
    EXPECT_EQ(Out(), std::vector<int>{});
    EXPECT_FLOAT_EQ(Part(1)->pos.x, -1000.0f) << "back at its waiting place";
}

TEST_F(DrillParts, StoredStagesOutOfRangeSendOnlyPartsThatExist) {
    struct Case {
        int drill_index;
        int stages;
    };
    // Zero and negative stages send nothing, and anything above 16 counts as 16. The largest int
    // is included because adding one to it would overflow. The cases share one scene, so each must
    // end with everything put away.
    for (const Case c : {Case{0, 0}, Case{-4, 0}, Case{16, 16}, Case{40, 16}, Case{2147483647, 16}}) {
        SCOPED_TRACE(c.drill_index);
        GV::drill_index = c.drill_index;
        GV::DRILL_MODE = true;
        manager->Equip();
        // With sixteen parts the last leaves at 0.01 + 15 * 0.07 = 1.06 s and lands near 1.56 s,
        // inside the two seconds.
        Run(2.0);
        int shown = 0;
        for (int n = 1; n <= 16; ++n) shown += Stage(n) ? 1 : 0;
        EXPECT_EQ(shown, c.stages);
        EXPECT_EQ(obj->active_self(), c.stages > 0);
        GV::DRILL_MODE = false;
        manager->UnEquip();
        Run(2.0);
        EXPECT_FALSE(obj->active_self());
        EXPECT_EQ(Out(), std::vector<int>{});
    }
}

TEST_F(DrillParts, AModeEndingWhilePartsAreStillComingTakesThemAllBack) {
    GV::drill_index = 16;
    GV::DRILL_MODE = true;
    manager->Equip();
    // By the same rhythm about nine parts have left by now and the rest still wait for their
    // timers, so UnEquip meets parts in all three states.
    Run(0.6);  // the first parts have landed, later ones are in the air or waiting
    ASSERT_TRUE(obj->active_self());
    GV::DRILL_MODE = false;
    manager->UnEquip();
    // Long enough for any departure still pending to fire, so one that was not cancelled would
    // show up in the checks below.
    Run(3.0);
    EXPECT_FALSE(obj->active_self());
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(Stage(n)) << n;
    EXPECT_EQ(Out(), std::vector<int>{});
}

TEST_F(DrillParts, PartTenMarksTheBoosterAndBigDrillsSeatTheMinerHigher) {
    struct Case {
        int drill_index;
        bool booster;
        bool second_seat;
    };
    // 5 and 6 sit on either side of the seat change; 10 is the stage that also sets the booster
    // flag.
    for (const Case c : {Case{5, false, false}, Case{6, false, true}, Case{10, true, true}}) {
        SCOPED_TRACE(c.drill_index);
        GV::drill_index = c.drill_index;
        // Cleared for each case, so a true value afterwards can only come from this case's Equip.
        GV::DRILL_10_EQUIP = false;
        GV::DRILL_MODE = true;
        manager->Equip();
        Run(2.0);
        EXPECT_EQ(GV::DRILL_10_EQUIP, c.booster);
        const eng::Vec3 kim = obj->Find("KIM")->pos;
        EXPECT_EQ(kim.x == Drill::kSecondSeat.x && kim.y == Drill::kSecondSeat.y, c.second_seat);
        GV::DRILL_MODE = false;
        manager->UnEquip();
        Run(2.0);
    }
}

}  // namespace
