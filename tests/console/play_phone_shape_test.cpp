// The game on every phone shape: the whole window drawn, the top bar at the
// top edge and the bottom menu at the bottom edge (inside the safe insets),
// every HUD rectangle inside the window, and a touch on a button of each bar
// landing on it. The title, the surface's horizon, the egg dungeon and the
// rocket cabin reach every edge with no straight seam, and a message shows
// above the rooms' own buttons.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/console/picture.h"
#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

struct Shape {
    const char* name;
    int w, h;      // window pixels
    float dw, dh;  // the window in design units
};

const Shape kShapes[] = {
    {"9x16", 1080, 1920, 640, 1137.8f},  {"9x20", 1080, 2400, 640, 1422.2f}, {"9x21", 1080, 2520, 640, 1493.3f},
    {"3x4", 1536, 2048, 720, 960},       {"2x3", 640, 960, 640, 960},        {"landscape", 1920, 1080, 1706.7f, 960},
};

using play::Picture;

int Distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The share of sampled pixels along a line that are not black.
double LitShare(const Picture& pic, int x0, int y0, int x1, int y1) {
    int lit = 0, all = 0;
    const int steps = 200;
    for (int i = 0; i <= steps; ++i, ++all) {
        const SDL_Color c = pic.At(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps).value_or(SDL_Color{});
        lit += c.r + c.g + c.b > 0;
    }
    return double(lit) / all;
}

// No black bands: each edge of the picture is drawn along its length.
void ExpectNoBlackBands(const Picture& pic, const Shape& s) {
    EXPECT_GT(LitShare(pic, 0, 1, s.w - 1, 1), 0.95) << "top edge";
    EXPECT_GT(LitShare(pic, 0, s.h - 2, s.w - 1, s.h - 2), 0.95) << "bottom edge";
    EXPECT_GT(LitShare(pic, 1, 0, 1, s.h - 1), 0.95) << "left edge";
    EXPECT_GT(LitShare(pic, s.w - 2, 0, s.w - 2, s.h - 1), 0.95) << "right edge";
}

// The share of pixel pairs along a line of N pixels from (x, y) whose colour
// changes from one side of it to the other: a straight seam changes nearly
// all of them at once, a wavy edge few. (DX, DY) steps from a pixel to its
// partner; the line runs across that step.
double Jump(const Picture& pic, int x, int y, int dx, int dy, int n) {
    int jumps = 0, all = 0;
    for (int i = 0; i < n; i += 2, ++all) {
        const int px = x + i * dy, py = y + i * dx;
        jumps += Distance(pic.At(px, py).value_or(SDL_Color{}), pic.At(px + dx, py + dy).value_or(SDL_Color{})) > 6;
    }
    return double(jumps) / all;
}

// The row in [y0, y1) that changes most from itself to the next, and how much.
std::pair<int, double> WorstRow(const Picture& pic, int y0, int y1) {
    std::pair<int, double> worst{y0, 0};
    for (int y = std::max(0, y0); y < std::min(y1, pic.h() - 1); ++y)
        if (const double j = Jump(pic, 0, y, 0, 1, pic.w()); j > worst.second) worst = {y, j};
    return worst;
}

// Likewise the column, where two pieces of a picture meet side by side.
std::pair<int, double> WorstColumn(const Picture& pic) {
    std::pair<int, double> worst{0, 0};
    for (int x = 0; x < pic.w() - 1; ++x)
        if (const double j = Jump(pic, x, 0, 1, 0, pic.h()); j > worst.second) worst = {x, j};
    return worst;
}

// The share of the row's pixels within TOLERANCE of COLOUR.
double RowNear(const Picture& pic, int y, uint32_t colour, int tolerance) {
    const SDL_Color c{uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), 255};
    int near = 0;
    for (int x = 0; x < pic.w(); ++x) near += Distance(pic.At(x, y).value_or(SDL_Color{}), c) <= tolerance;
    return double(near) / std::max(1, pic.w());
}

std::string ScreenLine(const Shape& s) { return "screen " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n"; }

std::string ShapeScript(const Shape& s, const std::string& shot, const std::string& extra_lines) {
    return "screen " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n" + extra_lines +
           "#> top\nnode top_bar\n#> bottom\nnode bottom_bar\n#> coin_icon\nnode coin_icon\n#> star_plate\nnode "
           "star_plate\n#> env\nnode env\n#> upgrade\nnode menu_upgrade\n#> pressables\npressables\nscreenshot " +
           shot + "\n";
}

class PlayPhoneShape : public ::testing::TestWithParam<Shape> {};

TEST_P(PlayPhoneShape, TheWholeWindowIsTheGameAndTheBarsKeepToItsEdges) {
    const Shape& s = GetParam();
    const std::string shot = (console_test::TempDir() / (std::string("shape_") + s.name + ".png")).string();
    const std::string script = "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\n" +
                               ShapeScript(s, shot, "#> shape\nframes 1\n");
    const play::Played p(script);
    p.ExpectAllOk();
    const float eps = 1.5f;
    const json top = p.Field("top", "bounds"), bottom = p.Field("bottom", "bounds");
    ASSERT_TRUE(top.is_array() && bottom.is_array());
    EXPECT_NEAR(top[1].get<float>(), 0, eps) << top;
    EXPECT_NEAR(bottom[3].get<float>(), s.dh, eps) << bottom;
    // The bars are at design size, centred.
    EXPECT_NEAR(top[2].get<float>() - top[0].get<float>(), 640, eps);
    EXPECT_NEAR((top[0].get<float>() + top[2].get<float>()) / 2, s.dw / 2, eps);
    // Inside the window, and not only just.
    EXPECT_GE(p.Field("coin_icon", "bounds")[0].get<float>(), (s.dw - 640) / 2) << p["coin_icon"];
    EXPECT_LE(p.Field("star_plate", "bounds")[2].get<float>(), (s.dw + 640) / 2) << p["star_plate"];
    // Every pressable HUD object lies inside the window.
    for (const json& o : p.Value("pressables")) {
        const std::string path = o["path"];
        if (path.rfind("UIManager/obj_", 0) != 0) continue;
        EXPECT_GE(o["x"].get<float>(), 0) << path;
        EXPECT_LE(o["x"].get<float>(), s.dw) << path;
        EXPECT_GE(o["y"].get<float>(), 0) << path;
        EXPECT_LE(o["y"].get<float>(), s.dh) << path;
    }

    const Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    ASSERT_EQ(pic.w(), s.w);
    ASSERT_EQ(pic.h(), s.h);
    ExpectNoBlackBands(pic, s);
}

// A touch at the middle of a button of each bar, in every shape, lands on it.
TEST_P(PlayPhoneShape, ATouchOnEachBarsButtonLandsOnIt) {
    const Shape& s = GetParam();
    std::string script = "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\nscreen " +
                         std::to_string(s.w) + " " + std::to_string(s.h) + "\n#> env\nnode env\n#> upgrade\nnode "
                         "menu_upgrade\n";
    const play::Played where(script);
    const json env = where.Field("env", "bounds"), up = where.Field("upgrade", "bounds");
    ASSERT_TRUE(env.is_array() && up.is_array());
    auto mid = [](const json& b, int i) { return std::to_string((b[i].get<float>() + b[i + 2].get<float>()) / 2); };
    script += "#> touch_upgrade\ntouch " + mid(up, 0) + " " + mid(up, 1) +
              "\nwait 1\n#> upgrade_pop\nnode Pop_Upgrade\nsend ui_manager Btn_Upgrade_Icon_x\nwait 1\n#> touch_env\ntouch " +
              mid(env, 0) + " " + mid(env, 1) + "\nwait 1\n#> env_pop\nnode Env\n";
    const play::Played p(script);
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("touch_upgrade", "hit"), "menu_upgrade");
    EXPECT_TRUE(p.Shown("upgrade_pop"));
    EXPECT_EQ(p.Field("touch_env", "hit"), "env");
    EXPECT_TRUE(p.Shown("env_pop"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayPhoneShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name).replace(1, 1, "_"); });

// The title before its tap: its backdrop reaches every edge with no straight
// seam where its picture ends, "다른 게임" keeps to the top edge and the tap
// prompt sits just above the bottom one.
TEST_P(PlayPhoneShape, TheTitleFillsTheWindowWithItsButtonsAtTheEdges) {
    const Shape& s = GetParam();
    const std::string shot = (console_test::TempDir() / (std::string("title_") + s.name + ".png")).string();
    const play::Played p(ScreenLine(s) + "wait 3\n#> link\nnode title_link_btn\n#> prompt\nnode title_touch_txt\nscreenshot " +
                         shot + "\n");
    p.ExpectAllOk();
    const json link = p.Field("link", "bounds"), prompt = p.Field("prompt", "bounds");
    ASSERT_TRUE(link.is_array() && prompt.is_array());
    EXPECT_NEAR(link[1].get<float>(), 24, 1.5f) << link;
    EXPECT_GT(prompt[1].get<float>(), s.dh - 150) << prompt;
    EXPECT_LT(prompt[3].get<float>(), s.dh - 40) << prompt;

    const Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    ExpectNoBlackBands(pic, s);
    const auto [row, share] = WorstRow(pic, 0, s.h);
    EXPECT_LT(share, 0.9) << "a straight seam across the title at row " << row;
    const auto [column, column_share] = WorstColumn(pic);
    EXPECT_LT(column_share, 0.6) << "a straight seam down the title at column " << column;
}

// The water ending's picture: the sky above and the ground below it, its
// dunes and bunting at its sides, no straight seam where its pieces meet.
TEST_P(PlayPhoneShape, TheEndingPictureFillsTheWindow) {
    const Shape& s = GetParam();
    const std::string shot = (console_test::TempDir() / (std::string("ending_") + s.name + ".png")).string();
    const play::Played p(
        "set STORY_SEE true\nset BASE_POWER_KIM 50\nset BASE_HP_KIM 100000000\nset FIRST_NOTICE_OX_SOMO true\n"
        "set FIRST_2_FLOOR true\nset FIRST_3_FLOOR true\nset FIRST_4_FLOOR true\nset FIRST_5_FLOOR true\n"
        "set DOLPA_INDEX 10\nset BISUK_1_DESTROY true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\n" +
        ScreenLine(s) +
        "wait 2\npress title_bg\nwait 0.5\nset A true\nset B true\nset TOTAL_OX_KIM 1000000000000000\n"
        "set current_ox 1000000000000000\nset current_hp 100000000\nset cur_meter 199999999999\ntap 4\nframes 30\n"
        "tap 4\nframes 30\nwait 3\npress ok\npress ok\npress ok\npress ok\npress ok\nwait 0.5\ntap 4\nwait 4.6\n"
        "#> ending\nnode EndingPop\n#> picture\nnode EndingPop/ending_bg\nscreenshot " + shot + "\n");
    p.ExpectAllOk();
    ASSERT_TRUE(p.Shown("ending"));
    // The picture itself whole and at design size, so the fountain and the
    // family stand on its shaft mouth and its rocket is not cut.
    const json b = p.Field("picture", "bounds");
    ASSERT_TRUE(b.is_array());
    EXPECT_NEAR(b[2].get<float>() - b[0].get<float>(), 640, 1.5f) << b;
    EXPECT_NEAR(b[3].get<float>() - b[1].get<float>(), 960, 1.5f) << b;
    EXPECT_NEAR(b[1].get<float>(), (s.dh - 960) / 2, 1.5f) << b;
    const Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    ExpectNoBlackBands(pic, s);
    const auto [row, share] = WorstRow(pic, 0, s.h);
    EXPECT_LT(share, 0.9) << "a straight seam across the ending at row " << row;
    const auto [column, column_share] = WorstColumn(pic);
    EXPECT_LT(column_share, 0.6) << "a straight seam down the ending at column " << column;
}

// The surface at rest: the horizon (the middle of the window) is layered
// ridges and dunes, with no row where the colour changes across the width.
TEST_P(PlayPhoneShape, TheHorizonHasNoStraightSeam) {
    const Shape& s = GetParam();
    const std::string shot = (console_test::TempDir() / (std::string("horizon_") + s.name + ".png")).string();
    const play::Played p("set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\n" + ScreenLine(s) +
                         "frames 1\nscreenshot " + shot + "\n");
    p.ExpectAllOk();
    const Picture pic(shot);
    ASSERT_TRUE(pic.ok());
    const int band = int(std::lround(60 * s.h / s.dh));
    const auto [row, share] = WorstRow(pic, s.h / 2 - band, s.h / 2 + band);
    EXPECT_LT(share, 0.55) << "a straight seam at row " << row;
}

// Inside the egg dungeon and the rocket: the room's floor reaches the bottom
// edge in every shape (nothing of the surface or black beneath it), and a
// message shows whole over the room's exit button.
TEST_P(PlayPhoneShape, TheRoomsFillTheWindowAndTheirMessagesShow) {
    const Shape& s = GetParam();
    struct Room {
        const char* name;
        const char* enter;
        uint32_t floor;  // the colour of the room's floor at its bottom
        int tolerance;   // stones and plank joints lie on it
    };
    const Room rooms[] = {
        {"dungeon", "set BISUK_1_DESTROY true\nset kok_index 1\nset cur_kok_index 1\nwait 2\nsend ui_manager Btn_Title\nwait 1\n"
                    "press egg\nwait 5\n", 0x4E3A34, 80},
        {"rocket", "set BED true\nwait 2\nsend ui_manager Btn_Title\nwait 1\npress rocket_img\nwait 8\n", 0xAE7041, 60},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.name);
        const std::string shot =
            (console_test::TempDir() / (std::string(r.name) + "_" + s.name + ".png")).string();
        const play::Played p("set STORY_SEE true\n" + ScreenLine(s) + r.enter + "screenshot " + shot +
                             "\nsend ui_manager ShowMessage 1,장착완료\nframes 20\n#> pop\nnode MessageObj\nscreenshot " + shot + ".msg.png\n");
        p.ExpectAllOk();
        {
            const Picture pic(shot);
            ASSERT_TRUE(pic.ok());
            EXPECT_GT(std::max(RowNear(pic, s.h - 2, r.floor, r.tolerance), RowNear(pic, s.h - 9, r.floor, r.tolerance)), 0.85)
                << "the room's floor along the bottom edge";
            EXPECT_GT(LitShare(pic, 1, 0, 1, s.h - 1), 0.95) << "left edge";
            EXPECT_GT(LitShare(pic, s.w - 2, 0, s.w - 2, s.h - 1), 0.95) << "right edge";
        }
        // The message's plate is dark above its text, right across: nothing
        // of the exit button beneath it shows through.
        const json pop = p.Field("pop", "bounds");
        ASSERT_TRUE(pop.is_array()) << p["pop"];
        const Picture pic(shot + ".msg.png");
        ASSERT_TRUE(pic.ok());
        const float k = s.w / s.dw;
        const float top = pop[1].get<float>(), bottom = pop[3].get<float>();
        const int y = int(std::lround((top + (bottom - top) * 0.25f) * k));
        int plate = 0, all = 0;
        for (float x = pop[0].get<float>() + 40; x < pop[2].get<float>() - 40; x += 1, ++all) {
            const SDL_Color c = pic.At(int(x * k), y).value_or(SDL_Color{255, 255, 255, 255});
            plate += c.r + c.g + c.b < 240;
        }
        ASSERT_GT(all, 0);
        EXPECT_GT(double(plate) / all, 0.95) << "the message plate is covered";
    }
}

// The safe insets of the settings keep the bars that far from the edges.
TEST(PlayPhoneShapeInsets, TheBarsKeepClearOfTheInsets) {
    const Shape tall = kShapes[1];
    const play::Played p("set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\n" +
                             ShapeScript(tall, (console_test::TempDir() / "shape_insets.png").string(), ""),
                         "--setting safe_inset_top=48 --setting safe_inset_bottom=30");
    p.ExpectAllOk();
    EXPECT_NEAR(p.Field("top", "bounds")[1].get<float>(), 48, 1.5f);
    EXPECT_NEAR(p.Field("bottom", "bounds")[3].get<float>(), tall.dh - 30, 1.5f);
    // The title's link button too.
    const play::Played title(ScreenLine(tall) + "wait 3\n#> link\nnode title_link_btn\n", "--setting safe_inset_top=48");
    EXPECT_NEAR(title.Field("link", "bounds")[1].get<float>(), 24 + 48, 1.5f);
}

}  // namespace
