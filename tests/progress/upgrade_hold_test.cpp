// Hold to repeat: one step on a tap, repeats after the initial delay while
// held, one more at release.
#include <gtest/gtest.h>

#include "tests/progress/upgrade_fixture.h"

using GV = GameVar;

namespace {

struct HoldCase {
    const char* key;
    double quiet_until;  // held this long: no step yet
    double first_by;     // held this long: the first repeated step has come
    double hold;         // a longer hold...
    int steps;           // ...makes this many steps, the release's included
    int presents;        // "present" sounds over that hold and release
};

int StepsOf(const std::string& key) {
    if (key == "kim_earn") return GV::KIM_EARN_LV.ToInt32();
    if (key == "ancient_rate") return int((GV::ancient_rate - 10.0f) / 0.1f + 0.5f);
    return int((GV::DRILL_PLUS_PER_TAP - 0.0025f) / 0.00005f + 0.5f);
}

}  // namespace

class UpgradeHoldTest : public UpgradeFixture, public ::testing::WithParamInterface<HoldCase> {
protected:
    void SetUp() override {
        UpgradeFixture::SetUp();
        GV::COIN = BigInt(1) * 1000000000 * 1000000;
        GV::GOLD = 100000;
        Open();
    }
};

TEST_P(UpgradeHoldTest, RepeatsAfterTheDelayAndOnceMoreAtRelease) {
    const HoldCase& c = GetParam();
    Down(c.key);
    Run(c.quiet_until);
    EXPECT_EQ(StepsOf(c.key), 0);
    Run(c.first_by - c.quiet_until);
    EXPECT_EQ(StepsOf(c.key), 1);
    Run(c.hold - c.first_by);
    Up(c.key);
    EXPECT_EQ(StepsOf(c.key), c.steps);
    EXPECT_EQ(Played("present"), c.presents);
    Run(1.0);
    EXPECT_EQ(StepsOf(c.key), c.steps) << "released: no more repeats";
}

// earn: first at 0.45 s, then every 0.04 s; ancient: 0.45 s, 0.05 s;
// drill: 0.55 s, 0.05 s. Coin steps are silent while held.
INSTANTIATE_TEST_SUITE_P(Buttons, UpgradeHoldTest,
                         ::testing::Values(HoldCase{"kim_earn", 0.43, 0.47, 1.00, 15, 1},
                                           HoldCase{"ancient_rate", 0.43, 0.47, 0.98, 12, 12},
                                           HoldCase{"drill_gage", 0.53, 0.57, 0.98, 10, 10}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(UpgradeFixture, QuickTapIsOneStepWithItsSound) {
    GV::COIN = 100000;
    Open();
    Down("kim_earn");
    Run(0.2);
    Up("kim_earn");
    Run(1.0);
    EXPECT_EQ(GV::KIM_EARN_LV, BigInt(1));
    EXPECT_EQ(Played("present"), 1);
}

TEST_F(UpgradeFixture, RefusedStepsKeepRepeatingWhileHeld) {
    GV::COIN = 250 + 300;  // two earn steps
    Open();
    Down("kim_earn");
    Run(1.0);  // 14 repeated steps
    Up("kim_earn");
    EXPECT_EQ(GV::KIM_EARN_LV, BigInt(2));
    EXPECT_EQ(Count("ui_manager.ShowMessage:2,코인이 부족합니다"), 13);
}

TEST_F(UpgradeFixture, ClosingThePopupEndsAHold) {
    GV::COIN = BigInt(1) * 1000000000;
    Open();
    Down("kim_earn");
    Run(0.5);
    const BigInt level = GV::KIM_EARN_LV;
    frame->SetActive(false);
    Run(1.0);
    EXPECT_EQ(GV::KIM_EARN_LV, level);
    EXPECT_FALSE(pop->PRESS);
}

TEST_F(UpgradeFixture, PressingAgainBeforeReleaseLeavesNoStrayRepeat) {
    GV::COIN = BigInt(1) * 1000000000;
    Open();
    Down("kim_earn");
    Run(0.2);
    Down("kim_earn");
    Run(0.1);
    Up("kim_earn");
    Run(1.0);
    EXPECT_EQ(GV::KIM_EARN_LV, BigInt(1));
}
