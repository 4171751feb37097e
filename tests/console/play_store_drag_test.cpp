// The store's long page under the finger: a drag moves its rows and presses
// nothing, even when it begins on a buy button; a quick one glides on and
// rests on a whole row; a touch that barely moves still buys; the arrows
// still step one row.
#include <string>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

const char* const kOpen =
    "set STORY_SEE true\nset GOLD 100000\nset COIN 99999999999\nwait 3\nsend ui_manager Btn_Title\nwait 2\n"
    "press menu_store\nwait 1\n";

int Row(const play::Played& p, const char* label) { return std::stoi(p.Value(label).get<std::string>()); }

struct DragCase {
    const char* name;
    const char* drag;  // from the craft button of row 3 (equip_health) upwards
    int min_rows, max_rows;
};

class PlayStoreDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(PlayStoreDrag, ADragMovesTheRowsAndBuysNothing) {
    const DragCase& c = GetParam();
    const play::Played p(std::string(kOpen) + "#> before\nsend Pop_Store first_row\nmessages\n#> drag\n" + c.drag +
                         "\nwait 2\n#> after\nsend Pop_Store first_row\n#> gold\nget GOLD\n#> coin\nget COIN\n#> "
                         "suit\nget HEALTH\n#> said\nmessages\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("drag", "hit"), "btn (5)") << "it began on a buy button";
    EXPECT_EQ(Row(p, "before"), 0);
    EXPECT_GE(Row(p, "after"), c.min_rows);
    EXPECT_LE(Row(p, "after"), c.max_rows);
    EXPECT_EQ(p.Value("gold"), "100000");
    EXPECT_EQ(p.Value("coin"), "99999999999");
    EXPECT_EQ(p.Value("suit"), false);
    EXPECT_TRUE(p.Value("said").empty()) << p.Value("said");
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PlayStoreDrag,
    ::testing::Values(
        // slow: the page follows the finger, about a row per row's height
        DragCase{"slow", "drag 462 665 462 365 40", 2, 3},
        // the same way, quickly: it keeps going after the finger lifts
        DragCase{"quick", "drag 462 665 462 365 3", 4, 17},
        // downwards at the top: it stays there
        DragCase{"down_at_top", "drag 462 665 462 900 20", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayStoreDragPress, ATouchThatBarelyMovesStillBuysAndTheArrowsStillStep) {
    const play::Played p(std::string(kOpen) +
                         "#> wobble\ndrag 462 528 466 531 6\n#> gold\nget GOLD\n#> said\nmessages\n"
                         "press scroll_down\n#> stepped\nsend Pop_Store first_row\npress scroll_down\n"
                         "drag 462 665 462 900 20\nwait 2\n#> back\nsend Pop_Store first_row\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("wobble", "hit"), "btn (5)");
    EXPECT_LT(std::stoll(p.Value("gold").get<std::string>()), 100000) << "the pill was bought";
    EXPECT_FALSE(p.Value("said").empty());
    EXPECT_EQ(Row(p, "stepped"), 1);
    EXPECT_LT(Row(p, "back"), 2) << "dragging down brings the earlier rows back";
}

}  // namespace
