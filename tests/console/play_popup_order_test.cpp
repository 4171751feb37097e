// The back key over every kind of screen: the exit popup is drawn above all
// of it, HUD included, its buttons take the touch, and "더 팔게요" hands the
// screen back as it was. The coupon popup opened from the settings lies on
// top of them and takes the code.
#include <string>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

struct Case {
    const char* name;
    const char* open;      // what is on screen before the back key
    const char* beneath;   // a node that shows it, null for the bare field
};

// The popup of the last text drawn: what is in front of everything.
std::string FrontPopup(const json& texts) {
    if (texts.empty()) return {};
    const json& last = texts.back();
    return last["popup"].is_string() ? last["popup"].get<std::string>() : std::string("(none)");
}

class PlayPopupOrder : public ::testing::TestWithParam<Case> {};

TEST_P(PlayPopupOrder, TheExitPopupIsOnTopAndStayHandsTheScreenBack) {
    const Case& c = GetParam();
    const std::string beneath = c.beneath ? c.beneath : "ExitPop";
    const play::Played p(std::string(c.open) + "\n#> before\nnode " + beneath +
                         "\nkey back\nwait 0.5\n#> texts\ntexts\n#> stay_at\nnode exit_no\n");
    p.ExpectAllOk();
    EXPECT_EQ(FrontPopup(p.Value("texts")), "ExitPop") << "the exit popup is drawn in front of everything";
    const json b = p.Field("stay_at", "bounds");
    ASSERT_TRUE(b.is_array());
    const std::string x = std::to_string((b[0].get<float>() + b[2].get<float>()) / 2),
                      y = std::to_string((b[1].get<float>() + b[3].get<float>()) / 2);
    const play::Played q(std::string(c.open) + "\nkey back\nwait 0.5\n#> stay\ntouch " + x + " " + y +
                         "\nwait 0.5\n#> exit\nnode ExitPop\n#> after\nnode " + beneath + "\n");
    q.ExpectAllOk();
    EXPECT_EQ(q.Field("stay", "hit"), "exit_no") << "its own button takes the touch";
    EXPECT_FALSE(q.Shown("exit"));
    if (c.beneath) EXPECT_TRUE(q.Shown("after")) << "the screen beneath is back as it was";
}

const char* const kPlaying = "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2";

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayPopupOrder,
    ::testing::Values(Case{"field", kPlaying, nullptr},
                      Case{"title", "set STORY_SEE true\nwait 3", "title_obj"},
                      Case{"store", "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress "
                                    "menu_store\nwait 1",
                           "Pop_Store"},
                      Case{"settings", "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress "
                                       "env\nwait 1",
                           "Env"},
                      Case{"missions", "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress "
                                       "menu_missions\nwait 1",
                           "UpjukPop"},
                      Case{"coupon", "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\npress "
                                     "env\nwait 1\npress coupon_btn\nwait 1",
                           "ComName"},
                      Case{"away", "set STORY_SEE true\nprefs-set end_time string \"01/01/2027 10:00:00 AM\"\n"
                                   "clock 2027-01-01T11:00:00\nwait 3\nsend ui_manager Btn_Title\nwait 2",
                           "AwayPop"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayPopupOrderCoupon, TheCouponFromTheSettingsIsOnTop) {
    const play::Played p(std::string(kPlaying) + "\npress env\nwait 1\n#> open\npress coupon_btn\nwait 1\n#> texts\ntexts\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "coupon_btn");
    EXPECT_EQ(FrontPopup(p.Value("texts")), "ComName");
}

}  // namespace

// With any popup open, a touch on a HUD button beside it reaches nothing.
class PlayPopupShield : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayPopupShield, NoHudButtonTakesATouchThroughAPopup) {
    const play::Played where(std::string(kPlaying) + "\n#> gacha\nnode gacha\n#> blessings\nnode menu_daily\n");
    const json g = where.Field("gacha", "bounds"), d = where.Field("blessings", "bounds");
    ASSERT_TRUE(g.is_array() && d.is_array());
    auto mid = [](const json& b, int i) { return std::to_string((b[i].get<float>() + b[i + 2].get<float>()) / 2); };
    const play::Played p(std::string(kPlaying) + "\nsend ui_manager " + GetParam() + "\nwait 1\n#> gacha\ntouch " +
                         mid(g, 0) + " " + mid(g, 1) + "\n#> daily\ntouch " + mid(d, 0) + " " + mid(d, 1) +
                         "\nwait 0.5\n#> lucky\nnode FreeGachaPop\n#> check\nnode ChulCheckPop\n");
    p.ExpectAllOk();
    EXPECT_NE(p.Field("gacha", "hit"), "gacha");
    EXPECT_NE(p.Field("daily", "hit"), "menu_daily");
    EXPECT_FALSE(p.Shown("lucky"));
    EXPECT_FALSE(p.Shown("check"));
}

INSTANTIATE_TEST_SUITE_P(Popups, PlayPopupShield,
                         ::testing::Values("Btn_Info_Icon", "Btn_Store_Icon", "Btn_ChukbokPop", "Btn_Upjuk",
                                           "Btn_Right_Evn"));

// A story that is due at start-up waits for the title to go.
TEST(PlayPopupOrderTitle, NoStoryDialogueOpensOverTheTitle) {
    const play::Played p("set STORY_SEE true\nset STAR 3\nset FIRST_STAR_FULL false\nwait 3\n#> at_title\nnode "
                         "ConPop\n#> title\nnode title_obj\nsend ui_manager Btn_Title\nwait 2\n#> after\ndialog\n");
    p.ExpectAllOk();
    EXPECT_TRUE(p.Shown("title"));
    EXPECT_FALSE(p.Shown("at_title"));
    EXPECT_EQ(p.Field("after", "sort"), "first_star_full_1");
}
