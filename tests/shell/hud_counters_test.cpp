/*
 * Covers the written parts of the HUD: the counters, the next-goal line, the messages and the
 * operations that others call by name. Values go into GameVar first, and the test then has the HUD
 * draw them, either by building the scene or through a single call, before it reads the text
 * nodes. Messages are checked in a shared log, which is cleared wherever a test counts its
 * entries.
 */
#include "tests/shell/hud_fixture.h"

namespace {

using HudCounters = HudFixture;

TEST_F(HudCounters, OpeningDrawsTheCountersAndSwitches) {
    GameVar::COIN = BigInt(0);
    GameVar::GOLD = BigInt(1234567);
    GameVar::STAR = 2;
    GameVar::ARTIFACT_SHOW_ON = false;
    // The counters are drawn while the scene opens, so it is built again after the values have
    // been changed.
    BuildScene();
    EXPECT_EQ(N("coin_txt")->text, "0");
    EXPECT_EQ(N("gold_txt")->text, "1,234,567");
    EXPECT_EQ(N("star_txt")->text, "2");
    EXPECT_EQ(N("arti_show_txt")->text, "OFF");
    EXPECT_EQ(N("skill_show_txt")->text, "ON");
}

TEST_F(HudCounters, NextGoalLineIsOnlyWrittenAtOpeningOnceTheStoryIsSeen) {
    EXPECT_EQ(N("chukbok_alarm_txt")->text, "");
    GameVar::STORY_SEE = true;
    BuildScene();
    EXPECT_EQ(N("chukbok_alarm_txt")->text, "첫번재 축복: 100m부근");
}

TEST_F(HudCounters, NextGoalLineHidesWhenEverythingIsDone) {
    GameVar::BISUK_1_DESTROY = GameVar::BISUK_2_DESTROY = GameVar::BISUK_3_DESTROY = true;
    GameVar::DOLPA_INDEX = 10;
    ui->SetChubok_Alarm();
    EXPECT_FALSE(Shown("chukbok_alarm_txt"));
    // The blessings are still all done here, so one step short of 10 is enough to bring the line
    // back.
    GameVar::DOLPA_INDEX = 9;
    ui->SetChubok_Alarm();
    EXPECT_TRUE(Shown("chukbok_alarm_txt"));
}

TEST_F(HudCounters, MessagesRecordTheirKindAndSound) {
    struct Case {
        int kind;
        const char* logged;
        const char* sound;  // nullptr: silent
    };
    // Kinds 1 and 2 have a log name and a sound of their own. Any other number, here 0 and 7,
    // falls back to a plain silent message.
    for (const Case& c : std::vector<Case>{{1, "message1", "present"}, {2, "message2", "alam"}, {0, "message", nullptr},
                                           {7, "message", nullptr}}) {
        audio.Clear();
        MessageLog::Clear();
        ui->ShowMessage(c.kind, "안내");
        ASSERT_EQ(MessageLog::All().size(), 1u);
        EXPECT_EQ(MessageLog::All()[0], (SaidMessage{c.logged, "안내"}));
        EXPECT_EQ(audio.PlayedNames().size(), c.sound ? 1u : 0u) << c.kind;
        if (c.sound) { EXPECT_EQ(Played(c.sound), 1); }
    }
    MessageLog::Clear();
    ui->ShowWarn("경고");
    ui->ShowMessageMute("조용히");
    // Take hands over the entries and empties the log, as the next line confirms.
    EXPECT_EQ(MessageLog::Take(), (std::vector<SaidMessage>{{"warn", "경고"}, {"message", "조용히"}}));
    EXPECT_TRUE(MessageLog::All().empty());
}

TEST_F(HudCounters, OperationsAnswerByName) {
    GameVar::COIN = BigInt(0);
    GameVar::GOLD = BigInt(5000);
    auto r = eng::Messages::Send(*scene, "ui_manager", "SetGold");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(N("gold_txt")->text, "5,000");
    EXPECT_EQ(eng::Messages::Send(*scene, "ui_manager", "isPopup").value, "false");
    // The argument is one text, split at the comma: kind 2, then the message itself.
    eng::Messages::Send(*scene, "ui_manager", "ShowMessage", "2,코인이 부족합니다");
    EXPECT_EQ(Said("message2", "코인이 부족합니다"), 1);
}

}  // namespace
