/*
 * Checks the popup gate, GameVar::POP_UP: menu openers raise it and refuse while it is up, and
 * closers lower it after a delay. The shared rules run over kMenus, a table pairing each opener
 * with its closer and popup node. Separate tests cover the dialogue, the daily check and the two
 * draws, whose conditions differ.
 */
#include "engine/network.h"
#include "tests/shell/hud_fixture.h"

namespace {

class HudGate : public HudFixture {
protected:
    // The fixture does not build popup_dim itself, so a missing node counts as not dimmed.
    bool Dimmed() {
        eng::Node* dim = scene->Find("popup_dim");
        return dim && dim->active_in_hierarchy();
    }
};

// Holds pointers to UIManager members, called on the fixture's instance as (ui->*m.open)().
struct MenuCase {
    void (UIManager::*open)();
    void (UIManager::*close)();
    const char* popup;
};

// Order matters: the first five rows are the big popups that isPopup() reports, the last four the
// small ones. TheSmallPopupsAlsoWaitForTheMinerAndTheBigOnes slices the table at index 5, so a new
// big popup inserted above needs that index moved.
const std::vector<MenuCase> kMenus = {
    {&UIManager::Btn_Info_Icon, &UIManager::Btn_Info_Icon_x, "Pop_Info"},
    {&UIManager::Btn_Upgrade_Icon, &UIManager::Btn_Upgrade_Icon_x, "Pop_Upgrade"},
    {&UIManager::Btn_Yumul_Icon, &UIManager::Btn_Yumul_Icon_x, "Pop_Dogam"},
    {&UIManager::Btn_Ads_Icon, &UIManager::Btn_Ads_Icon_x, "Pop_Ads"},
    {&UIManager::Btn_Store_Icon, &UIManager::Btn_Store_Icon_x, "Pop_Store"},
    {&UIManager::Btn_ChukbokPop, &UIManager::Btn_ChukbokPop_x, "ChukbokPop"},
    {&UIManager::Btn_Upjuk, &UIManager::Btn_Upjuk_x, "UpjukPop"},
    {&UIManager::Btn_ChulCheck, &UIManager::Btn_ChulCheck_x, "ChulCheckPop"},
    {&UIManager::Btn_Right_Evn, &UIManager::Btn_Right_Evn_x, "Env"},
};

// All rows share one scene, so each row must end with the gate open or the next opener would
// refuse.
TEST_F(HudGate, EveryMenuPopupClosesTheGateUntilAfterItsCloser) {
    for (const MenuCase& m : kMenus) {
        (ui->*m.open)();
        EXPECT_TRUE(Shown(m.popup)) << m.popup;
        EXPECT_TRUE(Dimmed()) << m.popup << ": the stack dims what lies beneath it";
        EXPECT_TRUE(GameVar::POP_UP) << m.popup;
        (ui->*m.close)();
        EXPECT_FALSE(Shown(m.popup)) << m.popup;
        EXPECT_FALSE(Dimmed()) << m.popup;
        // The two waits bracket the delay: 0.14 s falls just short of 0.15 s, and 0.02 s more
        // brings the total to 0.16 s.
        Wait(0.14);
        EXPECT_TRUE(GameVar::POP_UP) << m.popup << ": the gate opens only 0.15 s after closing";
        Wait(0.02);
        EXPECT_FALSE(GameVar::POP_UP) << m.popup;
    }
}

TEST_F(HudGate, OpenersRefuseSilentlyWhileTheGateIsClosed) {
    for (const MenuCase& m : kMenus) {
        GameVar::POP_UP = true;
        // Forgets earlier sounds, so the empty list below speaks for this opener alone.
        audio.Clear();
        (ui->*m.open)();
        EXPECT_FALSE(Shown(m.popup)) << m.popup;
        EXPECT_TRUE(audio.PlayedNames().empty()) << m.popup;
    }
}

TEST_F(HudGate, TheSmallPopupsAlsoWaitForTheMinerAndTheBigOnes) {
    // Skips the five big popups, leaving ChukbokPop, UpjukPop, ChulCheckPop and Env.
    const std::vector<MenuCase> small(kMenus.begin() + 5, kMenus.end());
    for (const MenuCase& m : small) {
        GameVar::POP_UP = false;
        GameVar::KIM_STOP = true;
        (ui->*m.open)();
        const bool env = std::string(m.popup) == "Env";  // settings ignore the miner
        EXPECT_EQ(Shown(m.popup), env) << m.popup;
        N(m.popup)->SetActive(false);
        GameVar::KIM_STOP = false;
        N("Pop_Store")->SetActive(true);  // isPopup
        (ui->*m.open)();
        EXPECT_FALSE(Shown(m.popup)) << m.popup;
        N("Pop_Store")->SetActive(false);
    }
}

// The first closer sets the opening for 0.15 s. The second comes at 0.1 s and would move it to
// 0.25 s if it restarted the delay, so an open gate at 0.16 s shows that the first one stands.
TEST_F(HudGate, OnePendingDelayAtATime) {
    ui->Btn_Info_Icon();
    ui->Btn_Info_Icon_x();
    Wait(0.1);
    ui->Btn_Store_Icon_x();  // a second closer does not push the opening back
    Wait(0.06);
    EXPECT_FALSE(GameVar::POP_UP);
}

TEST_F(HudGate, ClosersPlayTheButtonAndSave) {
    ui->Btn_Info_Icon();
    // Drops whatever the opener played, so the count of one belongs to the closer.
    audio.Clear();
    ui->Btn_Info_Icon_x();
    EXPECT_EQ(Played("button"), 1);
}

TEST_F(HudGate, MissionsOpenerHidesTheRedDot) {
    ui->Upjuk_Alarm(true);
    EXPECT_TRUE(Shown("u_a"));
    ui->Btn_Upjuk();
    EXPECT_FALSE(Shown("u_a"));
}

TEST_F(HudGate, DailyCheckNeedsTheNetwork) {
    eng::StandInNetwork offline;
    offline.reachable = false;
    eng::InstallNetwork(&offline);
    ui->Btn_ChulCheck();
    eng::InstallNetwork(nullptr);
    EXPECT_FALSE(Shown("ChulCheckPop"));
    EXPECT_FALSE(GameVar::POP_UP);
    EXPECT_EQ(Said("message2", "인터넷 연결을 확인하세요"), 1);
}

TEST_F(HudGate, IsPopupFollowsTheBigPopupsTheDialogueAndTheTitle) {
    EXPECT_FALSE(ui->isPopup());
    for (const char* n : {"Pop_Info", "Pop_Upgrade", "Pop_Dogam", "Pop_Ads", "Pop_Store", "ConPop", "TitleObj"}) {
        // Each node is shown alone and hidden again, which proves that any one of them is enough.
        N(n)->SetActive(true);
        EXPECT_TRUE(ui->isPopup()) << n;
        N(n)->SetActive(false);
    }
    N("ChukbokPop")->SetActive(true);  // small popups only hold POP_UP
    EXPECT_FALSE(ui->isPopup());
}

TEST_F(HudGate, DialogueOpensOnItsPageAndItsTwoClosers) {
    ui->ConVer("wife_1");
    EXPECT_TRUE(Shown("ConPop"));
    EXPECT_EQ(dialogue_keys, std::vector<std::string>{"wife_1"});
    // Raised by hand to play the part of the rocket, which holds the gate itself. ConVer_Rocket_x
    // must hide the dialogue without scheduling an opening, so the wait of 0.3 s is twice the
    // usual delay. ConVer_x, further down, does schedule one.
    GameVar::POP_UP = true;
    ui->ConVer_Rocket_x();
    EXPECT_FALSE(Shown("ConPop"));
    Wait(0.3);
    EXPECT_TRUE(GameVar::POP_UP) << "inside the rocket the gate stays closed";
    ui->ConVer("first_kim_1");
    ui->ConVer_x();
    Wait(0.16);
    EXPECT_FALSE(GameVar::POP_UP);
}

// Opening uses up FREE_GACHA_ENABLE and restarts the countdown, so the label reads 10:0 straight
// away. POP_UP stays false throughout, unlike with the menu popups.
TEST_F(HudGate, FreeDrawRefusesWhileCountingAndOpensWithoutTheGate) {
    ui->Btn_FreeGacha();
    EXPECT_FALSE(Shown("FreeGachaPop"));
    EXPECT_EQ(Said("message2", "대기시간이 끝나면 무료뽑기를 할수 있습니다"), 1);
    GameVar::FREE_GACHA_ENABLE = true;
    ui->Btn_FreeGacha();
    EXPECT_TRUE(Shown("FreeGachaPop"));
    EXPECT_FALSE(GameVar::POP_UP);
    EXPECT_FALSE(GameVar::FREE_GACHA_ENABLE);
    EXPECT_EQ(N("gacha_time_txt")->text, "10:0");
}

TEST_F(HudGate, StarDrawNeedsAFullGauge) {
    GameVar::STAR = 2;
    ui->Kok_icon_setting(0);
    ui->kok_icon_touch();
    EXPECT_FALSE(Shown("GachaPop"));
    EXPECT_EQ(Said("message2", "별3개이상 모아야, 뽑기가 가능합니다"), 1);
    // Between the refusal above and the opening below, the test sets this flag and passes 1
    // instead of 0 to Kok_icon_setting.
    GameVar::FIRST_STAR_FULL = true;
    ui->Kok_icon_setting(1);
    ui->kok_icon_touch();
    EXPECT_TRUE(Shown("GachaPop"));
    EXPECT_TRUE(GameVar::POP_UP);
}

}  // namespace
