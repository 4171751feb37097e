// What a player reads at the longest values the game can reach: every
// growing text stays inside its plate, clear of the icons and texts beside
// it, at a legible size; and the oxygen gauge keeps its colour over a dive.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <optional>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::FreshStore;
using play::Played;
using play::PrefsArg;

namespace {

struct Box {
    double x0, y0, x1, y1;
    bool Contains(const Box& o) const {
        constexpr double kSlack = 0.5;  // rounding to output pixels
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::optional<Box> BoxOf(const json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    return Box{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
}

std::string Show(const std::optional<Box>& b) {
    if (!b) return "null";
    return "[" + std::to_string(b->x0) + ", " + std::to_string(b->y0) + ", " + std::to_string(b->x1) + ", " +
           std::to_string(b->y1) + "]";
}

}  // namespace

TEST(PlayLongestValues, EveryGrowingTextStaysInItsBoxClearOfItsNeighbours) {
    const auto store = FreshStore("longest.sqlite3");
    Played::File("returning_first_launch.txt", PrefsArg(store)).ExpectAllOk();
    const Played p = Played::File("longest_values.txt", PrefsArg(store));
    p.ExpectAllOk();

    struct Case {
        const char* text;                    // label of a text's node answer
        bool whole;                          // must show all of its text at these values
        std::vector<const char*> clear_of;   // labels of what it must not run into
    };
    const Case cases[] = {
        {"coin_txt", true, {"coin_icon", "gold_icon", "gold_txt"}},
        {"gold_txt", false, {"gold_icon", "coin_txt", "star_icon", "star_txt"}},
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

TEST(PlayLongestValues, NodeAnswersCarryNoBoundsForWhatIsNotDrawn) {
    const Played p(
        "wait 2\n"
        "#> hidden\nnode LinkPop\n"
        "#> plain\nnode obj_1\n");
    p.ExpectAllOk();
    EXPECT_FALSE(p.Shown("hidden"));
    EXPECT_TRUE(p.Field("hidden", "bounds").is_null());
    EXPECT_TRUE(p.Field("plain", "bounds").is_null()) << "a node with no sprite and no text draws nothing";
}

namespace {

// The colour of a screenshot's pixel, as SDL_image reads it back.
std::optional<SDL_Color> PixelOf(const std::string& png, int x, int y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    std::optional<SDL_Color> c;
    if (x >= 0 && y >= 0 && x < s->w && y < s->h) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        c = SDL_Color{p[0], p[1], p[2], p[3]};
    }
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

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
    const auto c0 = PixelOf(before, x, y), c1 = PixelOf(after, x, y);
    ASSERT_TRUE(c0 && c1);
    EXPECT_GT(c0->b, 150) << "the oxygen gauge is blue";
    EXPECT_NEAR(c0->r, c1->r, 8);
    EXPECT_NEAR(c0->g, c1->g, 8);
    EXPECT_NEAR(c0->b, c1->b, 8);
}
