/*
 * Checks which HUD buttons the unlock flags bring up, and the parts of the HUD that run on time:
 * blinking, the ruby generators and the investor alarm. Tests set GameVar directly, call the HUD,
 * let time pass with Wait and then read the nodes, the counters or the message log. The flags are
 * global, so a test that goes through several unlocks resets them in between.
 */
#include "tests/shell/hud_fixture.h"

namespace {

using HudButtons = HudFixture;

// One unlock and the full set of buttons it brings up; the test expects the others in its list to
// stay hidden. A null flag stands for nothing unlocked.
struct FlagCase {
    bool* flag;
    std::vector<std::string> shown;
};

TEST_F(HudButtons, EachUnlockShowsItsOwnButtons) {
    const std::vector<std::string> all = {"egg", "egg_txt", "arti_on", "StarGage", "drill_gage",
                                          "skill_gage", "skill_on", "auto", "auto_txt"};
    const std::vector<FlagCase> cases = {
        {nullptr, {}},
        {&GameVar::BISUK_1_DESTROY, {"egg", "egg_txt"}},
        {&GameVar::BISUK_2_DESTROY, {"arti_on"}},
        {&GameVar::BISUK_3_DESTROY, {"StarGage"}},
        {&GameVar::DRILL_AVAIL, {"drill_gage"}},
        {&GameVar::SKILL_AVAIL, {"skill_gage", "skill_on"}},
        {&GameVar::AUTO_KOK, {"auto", "auto_txt"}},
        {&GameVar::AUTO_KOK_BUY, {"auto", "auto_txt"}},
    };
    for (const FlagCase& c : cases) {
        // Leaves one flag set at a time, so a button that shows up can only come from that flag.
        GameVar::ResetToDefaults();
        if (c.flag) *c.flag = true;
        ui->SetButtons();
        for (const std::string& name : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(Shown(name), expected) << name;
        }
    }
}

TEST_F(HudButtons, StarBarCanOnlyBeShownAfterTheThirdBlessing) {
    ui->hideStarGage(true);
    EXPECT_FALSE(Shown("StarGage"));
    GameVar::BISUK_3_DESTROY = true;
    ui->hideStarGage(true);
    EXPECT_TRUE(Shown("StarGage"));
    ui->hideStarGage(false);
    EXPECT_FALSE(Shown("StarGage"));
}

TEST_F(HudButtons, BlinkingEndsInTheStateTheFlagsAsk) {
    GameVar::BISUK_1_DESTROY = true;
    ui->SetButtons();
    ui->SetGllitering_Egg();
    // The first 0.1 s puts the samples at 0.1, 0.3, 0.5 s and so on, between the changes and not
    // on them. The button is off at three of them and on at the last, as the flag asks.
    const std::vector<std::pair<double, bool>> steps = {{0.1, true}, {0.2, false}, {0.2, true}, {0.2, false},
                                                        {0.2, true}, {0.2, false}, {0.2, true}};
    for (const auto& [wait, shown] : steps) {
        Wait(wait, 0.01);
        EXPECT_EQ(Shown("egg"), shown);
    }
}

TEST_F(HudButtons, SwitchesToggleAndSayWhatTheyDid) {
    ui->ArtiShow();
    EXPECT_FALSE(GameVar::ARTIFACT_SHOW_ON);
    EXPECT_EQ(N("arti_show_txt")->text, "OFF");
    EXPECT_EQ(Said("warn", "유물상자가 나오지 않습니다"), 1);
    ui->ArtiShow();
    EXPECT_EQ(N("arti_show_txt")->text, "ON");
    EXPECT_EQ(Said("warn", "유물상자가 나옵니다"), 1);
    ui->SkillShow();
    EXPECT_FALSE(GameVar::SKILL_SHOW_ON);
    EXPECT_EQ(Said("warn", "번개스킬 게이지가 멈춥니다"), 1);
}

TEST_F(HudButtons, BothRubyGeneratorsPayTwoEveryTenSeconds) {
    GameVar::GOLD = BigInt(10);
    ui->start_auto_rubi_1();
    ui->start_auto_rubi_2();
    // A second start must not add a second payment: one ruby from each generator takes 10 to 12,
    // where a doubled one would give 13.
    ui->start_auto_rubi_1();  // already running
    Wait(10.01, 0.5);
    EXPECT_EQ(GameVar::GOLD, BigInt(12));
    EXPECT_EQ(N("gold_txt")->text, "12");
    ui->stop_auto_rubi_2();
    Wait(10, 0.5);
    // With the second generator stopped, the next ten seconds bring one ruby only.
    EXPECT_EQ(GameVar::GOLD, BigInt(13));
}

TEST_F(HudButtons, InvestorAlarmRunsElevenTicksThenClearsThirtySecondsLater) {
    ui->Show_Alarm();
    EXPECT_TRUE(ui->isAlarm());
    EXPECT_EQ(Said("message1", "투자자로부터  메시지가 도착했어요"), 1);
    Wait(2.3, 0.05);
    // The ticking is over by now, but the alarm itself stays up until it is cleared later.
    EXPECT_FALSE(eng::Timers().IsPending(ui, "showshow"));
    EXPECT_TRUE(ui->isAlarm());
    Wait(30, 0.5);
    EXPECT_FALSE(ui->isAlarm());
}

}  // namespace
