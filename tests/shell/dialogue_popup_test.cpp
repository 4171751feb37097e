// The story popup: showing, walking a scene, unknown keys, portraits, the
// family join and the console's report.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/dialog_report.h"
#include "tests/shell/dialogue_fixture.h"

TEST_F(DialogueFixture, FirstKimWaitsThenWalksSevenSpeakersAndStepsOut) {
    Open("first_kim_1");
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"pop"});
    EXPECT_FALSE(Ok()->active_in_hierarchy());
    // The two waits bracket the delay: still hidden at 0.79 s, visible at 0.81 s.
    Wait(0.79);
    EXPECT_FALSE(Ok()->active_in_hierarchy()) << "the advance button stays hidden for 0.8 s";
    Wait(0.02);
    EXPECT_TRUE(Ok()->active_in_hierarchy());
    EXPECT_EQ(Line(), "드..드디어 토성에 도착한건가요? 투자자님?");

    // Collects one letter per page, with '?' for any other speaker, so a single comparison checks
    // the whole order. Calls must still be empty before each press, which proves that only the
    // seventh press runs the end actions.
    std::string speakers;
    for (int i = 0; i < 7; ++i) {
        speakers += Title() == "김만석" ? 'K' : Title() == "투자자" ? 'I' : '?';
        EXPECT_TRUE(Ok()->active_in_hierarchy()) << "later lines show the button at once";
        EXPECT_TRUE(calls.empty()) << "line " << i + 1;
        Press();
    }
    EXPECT_EQ(speakers, "KIKIIKI");
    EXPECT_EQ(calls, (std::vector<std::string>{"front_manager.Show_2_man", "ui_manager.ConVer_x"}));
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueFixture, UnknownKeyKeepsWhatWasShownAndTheButtonOnlyTicks) {
    Open("first_kim_1");
    const std::string title = Title(), line = Line(), portrait = Portrait();
    // An empty portrait would make the later "unchanged" check pass without proving anything.
    ASSERT_FALSE(portrait.empty());

    // Only the key changes: the popup takes on the unknown sort but keeps title, line and
    // portrait. A press then finds no page to go to and no end action to run.
    eng::Messages::Send(*scene, "ConPop", "SetSort", "no_such_page_3");
    EXPECT_EQ(pop->sort, "no_such_page_3");
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Line(), line);
    EXPECT_EQ(Portrait(), portrait);

    // Drops the sounds made while opening, so the list below holds only what the press played.
    audio.Clear();
    Press();
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"button"});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(pop->sort, "no_such_page_3");
}

TEST_F(DialogueFixture, PortraitComesFromThePicturesByName) {
    struct Case {
        const char* key;
        const char* sprite;
    };
    // Neighbouring cases expect different pictures, so a portrait left over from the previous key
    // can't pass.
    for (const Case& c : {Case{"first_kim_1", "portrait/level_kim"}, Case{"first_kim_2", "portrait/level_tuzaza"},
                          Case{"wife_2", "portrait/level_wife"}, Case{"sun_2", "portrait/level_sun"},
                          Case{"ddal_2", "portrait/level_ddal"}, Case{"mother_1", "portrait/level_mother"}}) {
        Open(c.key);
        EXPECT_EQ(Portrait(), c.sprite) << c.key;
    }
}

TEST_F(DialogueFixture, MissingPictureLeavesThePortraitEmpty) {
    Open("first_kim_2");
    ASSERT_EQ(Portrait(), "portrait/level_tuzaza");
    // Pictures are looked up by node name under ItemSprite, so renaming the node makes this one
    // missing. The portrait must then go blank and not keep the investor's face, while other names
    // still resolve.
    pop_node->FindDescendant("ItemSprite")->Find("level_kim")->name = "renamed";
    Press();  // first_kim_3, spoken by the miner
    EXPECT_EQ(Title(), "김만석");
    EXPECT_EQ(Portrait(), "");
    EXPECT_EQ(pop->GetSprite("level_kim"), "");
    EXPECT_EQ(pop->GetSprite("level_tuzaza"), "portrait/level_tuzaza");
}

struct JoinCase {
    const char* first;
    // Points at the static GameVar flag that this scene must set.
    bool* out;
    int num;
};

class FamilyJoinTest : public DialogueFixture, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(FamilyJoinTest, LastPageJoinsOnceWithTheMessage) {
    const JoinCase c = GetParam();
    // Computes the total once before the scene, so that `before` is a real base for the
    // comparison.
    GameVar::calurate_ox_total_kim();
    const BigInt before = GameVar::TOTAL_OX_KIM;
    GameVar::POP_UP = true;  // inside the rocket
    Open(c.first);
    // The join scenes have three pages, so the third press is the one that ends the scene and
    // joins.
    for (int i = 0; i < 3; ++i) Press();
    Press();  // a second tap on the last page must not join again

    EXPECT_TRUE(*c.out);
    EXPECT_EQ(GameVar::KOK_MAN_NUM, c.num);
    // Multiplying before dividing keeps the integer arithmetic exact enough: 100 becomes 1500,
    // then 150. A second join would raise it again, to 225.
    EXPECT_EQ(GameVar::TOTAL_OX_KIM, before * 15 / 10);
    EXPECT_TRUE(GameVar::POP_UP) << "the rocket close leaves the gate alone";
    // Comparing the full list fixes both the order and the count, so a repeated join would show up
    // as extra entries.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "ui_manager.ShowMessage:1,산소량이 50% 증가합니다", "ui_manager.Upjuk_Alarm:1",
                         "touch_gather.SetUpgrade_OX_amount", "touch_gather.Check_ox_charge",
                         "front_manager.SetRocketIn", "ui_manager.ConVer_Rocket_x"}));
}

// The page key serves as the test name suffix, which works because it holds only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Family, FamilyJoinTest,
                         ::testing::Values(JoinCase{"wife_dig_ok_1", &GameVar::WIFE_OUT, 2},
                                           JoinCase{"sun_dig_ok_1", &GameVar::SUN_OUT, 3},
                                           JoinCase{"ddal_dig_ok_1", &GameVar::DDAL_OUT, 4}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(DialogueFixture, JoiningUndergroundDoesNotStartTheRefill) {
    // A depth above zero is the one difference from the family cases above, where Check_ox_charge
    // is among the expected calls. The join itself must still happen.
    GameVar::cur_meter = 12;
    Open("wife_dig_ok_1");
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_TRUE(GameVar::WIFE_OUT);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "touch_gather.Check_ox_charge"), 0);
}

TEST_F(DialogueFixture, NeedBisukReadKeepsTheInvestorsLineOrFallsBackAfterARestart) {
    // right after a restart nothing was shown yet: the line it stands for
    Open("need_bisuk_read");
    EXPECT_EQ(Title(), "투자자");
    EXPECT_EQ(Line(), "응? 옆에 왠 비석이있네요? 토성에 살았던, 고대문명체의 흔적일수도 있어요! 터치해서 읽어보세요!");

    // Puts the miner's name on the popup first, so the next Open shows that the key changes while
    // the speaker stays. The scene has a single page, so one press closes it.
    Open("first_kim_1");
    Open("need_bisuk_read");
    EXPECT_EQ(Title(), "김만석") << "otherwise it keeps what was shown last";
    EXPECT_EQ(pop->sort, "need_bisuk_read");
    Press();
    EXPECT_EQ(calls, std::vector<std::string>{"ui_manager.ConVer_x"});
}

TEST_F(DialogueFixture, NoButtonClosesYesButtonOnlyTicks) {
    Open("first_kim_1");
    audio.Clear();
    // Y_y makes a sound and nothing else. The two "button" entries checked below are one from each
    // message, as the opening sounds were cleared.
    eng::Messages::Send(*scene, "ConPop", "Y_y");
    EXPECT_TRUE(calls.empty());
    eng::Messages::Send(*scene, "ConPop", "Y_n");
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"button", "button"}));
    EXPECT_EQ(calls, std::vector<std::string>{"ui_manager.ConVer_x"});
}

TEST_F(DialogueFixture, ReportTellsWhatThePopupShows) {
    // When the popup is closed, the report holds just the shown flag, with no stale sort or line.
    // A null scene gives the same answer.
    EXPECT_EQ(DescribeDialogue(scene), nlohmann::json({{"shown", false}}));
    Open("first_kim_1");
    nlohmann::json r = DescribeDialogue(scene);
    EXPECT_EQ(r["shown"], true);
    EXPECT_EQ(r["sort"], "first_kim_1");
    EXPECT_EQ(r["speaker"], "김만석");
    EXPECT_EQ(r["line"], "드..드디어 토성에 도착한건가요? 투자자님?");
    EXPECT_EQ(r["advance"], false);
    // The advance field follows the button's 0.8 s delay, so a console user can tell when a press
    // will count.
    Wait(0.8);
    EXPECT_EQ(DescribeDialogue(scene)["advance"], true);
    EXPECT_EQ(DescribeDialogue(nullptr), nlohmann::json({{"shown", false}}));
}

TEST_F(DialogueFixture, VoiceBubbleTakesItsText) {
    eng::Node* bubble = scene->canvas().FindDescendant("CtrVoicePop");
    // The text travels as the message's argument and must land in the bubble's "txt" child.
    eng::Messages::Send(*scene, "CtrVoicePop", "SetText", "헉헉");
    EXPECT_EQ(bubble->Find("txt")->text, "헉헉");
}

// Its backdrop and the touches that miss it belong to the popup stack
// (tests/console/play_popup_order_test.cpp).
TEST_F(DialogueFixture, AdvanceButtonIsFingerSizedAndSaysNext) {
    EXPECT_EQ(pop_node->tag, "UI");
    EXPECT_GE(Ok()->size.x, 72);
    EXPECT_GE(Ok()->size.y, 72);
    Open("first_kim_2");
    EXPECT_EQ(pop_node->FindDescendant("yes_btn_txt")->text, "다음");
    EXPECT_FALSE(pop_node->FindDescendant("content_txt")->bold) << "lines in the regular face";
}
