// One order of popups, as a player meets it: over every popup that can be
// open, the back key shows the exit popup in front of everything, only its
// buttons take a finger, and "더 팔게요" hands back the screen as it was.
// The coupon from the settings lies on top and pays; the layer notice never
// covers the breakthrough popup; the dim covers the whole window.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;
using play::Played;

const std::string kTitle = "set STORY_SEE true\nwait 3\n";
const std::string kPlaying = kTitle + "send ui_manager Btn_Title\nwait 2\n";

// The message pop and the warning strip may be read over anything.
bool IsMessage(const json& text) {
    const std::string path = text["path"];
    return path.rfind("UIManager/MessageObj", 0) == 0 || path.rfind("UIManager/WarnObj", 0) == 0;
}

// The popup each drawn text belongs to, back to front, messages left out.
std::vector<std::string> PopupsInDrawOrder(const json& texts) {
    std::vector<std::string> out;
    for (const json& t : texts)
        if (!IsMessage(t)) out.push_back(t["popup"].is_string() ? t["popup"].get<std::string>() : "");
    return out;
}

// A popup's own texts (the HUD's and the scene's for none), in drawing
// order. Their words may tick on (the video's countdown, the egg's clock);
// a blinking caret comes and goes.
std::vector<std::string> TextsOf(const json& texts, const std::string& popup) {
    std::vector<std::string> out;
    for (const json& t : texts)
        if ((popup.empty() ? t["popup"].is_null() : t["popup"] == popup) && t["text"] != "|")
            out.push_back(t["path"].get<std::string>());
    return out;
}

// What a finger can press now.
std::set<std::string> Reached(const json& pressables) {
    std::set<std::string> out;
    for (const json& p : pressables)
        if (p["reaches"] == true) out.insert(p["path"].get<std::string>());
    return out;
}

bool Under(const std::string& path, const std::string& popup) {
    return path == popup || path.rfind(popup + "/", 0) == 0;
}

struct Case {
    const char* name;
    std::string open;  // the whole script up to the screen under test
    const char* top;   // the popup on top of it (its path), null for a screen with none
    const char* pressable = nullptr;  // on a screen with none, something a finger reaches there
    const char* args = "";            // the console's own arguments
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Boxes() {
    std::string s = "set BISUK_2_DESTROY true\nset GOLD 100\nset YUMUL_RATE true\n" + kPlaying;
    for (int i = 0; i < 20; ++i) s += "send front_manager CrushDummy\n";
    return s + "wait 1\n";
}

const std::vector<Case>& Screens() {
    static const std::string kBoxes = Boxes();
    static const std::vector<Case> cases = {
        {"field", kPlaying, nullptr, "UIManager/obj_2/hadan_btn_ground/menu_store"},
        // Two artifact boxes lying on the field (with this seed, from twenty breaks).
        {"boxes_on_field", kBoxes, nullptr, "Artifact_pref/arti", "--seed 14"},
        {"title", kTitle, nullptr, "UIManager/TitleObj/title_bg"},
        {"title_links", kTitle + "send ui_manager title_link\nwait 1\n", "UIManager/TitleObj/LinkPop"},
        {"first_game_notice", "wait 3\nsend ui_manager Btn_Title\nwait 1\n", "UIManager/TitleObj/story_obj"},
        {"status", kPlaying + "press menu_status\nwait 1\n", "UIManager/Popups/Pop_Info"},
        {"bag_over_status", kPlaying + "press menu_status\nwait 1\npress bag_btn\nwait 1\n",
         "UIManager/Popups/Pop_Info/content/status_pages/Pop_Bag"},
        {"upgrade", kPlaying + "press menu_upgrade\nwait 1\n", "UIManager/Popups/Pop_Upgrade"},
        {"collection", kPlaying + "press menu_collection\nwait 1\n", "UIManager/Popups/Pop_Dogam"},
        {"card_over_collection", kPlaying + "press menu_collection\nwait 1\nsend ui_manager ShowKokPop_co\nwait 0.5\n",
         "UIManager/Popups/KokPop"},
        {"ads", kPlaying + "press menu_ads\nwait 1\n", "UIManager/Popups/Pop_Ads"},
        {"stand_in_video", kPlaying + "press menu_ads\nwait 1\npress btn_img_1\nwait 1\n", "AdStandIn"},
        {"store", kPlaying + "press menu_store\nwait 1\n", "UIManager/Popups/Pop_Store"},
        {"missions", kPlaying + "press menu_missions\nwait 1\n", "UIManager/Popups/UpjukPop"},
        {"blessings", kPlaying + "press menu_blessings\nwait 1\n", "UIManager/Popups/ChukbokPop"},
        {"daily_check", kPlaying + "press menu_daily\nwait 1\n", "UIManager/Popups/ChulCheckPop"},
        {"settings", kPlaying + "press env\nwait 1\n", "UIManager/Popups/Env"},
        {"coupon_over_settings", kPlaying + "press env\nwait 1\npress coupon_btn\nwait 1\n", "ComName"},
        {"star_draw",
         kPlaying + "set FIRST_STAR_FULL true\nset STAR 3\nsend ui_manager Kok_icon_setting 0\n"
                    "send ui_manager kok_icon_touch\nwait 1\n",
         "UIManager/Popups/GachaPop"},
        {"lucky_draw", kPlaying + "set FREE_GACHA_ENABLE true\npress gacha\nwait 1\n", "UIManager/Popups/FreeGachaPop"},
        {"breakthrough", kPlaying + "set cur_meter 4999\nsend ui_manager NextMeter\nwait 1\n",
         "UIManager/Popups/DolpaPop"},
        {"pickaxe_card", kPlaying + "send ui_manager show_kok_pop_other 1\nwait 1\n", "UIManager/Popups/KokPop"},
        {"tombstone_message", kPlaying + "send front_manager show_bisuk_message_alert egg_alert_1\nwait 1\n",
         "Bisuk_Messsage"},
        {"egg_dungeon", "set BISUK_1_DESTROY true\n" + kPlaying + "send ui_manager in_egg\nwait 4\n", nullptr,
         "egg_ui/egg_pill"},
        {"dialogue", kPlaying + "send ui_manager ConVer bisuk_1\nwait 1\n", "ConPop"},
        {"ending", kPlaying + "send ui_manager ending_start\nwait 4\n", "EndingPop"},
        {"dialogue_over_ending", kPlaying + "send ui_manager ending_start\nwait 7\n", "ConPop"},
        {"away_earnings",
         "set STORY_SEE true\nprefs-set end_time string \"01/01/2027 10:00:00 AM\"\nclock 2027-01-01T11:00:00\n"
         "wait 3\nsend ui_manager Btn_Title\nwait 2\n",
         "AwayEarnings/AwayPop"},
    };
    return cases;
}

class PlayPopupOrder : public ::testing::TestWithParam<Case> {};

TEST_P(PlayPopupOrder, BackKeyPutsTheExitPopupOnTopAndStayHandsTheScreenBack) {
    const Case& c = GetParam();
    const std::string top = c.top ? c.top : "";
    const Played p(c.open +
                   "#> before_texts\ntexts\n#> before_reach\npressables\n"
                   "key back\nwait 0.5\n"
                   "#> exit_texts\ntexts\n#> exit_reach\npressables\n"
                   // HUD buttons beside the popups: the free draw and the daily check.
                   "#> gacha\ntouch 66 304\n#> daily\ntouch 600 884\nwait 0.5\n"
                   "#> lucky\nnode FreeGachaPop\n#> check\nnode ChulCheckPop\n"
                   "#> stay\npress ExitPop/exit_no\nwait 0.5\n"
                   "#> exit_after\nnode ExitPop\n#> after_texts\ntexts\n#> after_reach\npressables\n",
                   c.args);
    p.ExpectAllOk();

    // Before: the popup under test is the one in front, and only it takes a finger.
    const std::vector<std::string> before = PopupsInDrawOrder(p.Value("before_texts"));
    ASSERT_FALSE(before.empty());
    if (c.top) {
        EXPECT_EQ(before.back(), top) << "in front before the back key";
        for (const std::string& r : Reached(p.Value("before_reach")))
            EXPECT_TRUE(Under(r, top) || r == "popup_dim") << r << " takes a finger beside " << top;
    } else {
        EXPECT_TRUE(Reached(p.Value("before_reach")).count(c.pressable)) << c.pressable;
    }

    // The exit popup is drawn over everything, and nothing else takes a finger.
    const std::vector<std::string> exit = PopupsInDrawOrder(p.Value("exit_texts"));
    const auto first_exit = std::find(exit.begin(), exit.end(), "ExitPop");
    ASSERT_NE(first_exit, exit.end()) << "the exit popup shows no text";
    for (auto it = first_exit; it != exit.end(); ++it) EXPECT_EQ(*it, "ExitPop") << "drawn over the exit popup";
    const std::set<std::string> reach = Reached(p.Value("exit_reach"));
    EXPECT_TRUE(reach.count("ExitPop/exit_no") && reach.count("ExitPop/exit_yes"));
    for (const std::string& r : reach) EXPECT_TRUE(Under(r, "ExitPop") || r == "popup_dim") << r;
    EXPECT_NE(p.Field("gacha", "hit"), "gacha");
    EXPECT_NE(p.Field("daily", "hit"), "menu_daily");
    if (top != "UIManager/Popups/FreeGachaPop") EXPECT_FALSE(p.Shown("lucky"));
    if (top != "UIManager/Popups/ChulCheckPop") EXPECT_FALSE(p.Shown("check"));

    // "더 팔게요" takes the touch, and the screen is back as it was.
    EXPECT_EQ(p.Field("stay", "hit"), "exit_no");
    EXPECT_FALSE(p.Shown("exit_after"));
    const std::vector<std::string> after = PopupsInDrawOrder(p.Value("after_texts"));
    EXPECT_EQ(std::count(after.begin(), after.end(), "ExitPop"), 0);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), before.back()) << "the same popup in front";
    EXPECT_EQ(TextsOf(p.Value("after_texts"), top), TextsOf(p.Value("before_texts"), top));
    EXPECT_EQ(Reached(p.Value("after_reach")), Reached(p.Value("before_reach")));
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayPopupOrder, ::testing::ValuesIn(Screens()),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings' coupon button opens the coupon popup in front of the
// settings; it takes the fixed code and pays, and the settings come back.
// Under the exit popup, what is typed reaches no field.
TEST(PlayPopupOrderCoupon, TheCouponFromTheSettingsIsOnTopAndPays) {
    const Played p(kPlaying + "#> gold\nget GOLD\n#> red\nget RED_BALL\npress env\nwait 1\n#> settings\npressables\n"
                              "#> open\npress coupon_btn\nwait 1\n#> texts\ntexts\n#> reach\npressables\n"
                              "messages\nkey back\nwait 0.5\ntype TAKOYAKI\nwait 0.5\n#> covered\nmessages\n"
                              "#> gold_covered\nget GOLD\n#> stay\npress ExitPop/exit_no\nwait 0.5\n"
                              "#> field\npress ComName/code_field\n#> typed\ntype TAKOYAKI\nwait 0.5\n"
                              "#> said\nmessages\n#> gold_after\nget GOLD\n#> red_after\nget RED_BALL\n"
                              "#> coupon\nnode ComName\n#> back\npressables\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "coupon_btn");
    EXPECT_EQ(PopupsInDrawOrder(p.Value("texts")).back(), "ComName");
    const std::set<std::string> reach = Reached(p.Value("reach"));
    EXPECT_TRUE(reach.count("ComName/ok_btn"));
    for (const std::string& r : reach) EXPECT_TRUE(Under(r, "ComName") || r == "popup_dim") << r;
    EXPECT_TRUE(p.Value("covered").empty()) << p.Value("covered");
    EXPECT_EQ(p.Value("gold_covered"), p.Value("gold"));
    EXPECT_EQ(p.Field("stay", "hit"), "exit_no");
    EXPECT_EQ(p.Field("field", "hit"), "code_field");
    EXPECT_EQ(play::TextsOf(p.Value("said")), std::vector<std::string>{"레드볼2개 + 루비30개"});
    EXPECT_EQ(std::stoll(p.Value("gold_after").get<std::string>()), std::stoll(p.Value("gold").get<std::string>()) + 30);
    EXPECT_EQ(p.Value("red_after").get<int>(), p.Value("red").get<int>() + 2);
    EXPECT_FALSE(p.Shown("coupon"));
    EXPECT_EQ(Reached(p.Value("back")), Reached(p.Value("settings"))) << "the settings are back as they were";
}

// The exit popup opened from the settings closes them and lies on top; it
// stays on top when another popup opens after it.
TEST(PlayPopupOrderExit, TheExitPopupStaysOnTopOfWhatOpensAfterIt) {
    const Played p(kPlaying + "press env\nwait 1\n#> exit\npress exit_btn\nwait 0.5\n#> settings\nnode Env\n"
                              "send ui_manager show_kok_pop_other 1\nwait 0.5\n#> texts\ntexts\n#> reach\npressables\n"
                              "#> stay\npress ExitPop/exit_no\nwait 0.5\n#> card\npressables\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("exit", "hit"), "exit_btn");
    EXPECT_FALSE(p.Shown("settings"));
    EXPECT_EQ(PopupsInDrawOrder(p.Value("texts")).back(), "ExitPop");
    for (const std::string& r : Reached(p.Value("reach"))) EXPECT_TRUE(Under(r, "ExitPop") || r == "popup_dim") << r;
    EXPECT_EQ(p.Field("stay", "hit"), "exit_no");
    EXPECT_TRUE(Reached(p.Value("card")).count("UIManager/Popups/KokPop/close_btn")) << "the card is on top now";
}

// A drag takes only the topmost too: over the exit popup the store's rows
// beneath it stay put; once it is gone the same drag moves them.
TEST(PlayPopupOrderDrag, ADragBeneathTheTopmostPopupMovesNothing) {
    const Played p(kPlaying + "press menu_store\nwait 1\nkey back\nwait 0.5\ndrag 462 740 462 440 40\nwait 2\n"
                              "#> under_exit\nsend Pop_Store first_row\npress ExitPop/exit_no\nwait 0.5\n"
                              "drag 462 740 462 440 40\nwait 2\n#> on_top\nsend Pop_Store first_row\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("under_exit"), "0");
    EXPECT_NE(p.Value("on_top"), "0");
}

// Reaching a layer and a breakthrough depth in one blow: the banner is drawn
// beneath the breakthrough popup, never over it.
TEST(PlayPopupOrderNotice, TheLayerNoticeIsNotDrawnOverTheBreakthroughPopup) {
    const Played p(kPlaying + "set FIRST_2_FLOOR true\nset DOLPA_INDEX 3\nset cur_meter 200000\n"
                              "send ui_manager Force_Current_meter\nsend ui_manager NextMeter\nwait 0.3\n"
                              "#> banner\nnode Which\n#> popup\nnode DolpaPop\n#> texts\ntexts\n");
    p.ExpectAllOk();
    ASSERT_TRUE(p.Shown("banner"));
    ASSERT_TRUE(p.Shown("popup"));
    const json texts = p.Value("texts");
    int banner = -1, first_popup = -1;
    for (int i = 0; i < int(texts.size()); ++i) {
        if (texts[i]["path"] == "Which/txt") banner = i;
        if (texts[i]["popup"] == "UIManager/Popups/DolpaPop" && first_popup < 0) first_popup = i;
    }
    ASSERT_GE(banner, 0);
    ASSERT_GE(first_popup, 0);
    EXPECT_LT(banner, first_popup) << "the banner is drawn after the popup";
}

// In every phone shape the backdrop dims the whole window, top bar and
// bottom menu included.
TEST(PlayPopupOrderDim, TheBackdropCoversTheWholeWindowInEveryShape) {
    struct Shape {
        int w, h;
    };
    for (const Shape s : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1080, 2520}, Shape{1536, 2048},
                          Shape{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const Played p("screen " + std::to_string(s.w) + " " + std::to_string(s.h) + "\n" + kPlaying +
                       "#> screen\nscreen " + std::to_string(s.w) + " " + std::to_string(s.h) +
                       "\npress menu_store\nwait 1\n#> dim\nnode popup_dim\n#> bar\nnode menu_store\n");
        p.ExpectAllOk();
        const json screen = p["screen"];
        const json b = p.Field("dim", "bounds");
        ASSERT_TRUE(b.is_array());
        EXPECT_LE(b[0].get<float>(), 0.5f);
        EXPECT_LE(b[1].get<float>(), 0.5f);
        EXPECT_GE(b[2].get<float>(), screen["w"].get<float>() - 0.5f);
        EXPECT_GE(b[3].get<float>(), screen["h"].get<float>() - 0.5f);
        const json bar = p.Field("bar", "bounds");
        ASSERT_TRUE(bar.is_array());
        EXPECT_GE(b[3].get<float>(), bar[3].get<float>()) << "the bottom menu lies under the dim";
    }
}

// A story never opens over the title: it waits for the title to go.
TEST(PlayPopupOrderTitle, NoStoryDialogueOpensOverTheTitle) {
    struct StoryCase {
        const char* name;
        const char* due;  // what makes a story due while the title shows
        const char* sort;
    };
    for (const StoryCase& c : {StoryCase{"first full star gauge", "set STAR 3\nset FIRST_STAR_FULL false\n",
                                         "first_star_full_1"},
                               StoryCase{"a story sent by name", "", "bisuk_1"}}) {
        SCOPED_TRACE(c.name);
        const std::string send = std::string(c.due).empty() ? "send ui_manager ConVer bisuk_1\n" : "";
        const Played p("set STORY_SEE true\n" + std::string(c.due) + "wait 3\n" + send +
                       "wait 0.5\n#> at_title\nnode ConPop\n#> title\nnode title_obj\nsend ui_manager Btn_Title\n"
                       "wait 2\n#> after\ndialog\n#> gate\nget POP_UP\n");
        p.ExpectAllOk();
        EXPECT_TRUE(p.Shown("title"));
        EXPECT_FALSE(p.Shown("at_title"));
        EXPECT_EQ(p.Field("after", "sort"), c.sort);
        EXPECT_EQ(p.Value("gate"), true) << "the held story closes the gate as it opens";
    }
}

}  // namespace
