/*
 * Checks the countdown to the free draw: it ticks once a second, shows the time left, and at its
 * end raises FREE_GACHA_ENABLE, refills the seconds and stops its timer. Waits go in steps of 0.25
 * s, which add up without rounding error. BuildScene runs again where the HUD has to open on other
 * saved seconds.
 */
#include "tests/shell/hud_fixture.h"

namespace {

using HudFreeDraw = HudFixture;

TEST_F(HudFreeDraw, CountsDownFromTenMinutesToTheDraw) {
    // the opening started the countdown at 600 s
    EXPECT_EQ(N("gacha_time_txt")->text, "10:0");
    EXPECT_EQ(N("gacha")->color, (eng::Color{255, 255, 255, 70}));
    // The waits run through the 600 s: two single seconds leave 598, 55 more leave 543 (9:3), 540
    // leave 3 and 2 leave 1, so one last second remains after the loop.
    const std::vector<std::pair<double, std::string>> steps = {
        {1, "9:59"}, {1, "9:58"}, {55, "9:3"}, {540, "0:3"}, {2, "0:1"},
    };
    for (const auto& [wait, text] : steps) {
        Wait(wait, 0.25);
        EXPECT_EQ(N("gacha_time_txt")->text, text);
    }
    EXPECT_FALSE(GameVar::FREE_GACHA_ENABLE);
    Wait(1, 0.25);
    EXPECT_EQ(N("gacha_time_txt")->text, "뽑기");
    EXPECT_TRUE(GameVar::FREE_GACHA_ENABLE);
    EXPECT_EQ(GameVar::free_gacha_time, 600);
    EXPECT_EQ(N("gacha")->color, (eng::Color{255, 255, 255, 255}));
    EXPECT_FALSE(eng::Timers().IsPending(ui, "StartFreeGachaTime"));
}

TEST_F(HudFreeDraw, ASecondRefreshDoesNotStartASecondCountdown) {
    ui->SetFreeGacha();
    ui->SetFreeGacha();
    Wait(1, 0.25);
    // A timer for the opening and one for each refresh would have left 597.
    EXPECT_EQ(GameVar::free_gacha_time, 599);
}

TEST_F(HudFreeDraw, ResumesFromTheSavedSeconds) {
    GameVar::free_gacha_time = 65;
    BuildScene();
    EXPECT_EQ(N("gacha_time_txt")->text, "1:5");
}

TEST_F(HudFreeDraw, ACountdownAtOrBelowZeroEndsAtTheNextTick) {
    // Whatever a damaged or edited value says, the draw becomes ready, not a
    // countdown that wrapped round to decades.
    for (int32_t seconds : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(seconds);
        // The pass before left the draw ready; without lowering the flag the check below would
        // hold even if no tick came.
        GameVar::FREE_GACHA_ENABLE = false;
        GameVar::free_gacha_time = seconds;
        BuildScene();
        Wait(1, 0.25);
        EXPECT_TRUE(GameVar::FREE_GACHA_ENABLE);
        EXPECT_EQ(GameVar::free_gacha_time, 600);
        EXPECT_EQ(N("gacha_time_txt")->text, "뽑기");
    }
}

}  // namespace
