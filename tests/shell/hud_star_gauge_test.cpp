/*
 * Checks the star gauge through Kok_icon_setting, which adds its argument to GameVar::STAR and
 * redraws fill, number and background; 0 only refreshes. At three stars the gauge is full: the
 * fill stops at 1 and the full_alarm timer pulses the background. While FIRST_STAR_FULL is unset,
 * a full gauge also asks for a dialogue, so the tests of the pulse set that flag first.
 */
#include "tests/shell/hud_fixture.h"

namespace {

using HudStarGauge = HudFixture;

TEST_F(HudStarGauge, FillFollowsTheStarsBelowFull) {
    for (int stars : {0, 1, 2}) {
        GameVar::STAR = stars;
        ui->Kok_icon_setting(0);
        EXPECT_FLOAT_EQ(N("kok_cooldownImg")->fill, stars / 3.0f);
        EXPECT_EQ(N("kok_icon_txt")->text, std::to_string(stars));
    }
    EXPECT_EQ(N("kok_bg")->color, (eng::Color{0, 0, 0, 255}));
}

TEST_F(HudStarGauge, TheThirdStarStartsThePulseAndTheWarningOnce) {
    GameVar::FIRST_STAR_FULL = true;
    GameVar::STAR = 2;
    ui->Kok_icon_setting(0);
    ui->Kok_icon_setting(1);
    EXPECT_EQ(GameVar::STAR, 3);
    EXPECT_FLOAT_EQ(N("kok_cooldownImg")->fill, 1.0f);
    EXPECT_TRUE(eng::Timers().IsPending(ui, "full_alarm"));
    ui->Kok_icon_setting(1);  // a fourth star while pulsing
    // The warning and its sound belong to the start of the pulse, not to each star, so the fourth
    // star adds neither.
    EXPECT_EQ(Said("warn", "별을 사용하세요"), 1);
    EXPECT_EQ(Played("gang_up"), 1);
    EXPECT_EQ(N("kok_icon_txt")->text, "4");
}

TEST_F(HudStarGauge, AStarOnTheLargestCountKeepsItThere) {
    GameVar::FIRST_STAR_FULL = true;
    GameVar::STAR = INT32_MAX;
    // One more would overflow the 32-bit count, so it has to stay at its limit.
    ui->Kok_icon_setting(1);
    EXPECT_EQ(GameVar::STAR, INT32_MAX) << "wrapped round to a negative count";
    EXPECT_EQ(N("kok_icon_txt")->text, "2147483647");
    EXPECT_FLOAT_EQ(N("kok_cooldownImg")->fill, 1.0f);
}

TEST_F(HudStarGauge, PulseMovesRedAndGreenTogetherAndTurnsAtTheEnds) {
    GameVar::FIRST_STAR_FULL = true;
    GameVar::STAR = 3;
    ui->Kok_icon_setting(0);
    // 50 ticks of 5 take red and green from 0 to 250. The steps of 1 ms are finer than the 10 ms
    // between ticks, and the extra 0.001 s makes sure the last tick has run.
    Wait(0.02 + 0.01 * 49 + 0.001, 0.001);  // the first tick, then 49 more: 50 ticks
    eng::Color c = N("kok_bg")->color;
    EXPECT_EQ(c.r, 250);
    EXPECT_EQ(c.g, 250);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 255);
    Wait(0.01, 0.001);
    EXPECT_EQ(N("kok_bg")->color.r, 245) << "the tick that starts at 250 turns down";
}

TEST_F(HudStarGauge, SpendingStarsStopsThePulse) {
    GameVar::FIRST_STAR_FULL = true;
    GameVar::STAR = 3;
    ui->Kok_icon_setting(0);
    Wait(0.1);
    GameVar::STAR = 0;
    // STAR was written directly, so the gauge learns of it only through this refresh, which drops
    // the timer and turns the background black again.
    ui->Kok_icon_setting(0);
    EXPECT_FALSE(eng::Timers().IsPending(ui, "full_alarm"));
    EXPECT_EQ(N("kok_bg")->color, (eng::Color{0, 0, 0, 255}));
}

TEST_F(HudStarGauge, FirstFullGaugeOpensItsDialogueUntilItHasBeenRead) {
    GameVar::STAR = 3;
    ui->Kok_icon_setting(0);
    EXPECT_TRUE(GameVar::POP_UP);
    EXPECT_TRUE(GameVar::KIM_STOP);
    EXPECT_EQ(dialogue_keys, std::vector<std::string>{"first_star_full_1"});
    // Puts both flags back with FIRST_STAR_FULL still unset, so the next refresh asks for the
    // dialogue again.
    GameVar::POP_UP = GameVar::KIM_STOP = false;
    ui->SetStarTxt();  // any refresh with a full gauge
    EXPECT_EQ(dialogue_keys.size(), 2u);
    GameVar::FIRST_STAR_FULL = true;  // the dialogue's end
    ui->SetStarTxt();
    EXPECT_EQ(dialogue_keys.size(), 2u);
}

}  // namespace
