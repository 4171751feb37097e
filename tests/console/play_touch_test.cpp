// Where a finger lands is what it presses: a popup's button never also digs,
// a locked button takes no press on any part of it, popups stack in the
// order they open and every frame closes by its own button.
#include <fstream>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// Into the game scene and past the title, digging.
const std::string kPlaying =
    "set STORY_SEE true\n"
    "wait 2\n"
    "press title_bg\n"
    "wait 0.6\n";

struct Point {
    double x, y;
};

std::string TouchLine(Point p) { return "touch " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

// A canvas point (origin at the screen centre, y up) on the 640x960 screen.
Point ToScreen(double x, double y) { return {320 + x, 480 - y}; }

// A node's size as the upgrade rows lay it out.
Point LaidOutSize(const std::string& name) {
    std::ifstream f(std::string(TOSEONG_ASSET_DIR) + "/scene/game/upgrade.json");
    const json layout = json::parse(f);
    std::function<const json*(const json&)> find = [&](const json& n) -> const json* {
        if (n.is_object()) {
            if (n.value("name", "") == name) return &n;
            for (const auto& [k, v] : n.items())
                if (const json* hit = find(v)) return hit;
        } else if (n.is_array()) {
            for (const auto& v : n)
                if (const json* hit = find(v)) return hit;
        }
        return nullptr;
    };
    const json* n = find(layout["templates"]);
    EXPECT_NE(n, nullptr) << name;
    if (!n) return {0, 0};
    return {(*n)["size"][0].get<double>(), (*n)["size"][1].get<double>()};
}

}  // namespace

TEST(PlayTouch, ClosingAPopupThatLeavesTheGateOpenIsNoTapOnTheField) {
    struct Case {
        const char* what;
        const char* open;   // console line that shows it
        const char* close;  // the object its close press lands on
        const char* shown;  // the popup node
    };
    const std::vector<Case> cases = {
        {"tombstone message", "send front_manager show_bisuk_message_alert egg_alert_1", "close", "Bisuk_Messsage"},
        {"lucky draw", "set FREE_GACHA_ENABLE true\npress gacha", "FreeGachaPop/close_btn", "FreeGachaPop"},
        {"breakthrough mission", "set cur_meter 4999\nsend ui_manager NextMeter", "DolpaPop/close_btn", "DolpaPop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One tap first: the next tap would be the earning one.
        const Played p(kPlaying + "set COIN 1000\ntap 1\nwait 0.6\n" + c.open +
                       "\n#> open\nnode " + c.shown + "\n#> coin\nget COIN\n#> close\npress " + c.close +
                       "\n#> closed\nnode " + c.shown + "\n#> coin_after\nget COIN\nwait 0.6\n#> miner\nnode kim\n");
        p.ExpectAllOk();
        ASSERT_TRUE(p.Shown("open"));
        EXPECT_FALSE(p.Shown("closed"));
        EXPECT_EQ(p.Value("coin_after"), p.Value("coin")) << "the close press earned coins";
        EXPECT_EQ(p.Field("miner", "anim_state"), "idle") << "the close press swung the pickaxe";
    }
}

TEST(PlayTouch, NoPartOfALockedButtonCanBePressed) {
    const std::string open = kPlaying + "set GOLD 100\nset COIN 1000000000000000000000000\npress menu_upgrade\nwait 0.5\n";
    struct Button {
        const char* row;
        const char* name;
        bool locked;
    };
    // The first row is open: it shows that the points do lie on the button.
    const std::vector<Button> buttons = {{"1", "btn_kim_earn", false},
                                         {"6", "btn_ancient_rate", true},
                                         {"7", "btn_drill_gage", true},
                                         {"8", "btn_skill_gage", true}};
    const std::string grid = "Pop_Upgrade/content/grid_t";

    // Where each button is drawn: the positions along its path on screen.
    std::string where = open + "#> frame\nnode Pop_Upgrade\n#> content\nnode Pop_Upgrade/content\n#> grid\nnode " +
                        grid + "\n";
    for (const Button& b : buttons)
        where += std::string("#> row") + b.row + "\nnode " + grid + "/" + b.row + "\n#> " + b.name + "\nnode " +
                 grid + "/" + b.row + "/" + b.name + "\n";
    const Played at(where);
    at.ExpectAllOk();
    auto x_of = [&](const std::string& l) { return at.Field(l, "pos")[0].get<double>(); };
    auto y_of = [&](const std::string& l) { return at.Field(l, "pos")[1].get<double>(); };

    // A 7 x 7 grid over each button's whole box, its edges half a pixel in.
    std::string script = open + "#> gold\nget GOLD\n#> ancient\nget ancient_rate\n#> drill\nget DRILL_PLUS_PER_TAP\n"
                                "#> skill\nget SKILL_PLUS_PER_TAP\n";
    for (const Button& b : buttons) {
        const std::string row = std::string("row") + b.row;
        const double cx = x_of("frame") + x_of("content") + x_of("grid") + x_of(row) + x_of(b.name);
        const double cy = y_of("frame") + y_of("content") + y_of("grid") + y_of(row) + y_of(b.name);
        const Point size = LaidOutSize(b.name);
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                const double x = cx - size.x / 2 + 0.5 + (size.x - 1) * i / 6;
                const double y = cy - size.y / 2 + 0.5 + (size.y - 1) * j / 6;
                script += std::string("#> ") + b.name + "_" + std::to_string(i) + std::to_string(j) + "\n" +
                          TouchLine(ToScreen(x, y));
            }
    }
    script += "wait 0.5\n#> gold_after\nget GOLD\n#> ancient_after\nget ancient_rate\n"
              "#> drill_after\nget DRILL_PLUS_PER_TAP\n#> skill_after\nget SKILL_PLUS_PER_TAP\n"
              "#> earn_level\nget KIM_EARN_LV\n";
    const Played p(script);
    p.ExpectAllOk();
    for (const Button& b : buttons)
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                const std::string label = std::string(b.name) + "_" + std::to_string(i) + std::to_string(j);
                SCOPED_TRACE(label);
                if (b.locked)
                    EXPECT_EQ(p.Field(label, "hit"), "lock_bg");
                else
                    EXPECT_EQ(p.Field(label, "hit"), b.name);
            }
    EXPECT_EQ(p.Value("gold_after"), p.Value("gold")) << "a locked button sold an upgrade";
    for (const char* field : {"ancient", "drill", "skill"})
        EXPECT_EQ(p.Value(std::string(field) + "_after"), p.Value(field)) << field;
    EXPECT_EQ(p.Value("earn_level"), "49") << "every press on the open button bought one level";
}

TEST(PlayTouch, APopupNeverOpensUnderOrOverAnotherOne) {
    struct Opener {
        const char* what;
        const char* line;   // how the player opens it
        const char* popup;  // what it shows
    };
    // The HUD's buttons, pressed as the player presses them.
    const std::vector<Opener> openers = {
        {"lucky draw", "set FREE_GACHA_ENABLE true\npress gacha", "FreeGachaPop"},
        {"upgrades", "press menu_upgrade", "Pop_Upgrade"},
        {"status", "press menu_status", "Pop_Info"},
        {"blessings", "press menu_blessings", "ChukbokPop"},
        {"settings", "press env", "Env"},
    };
    // Popups that leave the play field open under them: the others' buttons
    // can still be reached while they show.
    const std::vector<Opener> first = {
        {"lucky draw", "set FREE_GACHA_ENABLE true\npress gacha", "FreeGachaPop"},
        {"breakthrough mission", "set cur_meter 4999\nsend ui_manager NextMeter", "DolpaPop"},
        {"pickaxe card", "send ui_manager show_kok_pop_other 1", "KokPop"},
    };
    for (const Opener& a : first)
        for (const Opener& b : openers) {
            if (std::string(a.popup) == b.popup) continue;
            SCOPED_TRACE(std::string(a.what) + " then " + b.what);
            const Played p(kPlaying + a.line + "\nwait 0.3\n" + b.line + "\nwait 0.3\n#> second\nnode " + b.popup +
                           "\n#> close\npress " + a.popup + "/close_btn\n#> first_closed\nnode " + a.popup +
                           "\n#> second_after\nnode " + b.popup + "\nwait 0.3\n#> gate\nget POP_UP\n");
            p.ExpectAllOk();
            EXPECT_FALSE(p.Shown("second")) << "opened while another popup was shown";
            EXPECT_FALSE(p.Shown("first_closed"));
            EXPECT_FALSE(p.Shown("second_after"));
            EXPECT_EQ(p.Value("gate"), false);
        }
}

TEST(PlayTouch, AFrameTheGameShowsOverAnotherIsInFrontAndItsCloseButtonClosesIt) {
    struct Case {
        const char* what;
        const char* first_open;
        const char* first;
        const char* then_open;  // the game, not the player, shows this one
        const char* then;
    };
    const std::vector<Case> cases = {
        {"pickaxe card over the collection", "press menu_collection", "Pop_Dogam",
         "send ui_manager show_kok_pop_other 1", "KokPop"},
        {"breakthrough mission over the pickaxe card", "send ui_manager show_kok_pop_other 1", "KokPop",
         "set cur_meter 4999\nsend ui_manager NextMeter", "DolpaPop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Played p(kPlaying + c.first_open + "\nwait 0.3\n" + c.then_open + "\nwait 0.3\n#> then\nnode " +
                       c.then + "\n#> close\npress " + c.then + "/close_btn\n#> then_closed\nnode " + c.then +
                       "\n#> first\nnode " + c.first + "\n#> close_first\npress " + c.first +
                       "/close_btn\n#> first_closed\nnode " + c.first + "\n");
        p.ExpectAllOk();
        ASSERT_TRUE(p.Shown("then"));
        EXPECT_FALSE(p.Shown("then_closed")) << "the close button under it took the press";
        EXPECT_TRUE(p.Shown("first"));
        EXPECT_FALSE(p.Shown("first_closed"));
    }
}

TEST(PlayTouch, EveryFrameClosesByItsOwnCloseButton) {
    struct Case {
        const char* frame;
        const char* open;
    };
    const std::vector<Case> cases = {
        {"Pop_Info", "press menu_status"},
        {"Pop_Upgrade", "press menu_upgrade"},
        {"Pop_Dogam", "press menu_collection"},
        {"Pop_Ads", "press menu_ads"},
        {"Pop_Store", "press menu_store"},
        {"UpjukPop", "press menu_missions"},
        {"ChukbokPop", "press menu_blessings"},
        {"ChulCheckPop", "press menu_daily"},
        {"Env", "press env"},
        {"GachaPop", "set FIRST_STAR_FULL true\nset STAR 3\nsend ui_manager Kok_icon_setting 0\n"
                     "send ui_manager kok_icon_touch"},
        {"FreeGachaPop", "set FREE_GACHA_ENABLE true\npress gacha"},
        {"DolpaPop", "set cur_meter 4999\nsend ui_manager NextMeter"},
        {"KokPop", "send ui_manager show_kok_pop_other 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const Played p(kPlaying + c.open + "\nwait 0.3\n#> open\nnode " + c.frame + "\n#> close\npress " + c.frame +
                       "/close_btn\n#> closed\nnode " + c.frame + "\nwait 0.3\n#> gate\nget POP_UP\n#> backdrop\n"
                       "node popup_dim\n");
        p.ExpectAllOk();
        ASSERT_TRUE(p.Shown("open"));
        EXPECT_EQ(p.Field("close", "hit"), "close_btn");
        EXPECT_FALSE(p.Shown("closed"));
        EXPECT_EQ(p.Value("gate"), false) << "the play field stays shut";
        EXPECT_FALSE(p.Shown("backdrop"));
    }
}

TEST(PlayTouch, APressThatLoadsAnotherSceneAnswersWithWhatItHit) {
    // The logo's press opens the game scene: the logo is gone by the time
    // the press has run, and its name was read before.
    const Played p("frames 2\n#> press\npress logo\nframes 2\n#> gone\nnode logo\n#> there\nnode UIManager\n"
                   "frames 2\n#> touch\ntouch 320 480\n");
    EXPECT_EQ(p.Field("press", "hit"), "logo");
    EXPECT_FALSE(p["gone"].value("ok", true)) << "still on the logo";
    EXPECT_TRUE(p["there"].value("ok", false));
    EXPECT_TRUE(p["touch"].value("ok", false));
}
