// What a player sees at the edges of the game: every growing text at its
// longest stays inside its plate, clear of the icons and texts beside it, at
// a legible size; the oxygen gauge keeps its colour over a dive; the
// tombstone's message reads on its panel; the tombstone met underground
// stands above the bottom menu.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tests/console/picture.h"
#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::Box;
using play::BoxOf;
using play::FreshStore;
using play::Played;
using play::PrefsArg;
using play::Show;

// In each language: English words run longer, Japanese is set in another font.
class PlayLongestValues : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayLongestValues, EveryGrowingTextStaysInItsBoxClearOfItsNeighbours) {
    const auto store = FreshStore(std::string("longest-") + GetParam() + ".sqlite3");
    const std::string args = PrefsArg(store) + " --setting language=" + GetParam();
    Played::File("returning_first_launch.txt", args).ExpectAllOk();
    const Played p = Played::File("longest_values.txt", args);
    p.ExpectAllOk();

    struct Case {
        const char* text;                    // label of a text's node answer
        bool whole;                          // must show all of its text at these values
        std::vector<const char*> clear_of;   // labels of what it must not run into
    };
    const Case cases[] = {
        {"coin_txt", true, {"coin_icon", "gold_icon", "gold_txt"}},
        {"gold_txt", true, {"gold_icon", "coin_txt", "star_icon", "star_txt"}},
        {"star_txt", true, {"star_icon", "gold_txt"}},
        {"hp_energy_txt", true, {"health_gauge_icon", "ox_gauge_icon", "ox_energy_txt"}},
        {"ox_energy_txt", true, {"ox_gauge_icon"}},
        {"kok_icon_txt", true, {}},
        {"cur_meter_txt", true, {"deep_ox_somo_txt", "target_meter_txt", "chukbok_alarm_txt", "meter_gage"}},
        {"deep_ox_somo_txt", false, {"target_meter_txt", "meter_gage", "chukbok_alarm_txt"}},
        {"target_meter_txt", true, {"meter_gage", "chukbok_alarm_txt"}},
        {"chukbok_alarm_txt", true, {"meter_gage"}},
        {"kim_energy_txt", true, {"gage_frame"}},
        // The rising coin text, early, midway and near its end, keeps clear of
        // the block gauge and its label.
        {"earn_start", true, {"gage_frame", "kim_energy_txt"}},
        {"earn_mid", true, {"gage_frame", "kim_energy_txt"}},
        {"earn_late", true, {"gage_frame", "kim_energy_txt"}},
        {"up_1_name", true, {"up_1_lv"}},
        {"up_1_lv", false, {"up_1_name", "up_1_stat"}},
        {"up_1_stat", true, {"up_1_lv", "up_1_price"}},
        {"up_1_price", true, {"up_1_price_icon", "up_1_stat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(p.Shown(c.text));
        const auto bounds = BoxOf(p.Field(c.text, "bounds"));
        const auto box = BoxOf(p.Field(c.text, "box"));
        ASSERT_TRUE(bounds && box) << p[c.text].dump();
        EXPECT_TRUE(box->Contains(*bounds)) << "drawn " << Show(bounds) << " outside its box " << Show(box) << ": "
                                            << p.Text(c.text);
        EXPECT_GE(p.Field(c.text, "font_size").get<double>(), 12.0) << "legible";
        if (c.whole) EXPECT_FALSE(p.Field(c.text, "cut") == true) << p.Text(c.text) << " was cut";
        for (const char* other : c.clear_of) {
            const auto o = BoxOf(p.Field(other, "bounds"));
            ASSERT_TRUE(o) << other << " drew nothing";
            EXPECT_FALSE(bounds->Overlaps(*o)) << "runs into " << other << ": " << Show(bounds) << " and " << Show(o);
        }
    }
    // The floating text rises and fades as it goes.
    EXPECT_LT(BoxOf(p.Field("earn_late", "bounds"))->y0, BoxOf(p.Field("earn_start", "bounds"))->y0);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PlayLongestValues, ::testing::Values("kor", "eng", "jap"));

TEST(PlayLongestValuesDrawn, NodeAnswersCarryNoBoundsForWhatIsNotDrawn) {
    const Played p(
        "wait 2\n"
        "#> hidden\nnode LinkPop\n"
        "#> plain\nnode obj_1\n");
    p.ExpectAllOk();
    EXPECT_FALSE(p.Shown("hidden"));
    EXPECT_TRUE(p.Field("hidden", "bounds").is_null());
    EXPECT_TRUE(p.Field("plain", "bounds").is_null()) << "a node with no sprite and no text draws nothing";
}


TEST(PlayOxygenGauge, LooksTheSameAfterARefillAsAtTheStart) {
    const auto dir = console_test::TempDir();
    const std::string before = (dir / "ox_before.png").string(), after = (dir / "ox_after.png").string();
    const auto store = FreshStore("ox_colour.sqlite3");
    const Played p(
        "set STORY_SEE true\n"
        "set BASE_POWER_KIM 50\n"
        "set A true\nset B true\n"  // the first run-out was explained long ago: no dialogue over the scene
        "wait 2\n"
        "press title_bg\n"
        "wait 0.5\n"
        "#> full\nnode ox_cooldownImg\n"
        "screenshot " + before + "\n"
        "tap 4\nframes 26\ntap 4\nframes 26\n"
        "#> underground\nget cur_meter\n"
        "set current_ox 3\n"
        "wait 0.4\n"
        "#> surface\nget cur_meter\n"
        "wait 1.5\n"
        "#> refilled\nnode ox_cooldownImg\n"
        "#> no_dialog\ndialog\n"
        "screenshot " + after + "\n",
        PrefsArg(store));
    p.ExpectAllOk();
    ASSERT_NE(p.Value("underground"), "0");
    ASSERT_EQ(p.Value("surface"), "0");
    EXPECT_EQ(p.Field("refilled", "fill"), 1.0);
    ASSERT_EQ(p.Field("no_dialog", "shown"), false);
    const auto gauge = BoxOf(p.Field("full", "bounds"));
    ASSERT_TRUE(gauge);
    // A point on the fill, clear of the icon on its left end and of the text over its middle.
    const int x = int(gauge->x0 + 40), y = int((gauge->y0 + gauge->y1) / 2);
    const play::Picture pic0(before), pic1(after);
    const auto c0 = pic0.At(x, y), c1 = pic1.At(x, y);
    ASSERT_TRUE(c0 && c1);
    EXPECT_GT(c0->b, 150) << "the oxygen gauge is blue";
    EXPECT_NEAR(c0->r, c1->r, 8);
    EXPECT_NEAR(c0->g, c1->g, 8);
    EXPECT_NEAR(c0->b, c1->b, 8);
}

namespace {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(SDL_Color c) {
    auto lin = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

}  // namespace

TEST(PlayTombstoneMessage, ReadsClearlyOnItsPanel) {
    const auto file = (console_test::TempDir() / "tombstone.png").string();
    const auto store = FreshStore("tombstone.sqlite3");
    Played::File("returning_first_launch.txt", PrefsArg(store)).ExpectAllOk();
    const Played p(
        "set FIRST_NOTICE_OX_SOMO true\n"
        "wait 2\n"
        "press title_bg\n"
        "wait 1\n"
        "set BISUK_TOUCH_IMPASS true\n"
        "press bisuk_front\n"
        "wait 0.5\n"
        "#> message\nnode message_txt\n"
        "screenshot " + file + "\n",
        PrefsArg(store));
    p.ExpectAllOk();
    ASSERT_TRUE(p.Shown("message"));
    ASSERT_FALSE(p.Text("message").empty());
    const auto b = BoxOf(p.Field("message", "bounds"));
    ASSERT_TRUE(b);
    // Over the message's block: the panel is what most pixels show, the
    // glyphs are the lightest; their contrast must read (7:1 and more).
    const play::Picture pic(file);
    ASSERT_TRUE(pic.ok());
    std::vector<double> lum;
    for (int y = int(b->y0); y < int(b->y1); y += 2)
        for (int x = int(b->x0); x < int(b->x1); x += 2)
            if (auto c = pic.At(x, y)) lum.push_back(Luminance(*c));
    ASSERT_GT(lum.size(), 100u);
    std::sort(lum.begin(), lum.end());
    const double panel = lum[lum.size() / 2], glyphs = lum.back();
    EXPECT_GE((glyphs + 0.05) / (panel + 0.05), 7.0) << "panel " << panel << ", glyphs " << glyphs;
}

TEST(PlayTombstoneUnderground, StandsAboveTheBottomMenu) {
    std::string script =
        "set STORY_SEE true\nset A true\nset B true\nset FIRST_NOTICE_OX_SOMO true\n"
        "set BASE_POWER_KIM 50\n"  // one block a blow
        "wait 2\npress title_bg\nwait 1\nset cur_meter 95\n";
    for (int i = 0; i < 20; ++i) script += "tap 4\nframes 26\n";
    script +=
        "#> met\nget STONE_MEET\n"
        "#> stone\nnode bisuk_sprite\n"
        "#> bar\nnode bottom_bar\n";
    const Played p(script, PrefsArg(FreshStore("tombstone_met.sqlite3")));
    p.ExpectAllOk();
    ASSERT_EQ(p.Value("met"), true);
    const auto stone = BoxOf(p.Field("stone", "bounds")), bar = BoxOf(p.Field("bar", "bounds"));
    ASSERT_TRUE(stone && bar);
    EXPECT_LE(stone->y1, bar->y0) << "the tombstone's foot " << stone->y1 << " is under the bottom menu at " << bar->y0;
    EXPECT_GT(stone->y1 - stone->y0, 150) << "the whole tombstone shows";
}
