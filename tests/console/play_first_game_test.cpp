// A fresh install played from the logo to the first blessing, as a player
// sees it: the title, the opening notice, the landing, the two opening
// dialogues, the surface tombstone and its pickaxe, the HUD, the dive and the
// first buried tombstone.
#include "tests/console/play_support.h"

using play::Played;

namespace {

// The script is played once, on the first call, and each test in the process reads that same run.
// The tests only look at recorded results and so do not depend on their order. A test started
// alone plays the whole script for itself.
const Played& FirstGame() {
    static const Played p = Played::File("first_blessing.txt");
    return p;
}

// K stands for the miner and any other letter for the investor, so the speaker strings below can
// be written with one letter per line of dialogue.
std::string SpeakerOf(const char code) {
    return code == 'K' ? "김만석" : "투자자";
}

}  // namespace

// The other tests read the same run without checking this themselves, so a mistyped command in the
// script is reported here, once.
TEST(PlayFirstGame, EveryCommandOfTheScriptIsUnderstood) { FirstGame().ExpectAllOk(); }

TEST(PlayFirstGame, TitleTapShowsTheNoticeAndItsOkLandsTheRocket) {
    const Played& p = FirstGame();
    EXPECT_TRUE(p.Shown("title_shown"));
    EXPECT_FALSE(p.Shown("notice_before"));
    EXPECT_EQ(p.Field("title_tap", "hit"), "title_bg");
    // Compared as a whole list, so the tap must make this one sound and nothing else. The landing
    // sounds below are only searched, because several things happen in that stretch.
    EXPECT_EQ(p.Value("title_sounds"), nlohmann::json::array({"title_touch"}));
    EXPECT_FALSE(p.Shown("title_after_tap"));
    EXPECT_TRUE(p.Shown("notice_after_tap"));
    EXPECT_EQ(p.Field("notice_ok", "hit"), "story_ok");
    EXPECT_EQ(p.Value("notice_sounds"), nlohmann::json::array({"button"}));
    // The fade is over in well under half a second; the rocket has come down.
    EXPECT_FALSE(p.Shown("title_gone"));
    EXPECT_TRUE(p.Shown("rocket_landed"));
    EXPECT_TRUE(play::Contains(p.Value("landing_sounds"), "wood_clear"));
    EXPECT_FALSE(p.Shown("hud_hidden_in_story"));
}

TEST(PlayFirstGame, OpeningDialogueComesFiveSecondsAfterTheLandingWithItsSpeakers) {
    const Played& p = FirstGame();
    EXPECT_EQ(p.Field("before_5s", "shown"), false);
    EXPECT_EQ(p.Field("first_line", "sort"), "first_kim_1");
    EXPECT_EQ(p.Field("first_line", "line"), "드..드디어 토성에 도착한건가요? 투자자님?");
    // The advance button waits 0.8 s; a press meanwhile lands on the popup behind it.
    EXPECT_EQ(p.Field("first_line", "advance"), false);
    EXPECT_EQ(p.Field("press_while_hidden", "hit"), "bg");
    EXPECT_EQ(p.Field("still_first_line", "sort"), "first_kim_1");
    EXPECT_EQ(p.Field("advance_after_delay", "advance"), true);
    EXPECT_TRUE(play::Contains(p.Value("landing_sounds"), "pop"));

    const std::string speakers = "KIKIIKI";
    EXPECT_EQ(p.Field("first_line", "speaker"), SpeakerOf(speakers[0]));
    for (int i = 2; i <= 7; ++i) {
        const std::string label = "first_kim_" + std::to_string(i);
        SCOPED_TRACE(label);
        EXPECT_EQ(p.Field(label, "sort"), label);
        EXPECT_EQ(p.Field(label, "speaker"), SpeakerOf(speakers[i - 1]));
        EXPECT_EQ(p.Field(label, "advance"), true);  // later lines show the button at once
    }
    EXPECT_EQ(p.Field("first_closed", "shown"), false);
    EXPECT_TRUE(p.Shown("kim_out"));
    EXPECT_TRUE(p.Shown("investor_out"));
}

TEST(PlayFirstGame, SecondDialogueFollowsAndOpensTheSurfaceTombstone) {
    const Played& p = FirstGame();
    EXPECT_EQ(p.Field("second_not_yet", "shown"), false);
    EXPECT_EQ(p.Field("second_first", "sort"), "second_kim_1");
    const std::string speakers = "KIKIKI";
    EXPECT_EQ(p.Field("second_first", "speaker"), SpeakerOf(speakers[0]));
    for (int i = 2; i <= 6; ++i) {
        const std::string label = "second_kim_" + std::to_string(i);
        SCOPED_TRACE(label);
        EXPECT_EQ(p.Field(label, "speaker"), SpeakerOf(speakers[i - 1]));
    }
    EXPECT_EQ(p.Field("second_kim_6", "line"),
              "응? 옆에 왠 비석이있네요? 토성에 살았던, 고대문명체의 흔적일수도 있어요! 터치해서 읽어보세요!");
    EXPECT_EQ(p.Field("second_closed", "shown"), false);

    EXPECT_EQ(p.Field("tombstone_touch", "hit"), "bisuk_front");
    // Only the last sound is checked, so sounds from before the touch may stand in front of it in
    // the list.
    EXPECT_EQ(p.Value("tombstone_sounds").back(), "jong");
    EXPECT_TRUE(p.Shown("tombstone_popup"));
    const std::string text = p.Text("tombstone_text");
    // A search from position 0 that must answer 0 means the text begins with these words. The
    // double space belongs to the text and must stay.
    EXPECT_EQ(text.rfind("우리는 고대부터  이 행성에 거주했던 토착민이다..", 0), 0u) << text;
    EXPECT_NE(text.find("물은 바로 이위치에서 2억km 지하에 존재한다.."), std::string::npos) << text;
}

TEST(PlayFirstGame, ReadingTheTombstoneGivesTheFirstPickaxeInHandAndWow) {
    const Played& p = FirstGame();
    EXPECT_EQ(p.Field("read", "hit"), "enter_b");
    EXPECT_EQ(p.Value("read_sounds"), nlohmann::json::array({"button", "part"}));
    EXPECT_EQ(p.Value("kok_index"), 1);
    EXPECT_EQ(p.Value("cur_kok_index"), 1);
    EXPECT_TRUE(p.Shown("pickaxe_in_hand"));
    EXPECT_EQ(p.Field("pickaxe_in_hand", "sprite"), "kok/kok_1");
    EXPECT_FALSE(p.Shown("popup_after_read"));
    // The pickaxe is already in his hand at this point, but the dialogue about it must not have
    // started.
    EXPECT_EQ(p.Field("wow_not_yet", "shown"), false);  // one second later
    EXPECT_EQ(p.Field("wow_first", "sort"), "wow_1");
    EXPECT_EQ(p.Field("wow_first", "speaker"), "김만석");
    EXPECT_EQ(p.Field("wow_last", "sort"), "wow_7");
}

TEST(PlayFirstGame, TheLastWowLineStartsTheGameProperWithTheHud) {
    const Played& p = FirstGame();
    // The HUD and the story flag are read just before the last line closes and again just after
    // it, so both must change at that close and not earlier.
    EXPECT_FALSE(p.Shown("hud_before_end"));
    EXPECT_EQ(p.Value("story_before_end"), false);
    EXPECT_EQ(p.Field("wow_closed", "shown"), false);
    EXPECT_TRUE(p.Shown("hud_top"));
    EXPECT_TRUE(p.Shown("hud_bottom"));
    EXPECT_TRUE(p.Shown("hud_meter"));
    EXPECT_EQ(p.Value("story_seen"), true);
    EXPECT_EQ(p.Text("next_goal"), "첫번재 축복: 100m부근");
    // The save holds the flag as the number 1, while the running game gives true. In this JSON
    // library the two are not equal, so neither can stand in for the other.
    EXPECT_EQ(p.Value("saved_story"), 1);  // the dialogue's close saved it
    EXPECT_TRUE(p.Shown("pickaxe_after_wow"));
}

TEST(PlayFirstGame, AtOneHundredMetresTheTombstoneRisesAndMeetsTheMiner) {
    const Played& p = FirstGame();
    EXPECT_EQ(p.Value("rose"), true);
    EXPECT_TRUE(p.Shown("tombstone_shown"));
    // The depth comes as text and is parsed as a 64-bit number. Any depth from 100 on is accepted,
    // so the tombstone need not rise at exactly 100.
    EXPECT_GE(std::stoll(p.Value("meter_at_rise").get<std::string>()), 100);
    EXPECT_EQ(p.Value("met"), true);
    EXPECT_FLOAT_EQ(p.Field("met_pos", "pos")[1].get<float>(), 730.0f);
    // Blows on the tombstone do not dig: the depth stands still meanwhile.
    EXPECT_EQ(p.Value("met_meter"), p.Value("meter_at_break"));
}

TEST(PlayFirstGame, TheTombstoneTakesTwentyBlowsWithItsCrackThenBreaks) {
    const Played& p = FirstGame();
    // Must lie between 1 and 19. The upper limit also guards the table below: 19 / 4 is 4, its
    // last entry, while 20 / 4 would be 5 and read past the end.
    const int mid = p.Value("mid_blows").get<int>();
    ASSERT_GT(mid, 0);
    ASSERT_LT(mid, 20);
    const char* cracks[] = {"bisuk_m_1", "bisuk_m_2", "bisuk_m_3", "bisuk_m_4", "bisuk_m_5"};
    // The crack changes every four blows. With 7 blows, 7 / 4 is 1, which picks bisuk_m_2.
    EXPECT_EQ(p.Field("mid_crack", "sprite"), std::string("world/") + cracks[mid / 4]);

    // From the meeting on, every blow is a "stone" until the 20th breaks it.
    nlohmann::json heard = nlohmann::json::array();
    // Joins three readings in the order they were taken, since the twenty blows are spread over
    // all of them.
    for (const char* l : {"met_sounds", "mid_sounds", "blows_sounds"})
        for (const auto& s : p.Value(l)) heard.push_back(s);
    // Skips whatever was heard before the first blow on the tombstone. If there is no stone at
    // all, this runs to the end, the count stays 0, and the ASSERT below stops before reading past
    // the list.
    size_t first_stone = 0;
    while (first_stone < heard.size() && heard[first_stone] != "stone") ++first_stone;
    int stones = 0;
    size_t i = first_stone;
    // Counts only an unbroken run. Another sound between two blows would end it early and give
    // fewer than 20.
    for (; i < heard.size() && heard[i] == "stone"; ++i) ++stones;
    EXPECT_EQ(stones, 20) << heard.dump();
    ASSERT_LT(i, heard.size()) << heard.dump();
    EXPECT_EQ(heard[i], "wood_clear");
    // The breaking sound has to be the very last one. A blow that landed while the message was
    // still to come would make the list longer.
    EXPECT_EQ(i + 1, heard.size()) << "nothing lands while the message is pending: " << heard.dump();

    EXPECT_EQ(p.Value("destroyed"), true);
    // The gate, ready and stopped values are all true from the break on. They must all be false
    // again once the dialogue after the blessing has closed, which the next test checks.
    EXPECT_EQ(p.Value("gate_after_break"), true);
    EXPECT_EQ(p.Value("ready_after_break"), true);
    EXPECT_EQ(p.Value("stopped_after_break"), true);
    EXPECT_FALSE(p.Shown("tombstone_gone"));
}

TEST(PlayFirstGame, TheBlessingMessageThenWarningEggBlinkAndDialogue) {
    const Played& p = FirstGame();
    EXPECT_EQ(p.Value("message_sounds"), nlohmann::json::array({"jong"}));  // 1.5 s after the break
    EXPECT_TRUE(p.Shown("blessing_popup"));
    EXPECT_EQ(p.Text("blessing_text").rfind("그대에게 내려주는 첫번째 축복..", 0), 0u) << p.Text("blessing_text");
    EXPECT_TRUE(p.Shown("blessing_confirm_btn"));
    EXPECT_FALSE(p.Shown("blessing_close_btn"));
    EXPECT_EQ(p.Field("confirm", "hit"), "enter_b");
    // The whole list is compared, kind included, so a second message or one of another kind fails
    // as well.
    EXPECT_EQ(p.Value("warn"), (nlohmann::json::array({{{"kind", "warn"}, {"text", "알던전이 생겼습니다"}}})));
    // Shown, hidden, ... and shown for good once the blink hands over to the flags.
    EXPECT_TRUE(p.Shown("egg_blink_0"));
    EXPECT_FALSE(p.Shown("egg_blink_1"));
    EXPECT_TRUE(p.Shown("egg_final"));
    EXPECT_TRUE(p.Shown("egg_label"));
    EXPECT_EQ(p.Field("bisuk_1_not_yet", "shown"), false);
    EXPECT_EQ(p.Field("bisuk_1_first", "sort"), "bisuk_1");
    // The goal moves on from the one at 100m, which was shown when the HUD first appeared.
    EXPECT_EQ(p.Text("next_goal_after"), "두번재 축복: 500m부근");
    EXPECT_EQ(p.Field("bisuk_1_last", "sort"), "bisuk_5");
    EXPECT_EQ(p.Field("bisuk_1_closed", "shown"), false);
    EXPECT_EQ(p.Value("ready_after_bisuk_1"), false);
    EXPECT_EQ(p.Value("stopped_after_bisuk_1"), false);
    EXPECT_EQ(p.Value("gate_after_bisuk_1"), false);
    EXPECT_EQ(p.Value("saved_destroy"), 1);
}
