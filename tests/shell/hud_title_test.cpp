/*
 * Checks the title screen from the first tap to the open gate. Btn_Title only plays its sound
 * until INIT_SETTING is set; after that STORY_SEE decides between fading at once and showing a
 * notice whose ok starts the same fade. The hide_title timer dims title_bg step by step, then
 * hides TitleObj and clears POP_UP. Links and sign-in go to local service objects installed for
 * part of a test.
 */
#include "core/settings.h"
#include "engine/browser.h"
#include "engine/game_service.h"
#include "tests/shell/hud_fixture.h"

namespace {

class HudTitle : public HudFixture {
protected:
    void SetUp() override {
        // Has to come first: it builds the nodes that N looks up and resets GameVar, which would
        // wipe the closed gate set below.
        HudFixture::SetUp();
        N("TitleObj")->SetActive(true);
        GameVar::POP_UP = true;
    }
};

TEST_F(HudTitle, TapIsIgnoredUntilTheTitleHasLoaded) {
    // With the story already seen, the unset INIT_SETTING is all that holds the tap back.
    GameVar::STORY_SEE = true;
    ui->Btn_Title();
    EXPECT_EQ(Played("title_touch"), 1);
    EXPECT_FALSE(Shown("StoryStartObj"));
    EXPECT_FALSE(eng::Timers().IsPending(ui, "hide_title"));
}

TEST_F(HudTitle, ReturningGameFadesTheTitleAndOpensTheGate) {
    GameVar::INIT_SETTING = GameVar::STORY_SEE = true;
    ui->Btn_Title();
    EXPECT_TRUE(Shown("StoryStartObj"));
    EXPECT_EQ(N("title_bg")->color, (eng::Color{0, 0, 0, 172}));
    // The first tick comes at 0.01 s and the later ones 0.02 s apart, each taking 10 off the
    // alpha: 172, 162, 152. A second tap that restarted the fade would break this row.
    Wait(0.011, 0.001);
    EXPECT_EQ(N("title_bg")->color.a, 162);
    ui->Btn_Title();  // a second tap starts nothing new
    Wait(0.02, 0.001);
    EXPECT_EQ(N("title_bg")->color.a, 152);
    Wait(0.3, 0.001);  // 172 -> 2 in 17 ticks, the 18th ends it at 0.35 s
    EXPECT_TRUE(Shown("TitleObj"));
    EXPECT_TRUE(GameVar::POP_UP);
    Wait(0.025, 0.001);
    EXPECT_FALSE(Shown("TitleObj"));
    EXPECT_EQ(N("title_bg")->color.a, 0);
    EXPECT_FALSE(GameVar::POP_UP);
    EXPECT_FALSE(eng::Timers().IsPending(ui, "hide_title"));
}

TEST_F(HudTitle, FirstGameShowsTheNoticeWhoseOkStartsTheGame) {
    GameVar::INIT_SETTING = true;
    ui->Btn_Title();
    EXPECT_FALSE(Shown("title_obj"));
    EXPECT_TRUE(Shown("story_obj"));
    EXPECT_FALSE(Shown("StoryStartObj"));
    // Sent by tag and operation name, the way a button's press command reaches the HUD, and not
    // called on ui.
    eng::Messages::Send(*scene, "ui_manager", "title_notice_ok");
    EXPECT_TRUE(Shown("StoryStartObj"));
    EXPECT_TRUE(eng::Timers().IsPending(ui, "hide_title"));
    Wait(0.4);
    EXPECT_FALSE(Shown("TitleObj"));
}

TEST_F(HudTitle, LinksOpenTheConfiguredPagesThroughTheBrowser) {
    eng::RecordingBrowser browser;
    eng::InstallBrowser(&browser);
    ui->review();
    ui->utube();
    ui->other();
    // Taken out before the local browser object goes out of scope. The expected links are read
    // from the same settings file, so changing a link there does not break the test.
    eng::InstallBrowser(nullptr);
    const Settings s = LoadSettings(DefaultSettingsPath());
    EXPECT_EQ(browser.opened, (std::vector<std::string>{s.store_link, s.video_channel_link, s.other_games_link}));
    EXPECT_EQ(Played("button"), 3);
}

TEST_F(HudTitle, SignInStartsOnlyWhenSignedOut) {
    eng::StandInGameService service;
    eng::InstallGameService(&service);
    ui->login_game();
    // Both calls so far find the player signed out and start a sign-in each; login_rank then finds
    // the player signed in, so the count stays at 2.
    ui->rank();
    service.signed_in = true;
    ui->login_rank();
    eng::InstallGameService(nullptr);
    EXPECT_EQ(service.sign_ins_started, 2);
}

TEST_F(HudTitle, LinkPopupOpensAndCloses) {
    ui->title_link();
    EXPECT_TRUE(Shown("LinkPop"));
    // This is the operation that closes LinkPop, though its name does not mention links.
    ui->title_notice_part_1_no();
    EXPECT_FALSE(Shown("LinkPop"));
}

}  // namespace
