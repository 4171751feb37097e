// The status popup as a player meets it through the console: a new game and
// a late one, the drawer and the bag, the close button saving.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

TEST(PlayStatus, NewGameSlidesTheDrawerOpensTheBagAndSavesOnClose) {
    const Played p = Played::File("status_new_game.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "menu_status");
    // The gate is true while the popup is open and must be false again after closing, checked at
    // the end.
    EXPECT_EQ(p.Value("gate"), true);
    EXPECT_EQ(p.Text("totals"),
              "총 버는돈: 50\n총 산소량: 200\n총 곡괭이파워: 5\n총 체력: 100\n총 회복력: 1\n유물상자 발굴횟수: 0개");
    EXPECT_EQ(p.Text("counts"), "곡괭이: 0/47\n고대장비: 0/13\n고대드릴: 0/19");
    // This text takes the place of the three percentages that the late game shows.
    EXPECT_EQ(p.Text("chances"), "두번째 축복을 받으면 공개됩니다");
    EXPECT_FALSE(p.Shown("switch"));

    EXPECT_EQ(p.Field("slide", "hit"), "arrow");
    // The second press lands on the arrow too, so the single sound counted below means the drawer
    // ignored it, not that it missed.
    EXPECT_EQ(p.Field("again", "hit"), "arrow");
    // The drawer rests at -798 when down and -75 when up. Both are compared exactly, so the reads
    // must come after the slide has finished.
    EXPECT_EQ(p.Field("down", "pos")[1], -798);
    EXPECT_EQ(p.Field("arrow_down", "sprite"), "status/a_1_btn");
    EXPECT_EQ(play::CountOf(p.Value("slide_sounds"), "bolloc"), 1) << "the press mid-slide is ignored";
    EXPECT_EQ(p.Field("up", "pos")[1], -75);
    EXPECT_EQ(p.Field("arrow_up", "sprite"), "status/a_btn");

    EXPECT_EQ(p.Field("bag_press", "hit"), "bag_btn");
    EXPECT_TRUE(p.Shown("bag"));
    EXPECT_EQ(p.Text("slot"), "0/2");
    EXPECT_EQ(p.Field("bag_close", "hit"), "bag_close_btn");
    EXPECT_FALSE(p.Shown("bag_closed"));

    EXPECT_EQ(p.Field("close", "hit"), "close_btn");
    EXPECT_FALSE(p.Shown("closed"));
    EXPECT_EQ(p.Value("saved"), 5) << "closing the popup saved the game";
    EXPECT_EQ(p.Value("gate_open"), false);
}

TEST(PlayStatus, LateGameShowsEveryNumberAndTheSwitch) {
    const Played p = Played::File("status_late_game.txt");
    p.ExpectAllOk();
    // Five of the six totals are expected to show this same text. The box count is printed as
    // plain digits instead, at 2147483647, the largest 32-bit int.
    const std::string most = "9999간9999구9999가";
    EXPECT_EQ(p.Text("totals"), "총 버는돈: " + most + "\n총 산소량: " + most + "\n총 곡괭이파워: " + most +
                                    "\n총 체력: " + most + "\n총 회복력: " + most +
                                    "\n유물상자 발굴횟수: 2147483647개");
    EXPECT_EQ(p.Text("counts"), "곡괭이: 47/47\n고대장비: 13/13\n고대드릴: 19/19");
    EXPECT_EQ(p.Text("chances"),
              "유물상자 출현 확률: 10%\n유물상자에서 별 나올 확률: 50%\n별 뽑기시 고대아이템 나올확률: 40.1%");
    // The new game keeps this switch hidden. Here its label is read in both of its states.
    EXPECT_TRUE(p.Shown("switch_off"));
    EXPECT_EQ(p.Text("switch_off"), "유물상자: OFF");
    EXPECT_EQ(p.Text("switch_on"), "유물상자: ON");
}

}  // namespace
