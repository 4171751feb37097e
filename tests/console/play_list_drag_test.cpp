// Every list that scrolls under the finger, through the real touch path: a
// drag that begins on a button moves the rows as the finger went (what is
// drawn and pressable changes), comes to rest with a whole row at the top of
// the frame, and buys or presses nothing; mid-glide nothing is drawn outside
// the frame; the arrows still step a row; a touch that barely moves still
// presses; a popup over the list keeps the drags. A list added later joins
// the table with a row.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/console/picture.h"
#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

namespace {

using json = nlohmann::json;

struct ListCase {
    const char* name;
    const char* open;       // script lines that prepare the state and open the list
    const char* frame;      // the clipping frame's node
    const char* row_path;   // printf pattern of a row's plate (%d: row number, 1 = the first)
    const char* top_row;    // the command that answers which row is at the top (0 = the first)
    const char* button;     // the end of the path of a button in a row shown at first
    int button_row;         // its row (1 = the first)
    std::vector<const char*> state;  // the fields a press of anything in the list may change
    const char* pressed;             // the one a press of that button changes
    const char* arrow;               // the down arrow's name
};

const ListCase kLists[] = {
    {"store",
     "set STORY_SEE true\nset kok_index 47\nset HEALTH true\nset GOLD 100000\nset COIN 999999999999\nwait 3\nsend ui_manager Btn_Title\nwait 2\n"
     "press menu_store\nwait 1\n",
     "rows_frame", "grid_t/%d/bg", "send Pop_Store first_row", "grid_t/4/bg/btn (5)", 4,
     {"GOLD", "COIN", "HEALTH_GRAY", "PILL_NUM", "HEALTH", "OX_TONG", "RED_BALL", "BLACK_BALL"}, "HEALTH_GRAY",
     "scroll_down"},
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

std::string Row(const ListCase& c, int row) {
    char buf[128];
    std::snprintf(buf, sizeof buf, c.row_path, row);
    return buf;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The screen point of the pressable whose path ends so, if a finger reaches it now.
std::optional<std::pair<double, double>> PressableAt(const json& list, const std::string& end) {
    if (list.is_array())
        for (const auto& p : list)
            if (EndsWith(p.value("path", ""), end) && p.value("reaches", false))
                return std::make_pair(p["x"].get<double>(), p["y"].get<double>());
    return std::nullopt;
}

// "get" lines of the list's state, labelled `when`_FIELD.
std::string State(const ListCase& c, const std::string& when) {
    std::string out;
    for (const char* f : c.state) out += "#> " + when + "_" + f + "\nget " + f + "\n";
    return out;
}

int TopRow(const play::Played& p, const char* label) { return std::stoi(p.Value(label).get<std::string>()); }

class PlayListDrag : public ::testing::TestWithParam<ListCase> {
protected:
    // Where the frame and the button are before anything moves.
    void SetUp() override {
        const ListCase& c = GetParam();
        const play::Played at(std::string(c.open) + "#> frame\nnode " + c.frame + "\n#> press\npressables\n");
        at.ExpectAllOk();
        const std::optional<play::Box> clip = play::BoxOf(at.Field("frame", "clip"));
        ASSERT_TRUE(clip) << "the frame cuts its rows";
        frame = *clip;
        const auto b = PressableAt(at.Value("press"), c.button);
        ASSERT_TRUE(b) << c.button << " is pressable at first";
        bx = b->first;
        by = b->second;
        for (const auto& q : at.Value("press"))
            if (q.value("reaches", false)) pressable_at_first.push_back(q.value("path", ""));
    }
    std::string DragUp(double by_units, int frames, double dx = 0) const {
        return "drag " + std::to_string(bx) + " " + std::to_string(by) + " " + std::to_string(bx + dx) + " " +
               std::to_string(by - by_units) + " " + std::to_string(frames) + "\n";
    }
    play::Box frame{};
    double bx = 0, by = 0;
    std::vector<std::string> pressable_at_first;
};

struct Drag {
    const char* name;
    double up;  // screen units the finger goes up (negative: down)
    int frames;
};

TEST_P(PlayListDrag, ADragMovesTheRowsRestsOnAWholeRowAndPressesNothing) {
    const ListCase& c = GetParam();
    for (const Drag d : {Drag{"slow", 300, 60}, Drag{"quick", 300, 4}, Drag{"down_at_the_top", -150, 20}}) {
        SCOPED_TRACE(d.name);
        const play::Played p(std::string(c.open) + State(c, "was") + "#> before\n" + c.top_row +
                             "\nmessages\n#> drag\n" + DragUp(d.up, d.frames) + "wait 3\n#> after\n" + c.top_row +
                             "\n#> said\nmessages\n" + State(c, "is"));
        p.ExpectAllOk();
        for (const char* f : c.state)
            EXPECT_EQ(p.Value(std::string("is_") + f), p.Value(std::string("was_") + f)) << f << " changed";
        EXPECT_FALSE(p.Field("drag", "hit").is_null()) << "it began on a button";
        EXPECT_EQ(TopRow(p, "before"), 0);
        const int top = TopRow(p, "after");
        if (d.up > 0)
            EXPECT_GE(top, 2) << "the rows went up at least as far as the finger";
        else
            EXPECT_EQ(top, 0) << "nothing lies above the first row";
        // At rest the row at the top starts at the frame's top edge, whole.
        const play::Played rest(std::string(c.open) + DragUp(d.up, d.frames) + "wait 3\n#> top\nnode " +
                                Row(c, top + 1) + "\n#> press\npressables\n");
        const std::optional<play::Box> row = play::BoxOf(rest.Field("top", "bounds"));
        ASSERT_TRUE(row);
        EXPECT_NEAR(row->y0, frame.y0, 1.0) << "row " << top + 1 << " rests at the top of the frame";
        // What a finger can press follows the rows: rows that lay below the
        // frame come in, and the button goes once its row has gone up.
        int came_in = 0;
        for (const auto& q : rest.Value("press"))
            came_in += q.value("reaches", false) && std::find(pressable_at_first.begin(), pressable_at_first.end(), q.value("path", "")) ==
                       pressable_at_first.end();
        EXPECT_EQ(came_in > 0, top > 0);
        EXPECT_EQ(PressableAt(rest.Value("press"), c.button).has_value(), top < c.button_row)
            << "the button is pressable while its row shows";
        EXPECT_TRUE(p.Value("said").empty()) << p.Value("said").dump();
    }
}

TEST_P(PlayListDrag, MidGlideNothingIsDrawnOutsideTheFrame) {
    const ListCase& c = GetParam();
    const std::string still = (console_test::TempDir() / (std::string(c.name) + "_still.png")).string();
    const std::string moving = (console_test::TempDir() / (std::string(c.name) + "_moving.png")).string();
    const play::Played p(std::string(c.open) + "screenshot " + still + "\n" + DragUp(200, 3) + "frames 2\n" +
                         "#> moving\n" + c.top_row + "\nscreenshot " + moving + "\n");
    p.ExpectAllOk();
    const play::Picture a(still), b(moving);
    ASSERT_TRUE(a.ok() && b.ok());
    auto same = [&](int x, int y) {
        const auto p0 = a.At(x, y), p1 = b.At(x, y);
        return p0 && p1 && p0->r == p1->r && p0->g == p1->g && p0->b == p1->b;
    };
    // Just above and just below the frame, across its width, nothing moved;
    // inside it the rows did.
    long outside_changed = 0, inside_changed = 0;
    for (int x = int(frame.x0) + 2; x < int(frame.x1) - 2; x += 2) {
        for (int dy = 2; dy < 14; dy += 2) {
            outside_changed += !same(x, int(frame.y0) - dy);
            outside_changed += !same(x, int(frame.y1) + dy);
        }
        for (int y = int(frame.y0) + 2; y < int(frame.y1) - 2; y += 8) inside_changed += !same(x, y);
    }
    EXPECT_EQ(outside_changed, 0);
    EXPECT_GT(inside_changed, 100);
}

TEST_P(PlayListDrag, TheArrowsStepAndATouchThatBarelyMovesStillPresses) {
    const ListCase& c = GetParam();
    const play::Played p(std::string(c.open) + "press " + c.arrow + "\n#> stepped\n" + c.top_row + "\npress " +
                         c.arrow + "\n#> twice\n" + c.top_row + "\n");
    p.ExpectAllOk();
    EXPECT_EQ(TopRow(p, "stepped"), 1);
    EXPECT_EQ(TopRow(p, "twice"), 2);
    const play::Played tap(std::string(c.open) + State(c, "was") + DragUp(5, 6, 4) + "wait 1\n" + State(c, "is"));
    tap.ExpectAllOk();
    const std::string f = c.pressed;
    EXPECT_NE(tap.Value("is_" + f), tap.Value("was_" + f)) << "the wobbly tap pressed " << c.button;
}

// The exit popup the back key opens over a list keeps the drags for itself:
// a drag across it leaves the rows where they were.
TEST_P(PlayListDrag, APopupOverTheListKeepsTheDrags) {
    const ListCase& c = GetParam();
    const std::string mx = std::to_string((frame.x0 + frame.x1) / 2), my = std::to_string((frame.y0 + frame.y1) / 2);
    const play::Played p(std::string(c.open) + "key back\nwait 1\n#> drag\ndrag " + mx + " " + my + " " + mx + " " +
                         std::to_string((frame.y0 + frame.y1) / 2 - 250) + " 6\nwait 2\n#> top\n" + c.top_row + "\n");
    p.ExpectAllOk();
    EXPECT_EQ(TopRow(p, "top"), 0) << "the drag began on " << p.Field("drag", "hit").dump();
}

// The upgrade buttons are no list's: a finger held still on one repeats its
// step through the real touch path, and a quick touch steps once.
TEST(PlayListDragHold, AHeldUpgradeButtonStillRepeats) {
    const std::string open =
        "set STORY_SEE true\nset COIN 999999999\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress menu_upgrade\n"
        "wait 1\n";
    const play::Played p(open + "#> press\npressables\n");
    const auto at = PressableAt(p.Value("press"), "btn_kim_earn");
    ASSERT_TRUE(at);
    const std::string x = std::to_string(at->first), y = std::to_string(at->second);
    const play::Played held(open + "drag " + x + " " + y + " " + x + " " + y + " 120\n#> held\nget KIM_EARN_LV\ndrag " + x + " " + y +
        " " + x + " " + y + " 3\n#> tapped\nget KIM_EARN_LV\n");
    held.ExpectAllOk();
    const int after_hold = std::stoi(held.Value("held").get<std::string>());
    EXPECT_GT(after_hold, 10) << "two seconds held repeat the step";
    EXPECT_EQ(std::stoi(held.Value("tapped").get<std::string>()), after_hold + 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, PlayListDrag, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
