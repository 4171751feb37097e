// The status popup as a player meets it through the console: a new game and
// a late one, the drawer and the bag, the close button saving; the drawer
// never shows past the sheet while it slides.
#include "tests/console/picture.h"
#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::Played;

namespace {

// The first two tests play script files, one for a new game and one for a late one, and compare
// the labelled answers with the exact texts, positions and sounds expected. The third writes its
// script inline, because the screenshot paths are known only at run time, and compares two
// pictures pixel by pixel around the lower edge of the drawer's frame.
TEST(PlayStatus, NewGameSlidesTheDrawerOpensTheBagAndSavesOnClose) {
    const Played p = Played::File("status_new_game.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "menu_status");
    EXPECT_EQ(p.Value("gate"), true);
    EXPECT_EQ(p.Text("totals"),
              "총 버는돈: 50\n총 산소량: 200\n총 곡괭이파워: 5\n총 체력: 100\n총 회복력: 1\n유물상자 발굴횟수: 0개");
    EXPECT_EQ(p.Text("counts"), "곡괭이: 0/47\n고대장비: 0/13\n고대드릴: 0/19");
    // A new game gets this notice in place of the odds, and no switch; the late game below shows
    // both.
    EXPECT_EQ(p.Text("chances"), "두번째 축복을 받으면 공개됩니다");
    EXPECT_FALSE(p.Shown("switch"));

    EXPECT_EQ(p.Field("slide", "hit"), "arrow");
    // The second press also lands on the arrow, so the single sound counted below means it was
    // ignored, not that it missed.
    EXPECT_EQ(p.Field("again", "hit"), "arrow");
    // Node positions grow upwards, unlike picture rows: the drawer travels from -75 down to -798,
    // 723 units.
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
    // Three groups of four nines, each followed by its own unit; all five totals must print it in
    // full.
    const std::string most = "9999간9999구9999가";
    // The box count is written in plain digits without units, here at the largest signed 32-bit
    // value.
    EXPECT_EQ(p.Text("totals"), "총 버는돈: " + most + "\n총 산소량: " + most + "\n총 곡괭이파워: " + most +
                                    "\n총 체력: " + most + "\n총 회복력: " + most +
                                    "\n유물상자 발굴횟수: 2147483647개");
    EXPECT_EQ(p.Text("counts"), "곡괭이: 47/47\n고대장비: 13/13\n고대드릴: 19/19");
    EXPECT_EQ(p.Text("chances"),
              "유물상자 출현 확률: 10%\n유물상자에서 별 나올 확률: 50%\n별 뽑기시 고대아이템 나올확률: 40.1%");
    EXPECT_TRUE(p.Shown("switch_off"));
    EXPECT_EQ(p.Text("switch_off"), "유물상자: OFF");
    EXPECT_EQ(p.Text("switch_on"), "유물상자: ON");
}

// Mid-slide the drawer is cut at its frame: below it (the sheet's border)
// the picture is as it was with the drawer at rest, inside it the drawer moved.
TEST(PlayStatus, TheSlidingDrawerNeverShowsPastTheSheet) {
    const auto dir = console_test::TempDir();
    const std::string rest = (dir / "status_rest.png").string(), sliding = (dir / "status_sliding.png").string();
    // The resting picture has to be taken before the arrow is pressed, and a single frame after
    // the press catches the drawer still moving.
    const Played p("set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress menu_status\nwait 1\n"
                   "#> frame\nnode drawer_frame\nscreenshot " + rest + "\npress arrow\nframes 1\n#> drawer\n"
                   "node PopMoveLeft\nscreenshot " + sliding + "\n");
    p.ExpectAllOk();
    const std::optional<play::Box> clip = play::BoxOf(p.Field("frame", "clip"));
    const std::optional<play::Box> drawer = play::BoxOf(p.Field("drawer", "bounds"));
    // Both boxes are dereferenced from here on, so a missing one must end the test.
    ASSERT_TRUE(clip && drawer);
    EXPECT_NEAR(drawer->y1, clip->y1, 1) << "mid-slide, the drawer reaches the frame's edge and is cut there";
    const play::Picture a(rest), b(sliding);
    ASSERT_TRUE(a.ok() && b.ok());
    long below = 0, inside = 0;
    for (int x = int(clip->x0) + 4; x < int(clip->x1) - 4; x += 2) {
        // Seven rows just under the frame, y1 + 1 to y1 + 7, in every second column and 4 pixels
        // in from the sides.
        for (int y = int(clip->y1) + 1; y < int(clip->y1) + 8; ++y) {
            const auto c0 = a.At(x, y), c1 = b.At(x, y);
            // A pixel that cannot be read in either picture counts as changed, so sampling off the
            // picture cannot pass as a match.
            below += !(c0 && c1 && c0->r == c1->r && c0->g == c1->g && c0->b == c1->b);
        }
        const auto c0 = a.At(x, int(clip->y1) - 100), c1 = b.At(x, int(clip->y1) - 100);
        inside += !(c0 && c1 && c0->r == c1->r && c0->g == c1->g && c0->b == c1->b);
    }
    EXPECT_EQ(below, 0);
    // Zero changes below would also hold for a drawer that never moved; this row, 100 pixels above
    // the edge, shows that it did.
    EXPECT_GT(inside, 20);
}

}  // namespace
