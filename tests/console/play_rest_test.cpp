// The miner's rest as a player meets it: a hint the first three times, kept
// across restarts; the rest over him and on his gauge in the egg dungeon,
// beside an egg bar that no longer looks like his health; and every text of
// it read in each language, whole, at a legible size, at the largest stats.
#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::BoxOf;
using play::FreshStore;
using play::Played;
using play::PrefsArg;
using play::Show;

namespace {

const char* kHint = "힘들어서 잠깐 쉽니다!\n천천히 두드리거나 체력을 올려보세요";

const char* kPastTitle = "set STORY_SEE true\nwait 2\npress title_bg\nwait 0.6\n";

// One rest: health too low for the next earning tap, then the whole rest.
std::string Rest(const std::string& label) {
    return "set current_hp 1\ntap 2\n#> " + label + "\nmessages\nwait 3.6\n";
}

bool Hinted(const Played& p, const std::string& label) {
    const auto texts = play::TextsOf(p.Value(label));
    return std::find(texts.begin(), texts.end(), kHint) != texts.end();
}

}  // namespace

TEST(PlayRest, TheFirstThreeRestsSayWhyAndNoneAfterEvenAcrossARestart) {
    const auto store = FreshStore("rest-hint.sqlite3");
    const Played first(std::string(kPastTitle) + Rest("one") + Rest("two") + "#> told\nprefs rest_told\n",
                       PrefsArg(store));
    first.ExpectAllOk();
    EXPECT_TRUE(Hinted(first, "one"));
    EXPECT_TRUE(Hinted(first, "two"));
    EXPECT_EQ(first.Value("told"), 2);

    const Played second(std::string(kPastTitle) + Rest("three") + Rest("four") + "#> told\nprefs rest_told\n",
                        PrefsArg(store));
    second.ExpectAllOk();
    EXPECT_TRUE(Hinted(second, "three")) << "the count outlives the process";
    EXPECT_FALSE(Hinted(second, "four"));
    EXPECT_EQ(second.Value("told"), 3);

    const Played third(std::string(kPastTitle) + Rest("five"), PrefsArg(store));
    third.ExpectAllOk();
    EXPECT_FALSE(Hinted(third, "five"));
}

// The count is a plain entry another program may have spoiled: a value it
// cannot read starts the count again, a full count stays quiet.
TEST(PlayRest, AnOddCountStartsAgainAndAFullOneStaysQuiet) {
    struct Case {
        const char* entry;  // prefs-set arguments
        bool hinted;
        int told_after;
    };
    const Case cases[] = {
        {"int 2", true, 3},
        {"int 3", false, 3},
        {"int 40", false, 40},
        {"int -4", true, 1},
        {"string tired", true, 1},
        {"float 1.5", true, 1},
    };
    for (const Case& c : cases) {
        const Played p("prefs-set rest_told " + std::string(c.entry) + "\n" + kPastTitle + Rest("rest") +
                       "#> told\nprefs rest_told\n");
        p.ExpectAllOk();
        EXPECT_EQ(Hinted(p, "rest"), c.hinted) << c.entry;
        EXPECT_EQ(p.Value("told"), c.told_after) << c.entry;
    }
}

// Inside the egg dungeon: his gauge holds what he has and wears the rest, the
// Zs float over him, and the egg's full strength bar is the egg's, not his.
TEST(PlayRest, InTheEggDungeonTheGaugeShowsWhatHeHasWhileHeRests) {
    const Played p(
        "set STORY_SEE true\nset BISUK_1_DESTROY true\nset kok_index 1\nset cur_kok_index 1\n"
        "set KIM_POWER_LV 88\nset BASE_HP_KIM 478\nwait 2\npress title_bg\nwait 1\npress egg\nwait 4.5\n"
        "#> gate\nget POP_UP\n"
        "tap 2\ntap 2\nframes 1\n"
        "#> hp\nget current_hp\n#> hp_text\nnode hp_energy_txt\n#> hp_gauge\nnode health_cooldownImg\n"
        "#> tag\nnode hp_rest_tag\n#> sign\nnode kim_ojb/kim/rest_sign\n#> tired\nnode kim\n"
        "#> egg_bar\nnode egg_hp_amount_img\n#> egg_frame\nnode hp_frame\n#> egg_icon\nnode egg_hp_icon\n"
        "#> egg_text\nnode egg_hp_txt\n"
        "wait 3.6\n#> rested_tag\nnode hp_rest_tag\n#> rested_sign\nnode kim_ojb/kim/rest_sign\n"
        "#> rested_gauge\nnode health_cooldownImg\n");
    p.ExpectAllOk();
    ASSERT_EQ(p.Value("gate"), false) << "the countdown is over";

    // 478 - 462 leaves 16; the next earning tap tires him and recovery starts from 0.
    const std::string hp = p.Value("hp").get<std::string>();
    const long held = std::stol(hp);
    EXPECT_LT(held, 100) << "a moment into the rest";
    EXPECT_EQ(p.Text("hp_text"), hp + "/478");
    EXPECT_NEAR(p.Field("hp_gauge", "fill").get<double>(), held / 478.0, 1e-4) << "not full";
    EXPECT_EQ(p.Field("hp_gauge", "sprite"), "hud/gauge_hp_rest_fill");
    EXPECT_TRUE(p.Shown("tag"));
    EXPECT_TRUE(p.Shown("sign"));
    EXPECT_EQ(p.Field("tired", "anim_state"), "tired");

    EXPECT_EQ(p.Text("egg_text"), "3000/3000") << "a resting miner lands no blow";
    EXPECT_EQ(p.Field("egg_bar", "sprite"), "hud/gauge_egg_fill");
    EXPECT_EQ(p.Field("egg_frame", "sprite"), "hud/gauge_egg_frame");
    EXPECT_TRUE(p.Shown("egg_icon"));

    EXPECT_FALSE(p.Shown("rested_tag"));
    EXPECT_FALSE(p.Shown("rested_sign"));
    EXPECT_EQ(p.Field("rested_gauge", "sprite"), "hud/gauge_hp_fill");
}

// Each language reads its own words for the rest, whole and at 16 units or
// more: the hint on the message strip, the tag under the gauge, and the
// upgrade popup's share of health at the largest stats.
class PlayRestTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayRestTexts, EveryRestTextReadsWholeInItsBox) {
    const std::string lan = GetParam();
    const Played p(std::string(kPastTitle) + "set current_hp 1\ntap 2\nframes 20\n" +
                       "#> hint\nnode MessageObj/txt\n#> tag\nnode hp_rest_txt\n"
                       "set KIM_POWER_LV 99999999999999999999999999999999999999999999\n"
                       "set TOTAL_HP_KIM 999999999999\nwait 4\npress menu_upgrade\nwait 0.5\n"
                       "#> share\nnode hp_tap_cost_txt\n#> health_name\nnode grid_t/4/name_txt\n"
                       "#> health_lv\nnode grid_t/4/kim_hp_lv_txt\n",
                   "--setting language=" + lan);
    p.ExpectAllOk();
    const std::map<std::string, std::vector<std::string>> expected = {
        {"kor", {kHint, "휴식 중", "탭당 -999%"}},
        {"eng", {"Worn out, taking a breather!\nTap slower or raise health", "Resting", "-999% a tap"}},
        {"jap", {"疲れてひと休み!\nゆっくりタップするか体力を上げよう", "休憩中", "1タップ -999%"}},
    };
    const char* labels[] = {"hint", "tag", "share"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(p.Text(labels[i]), expected.at(lan)[i]);
        const auto bounds = BoxOf(p.Field(labels[i], "bounds"));
        const auto box = BoxOf(p.Field(labels[i], "box"));
        ASSERT_TRUE(bounds && box) << p[labels[i]].dump();
        EXPECT_TRUE(box->Contains(*bounds)) << Show(bounds) << " outside " << Show(box);
        EXPECT_GE(p.Field(labels[i], "font_size").get<double>(), 16.0);
        EXPECT_FALSE(p.Field(labels[i], "cut") == true);
    }
    for (const char* other : {"health_name", "health_lv"}) {
        const auto o = BoxOf(p.Field(other, "bounds"));
        ASSERT_TRUE(o) << other;
        EXPECT_FALSE(BoxOf(p.Field("share", "bounds"))->Overlaps(*o)) << "the share runs into " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PlayRestTexts, ::testing::Values("kor", "eng", "jap"));
