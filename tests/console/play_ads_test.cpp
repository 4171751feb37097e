// The ad popup: rewarded videos and what they pay, the four timed boosts and
// their countdowns, boosts that run on after a restart, the banner and the
// offerwall points that become black balls.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// A returning game past the title, with no dialogue waiting; nothing said yet.
std::string Started(const std::string& setup = "") {
    // The setup text follows the defaults, so a test can override them, and precedes the first
    // wait, so it is in place before the scene starts. The closing "sounds" and "messages" take
    // away what the opening produced; later readings then hold only what the test itself caused.
    return "set STORY_SEE true\nset FIRST_NOTICE_OX_SOMO true\nset GOLD 0\nset RED_BALL 1\nset BLACK_BALL 1\n" +
           setup + "wait 2\npress title_bg\nwait 3\nsounds\nmessages\n";
}

// The 0.3 s lets the popup open before one of its buttons is pressed.
const char* kOpen = "press menu_ads\nwait 0.3\n";

// One reward, checked twice by the same script: once with the video watched, once with it skipped.
struct RewardCase {
    const char* name;
    std::string setup;
    std::string start;  // what offers the video
    // The reward number that ads_sort must hold while the video is on screen.
    int sort;
    const char* field;  // what the reward pays into
    json before;        // its value when nothing is paid
    // Equal ends mean a fixed reward; different ends mean a random one, as with the red-ball
    // video: 1 ball before, 2 or 3 after.
    json lo, hi;        // its value after a watched video lies in [lo, hi]
    std::string message_prefix;
    bool closes_ad_popup;
};

// Compares by the kind of value the console answers with; both limits must be of the same kind as
// the value.
bool Between(const json& v, const json& lo, const json& hi) {
    // A switch has no range, so only lo counts and hi is ignored.
    if (v.is_boolean()) return v == lo;
    if (v.is_string()) {
        // Amounts such as GOLD arrive as decimal text and must be compared as numbers: as text,
        // "12" would sort below "5" and fall outside "5" to "27".
        const long long n = std::stoll(v.get<std::string>());
        return n >= std::stoll(lo.get<std::string>()) && n <= std::stoll(hi.get<std::string>());
    }
    return v >= lo && v <= hi;
}

TEST(PlayAds, EachRewardIsPaidByAWatchedVideoAndNotByASkippedOne) {
    // Rewards offered elsewhere (the lucky draw, the breakthrough popup) are
    // started here the way those popups start them.
    const std::string elsewhere = "send VideoAdReward ShowAd\n";
    const std::vector<RewardCase> cases = {
        {"automatic pickaxe", "", std::string(kOpen) + "press btn_img_1\n", 1, "AUTO_KOK", false, true, true,
         "자동곡괭이 버튼이 활성화됩니다", true},
        {"boxes open by themselves", "set BISUK_2_DESTROY true\n", std::string(kOpen) + "press btn_img_2\n", 2,
         "AUTO_OPEN", false, true, true, "유물상자가 자동오픈 됩니다", true},
        {"ruby generator 1", "", std::string(kOpen) + "press btn_img_3\n", 3, "ads_3_time", 0, 360, 360,
         "루비생성기 작동", true},
        {"ruby generator 2", "", std::string(kOpen) + "press btn_img_4\n", 4, "ads_4_time", 0, 360, 360,
         "루비생성기 작동", true},
        {"lucky draw red balls", "", "set ads_sort 5\n" + elsewhere, 5, "RED_BALL", 1, 3, 3,
         "에너지드링크 - 레드볼 2개!", false},
        {"lucky draw rubies", "", "set ads_sort 6\n" + elsewhere, 6, "GOLD", "0", "24", "24", "루비 24개!", false},
        {"red-ball video", "", std::string(kOpen) + "press video_redball_btn\n", 7, "RED_BALL", 1, 2, 3,
         "에너지드링크 - 레드볼 ", false},
        {"ruby video", "", std::string(kOpen) + "press video_ruby_btn\n", 8, "GOLD", "0", "5", "27", "루비 ", false},
        {"breakthrough bonus", "", "set ads_sort 9\n" + elsewhere, 9, "GOLD", "0", "30", "30", "루비 30개!", false},
    };
    for (const RewardCase& c : cases) {
        // Each pass is a new run, so a reward from the watched video cannot leak into the skipped
        // one.
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (watched ? ", watched" : ", skipped"));
            // The two endings use different buttons: close after 5.1 s pays, skip after 2 s does
            // not.
            const std::string finish = watched ? "wait 5.1\npress ad_close_btn\n" : "wait 2\npress ad_skip_btn\n";
            // A "#>" line names the answer of the command after it, which is how the checks below
            // find it. The reward is read straight after the video ends, before a boost's first
            // tick could turn 360 into 359.
            const Played p(Started(c.setup) + c.start + "#> video\nnode AdStandIn\n#> sort\nget ads_sort\n" + finish +
                           "#> said\nmessages\n#> paid\nget " + c.field + "\n#> popup\nnode Pop_Ads\n" +
                           "#> red\nget RED_BALL\n#> gold\nget GOLD\n");
            p.ExpectAllOk();
            EXPECT_TRUE(p.Shown("video"));
            EXPECT_EQ(p.Value("sort"), c.sort);
            const auto said = play::TextsOf(p.Value("said"));
            if (!watched) {
                EXPECT_EQ(p.Value("paid"), c.before);
                // The message text is evaluated only when the check fails, so front() is never
                // called on an empty list.
                EXPECT_TRUE(said.empty()) << said.front();
                continue;
            }
            EXPECT_TRUE(Between(p.Value("paid"), c.lo, c.hi)) << p.Value("paid");
            // Exactly one message, and a hard stop, because said[0] is read next.
            ASSERT_EQ(said.size(), 1u);
            // rfind from position 0 can match only at the start, which makes it a prefix test; the
            // amount after the prefix may be random.
            EXPECT_EQ(said[0].rfind(c.message_prefix, 0), 0u) << said[0];
            if (c.sort == 7)  // the message names the balls paid
                EXPECT_EQ(said[0], "에너지드링크 - 레드볼 " + std::to_string(p.Value("red").get<int>() - 1) + "개!");
            // GOLD began at 0, so the whole total is the reward and must match the message digit
            // for digit.
            if (c.sort == 8) EXPECT_EQ(said[0], "루비 " + p.Value("gold").get<std::string>() + "개!");
            if (c.closes_ad_popup) EXPECT_FALSE(p.Shown("popup"));
            if (c.sort == 7 || c.sort == 8) EXPECT_TRUE(p.Shown("popup")) << "the one-off videos can be watched again";
        }
    }
}

// Two refusals in one run: first a boost that is already counting down, then any request made
// while a video is showing.
TEST(PlayAds, ARunningBoostOrAVideoOnScreenRefusesAnotherVideo) {
    const Played p(Started() + kOpen +
                   "press btn_img_3\nwait 5.1\npress ad_close_btn\nwait 0.3\nmessages\n" + kOpen +
                   "sounds\n#> again\npress btn_img_3\n#> sounds\nsounds\n#> said\nmessages\n#> video\nnode AdStandIn\n"
                   "#> time\nget ads_3_time\n"
                   // a video on screen: a second request starts nothing and replaces nothing
                   "press video_redball_btn\n#> sort\nget ads_sort\nsend Pop_Ads get_rubi_random\nsend Pop_Ads auto_rubi_2\n"
                   "#> sort_after\nget ads_sort\n#> quiet\nmessages\nwait 5.1\npress ad_close_btn\n#> paid\nmessages\n"
                   "#> four\nget ads_4_time\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("again", "hit"), "btn_img_3");
    // The refused press gives the alert sound alone; no message goes with it.
    EXPECT_EQ(p.Value("sounds"), json::array({"alam"}));
    EXPECT_TRUE(play::TextsOf(p.Value("said")).empty());
    EXPECT_FALSE(p.Shown("video"));
    // The boost began at 360 and only fractions of a second have passed. A value above 350 shows
    // that the refused press did not stop or clear it.
    EXPECT_GT(p.Value("time").get<int>(), 350);
    EXPECT_EQ(p.Value("sort"), 7);
    // Two other rewards were requested during video 7. Had either replaced the number, closing the
    // video would pay the wrong reward.
    EXPECT_EQ(p.Value("sort_after"), 7);
    EXPECT_TRUE(play::TextsOf(p.Value("quiet")).empty());
    const auto paid = play::TextsOf(p.Value("paid"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].rfind("에너지드링크 - 레드볼 ", 0), 0u);
    // The second generator was requested during the video and must not have started, not even
    // after the video closed.
    EXPECT_EQ(p.Value("four"), 0);
}

// The second video is started through VideoAdReward directly, since the popup's own button refuses
// while the boost runs.
TEST(PlayAds, ABoostPaidAgainWhileItRunsStartsOverButNeverRunsTwice) {
    // the workshop store offers the same boosts through the same request
    const Played p(Started() + kOpen + "press btn_img_3\nwait 5.1\npress ad_close_btn\nwait 20.5\n" +
                   "#> first\nget ads_3_time\nset ads_sort 3\nsend VideoAdReward ShowAd\nwait 5.1\npress ad_close_btn\n"
                   "#> again\nget ads_3_time\nset GOLD 0\nwait 10\n#> ten\nget ads_3_time\n#> gold\nget GOLD\n");
    p.ExpectAllOk();
    // The boost starts at 360 and 20.5 s hold twenty ticks; the odd half second keeps the reading
    // away from a tick.
    EXPECT_EQ(p.Value("first"), 340);
    // The time is set back to its full length, not added to what was left.
    EXPECT_EQ(p.Value("again"), 360);
    // A second countdown left running beside the first would take two a second and show 340 here.
    EXPECT_EQ(p.Value("ten"), 350) << "one second a second";
    EXPECT_EQ(p.Value("gold"), "1") << "one ruby in ten seconds";
}

TEST(PlayAds, ButtonsThatRefuseSayWhyAndStartNoVideo) {
    struct Case {
        // What must hold before the scene starts, and what goes on the command line; a case may
        // need either.
        const char* name;
        std::string setup, args;
        const char* button;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"pickaxe owned for good", "set AUTO_KOK_BUY true\n", "", "btn_img_1", "이미 자동곡괭이 버튼이 활성화되어있습니다"},
        {"no box has come out yet", "", "", "btn_img_2", "불가능합니다, 아직 유물상자가 출현하지 않습니다.  "},
        {"auto-open owned for good", "set BISUK_2_DESTROY true\nset AUTO_OPEN_BUY true\n", "", "btn_img_2",
         "이미 유물상자 자동오픈이 활성화되어있습니다"},
        {"no video anywhere", "", "--setting video_ready_1=false --setting video_ready_2=false", "btn_img_3",
         "로딩중입니다"},
    };
    // "sounds" is asked once before the press to clear the noise of opening the popup, so the
    // later reading shows the press alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p(Started(c.setup) + kOpen + "sounds\n#> press\npress " + c.button +
                           "\n#> said\nmessages\n#> sounds\nsounds\n#> video\nnode AdStandIn\n#> sort\nget ads_sort\n",
                       c.args);
        p.ExpectAllOk();
        EXPECT_EQ(p.Field("press", "hit"), c.button);
        EXPECT_EQ(play::TextsOf(p.Value("said")), std::vector<std::string>{c.says});
        EXPECT_EQ(p.Value("sounds"), json::array({"alam"}));
        EXPECT_FALSE(p.Shown("video"));
        EXPECT_EQ(p.Value("sort"), 0) << "no reward number is set for a video that never started";
    }
}

// A box's text stays inside it and is drawn whole.
void ExpectFits(const json& answer) {
    // Takes either a whole answer or just its value. Box and bounds are left, top, right, bottom,
    // so the first two may not be smaller and the last two not larger than the box's.
    const json v = answer.contains("value") ? answer["value"] : answer;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_TRUE(v["box"].is_array()) << v.dump();
    ASSERT_TRUE(v["bounds"].is_array()) << v.dump();
    EXPECT_GE(v["bounds"][0].get<double>(), v["box"][0].get<double>());
    EXPECT_GE(v["bounds"][1].get<double>(), v["box"][1].get<double>());
    EXPECT_LE(v["bounds"][2].get<double>(), v["box"][2].get<double>());
    EXPECT_LE(v["bounds"][3].get<double>(), v["box"][3].get<double>());
    // An answer without "cut" counts as drawn whole.
    EXPECT_FALSE(v.value("cut", false));
}

TEST(PlayAds, ACountdownRunsOnThePopupAndEndsWithItsMessage) {
    // The boost ticks once a second from the moment its video is watched;
    // every wait below keeps clear of a tick.
    const Played p(Started("set BISUK_2_DESTROY true\n") + kOpen +
                   "press btn_img_1\nwait 5.1\npress ad_close_btn\nwait 0.3\n" + kOpen +
                   "press btn_img_2\nwait 5.1\npress ad_close_btn\nwait 0.3\nmessages\n" + kOpen +
                   // boost 2 was started just now: its longest time
                   "#> long\nnode timer_2_txt\n#> six_ticks\nnode timer_1_txt\n#> running\nnode btn_img_1\n"
                   "#> idle\nnode btn_img_3\n#> idle_txt\nnode timer_3_txt\n"
                   "set ads_1_time 66\nwait 1\n#> padded\nnode timer_1_txt\n"
                   "wait 63\n#> two\nnode timer_1_txt\nwait 1\n#> one\nnode timer_1_txt\n#> on\nget AUTO_KOK\n"
                   "#> early\nmessages\nwait 1\n#> ended\nnode timer_1_txt\n#> off\nget AUTO_KOK\n"
                   "#> end_said\nmessages\n#> end_colour\nnode btn_img_1\n#> button\nnode auto\n#> left\nget ads_1_time\n");
    p.ExpectAllOk();
    // The waits since boost 2 was paid add up to 0.6 s, so no tick has passed and all 600 seconds
    // show.
    EXPECT_EQ(p.Text("long"), "10 : 00");
    ExpectFits(p["long"]);
    // Boost 1 was paid 0.3 + 0.3 + 5.1 + 0.3 + 0.3 = 6.3 s earlier: six ticks from 300 leave 294,
    // which is 4 minutes 54.
    EXPECT_EQ(p.Text("six_ticks"), "4 : 54");
    EXPECT_EQ(p.Field("running", "color"), "#828282FF");
    // Button 3 has no boost running, which makes it the comparison for the greyed button 1.
    EXPECT_EQ(p.Field("idle", "color"), "#FAFAFAFF");
    EXPECT_EQ(p.Text("idle_txt"), "광고보기");
    ExpectFits(p["idle_txt"]);
    // Set to 66 and ticked once gives 65: the seconds need a leading zero, or this would read "1 :
    // 5".
    EXPECT_EQ(p.Text("padded"), "1 : 05");
    // 63 more ticks take 65 down to 2; the next two single seconds show 1 and then the end.
    EXPECT_EQ(p.Text("two"), "0 : 02");
    EXPECT_EQ(p.Text("one"), "0 : 01");
    // The boost still works during its last second; it goes off at zero, not at one.
    EXPECT_EQ(p.Value("on"), true);
    EXPECT_TRUE(play::TextsOf(p.Value("early")).empty());
    EXPECT_EQ(p.Text("ended"), "광고보기");
    EXPECT_EQ(p.Value("off"), false);
    EXPECT_EQ(play::TextsOf(p.Value("end_said")), std::vector<std::string>{"자동곡괭이가 끝났습니다"});
    EXPECT_EQ(p.Field("end_colour", "color"), "#FAFAFAFF");
    EXPECT_FALSE(p.Shown("button")) << "the automatic pickaxe button goes with the boost";
    EXPECT_EQ(p.Value("left"), 0);
}

TEST(PlayAds, BothRubyGeneratorsTogetherGiveTwoRubiesEveryTenSeconds) {
    // GOLD is cleared and both times are set to 40 after the second generator starts, so rubies
    // the first one earned alone are not counted.
    const Played p(Started() + kOpen + "press btn_img_3\nwait 5.1\npress ad_close_btn\nwait 0.3\n" + kOpen +
                   "press btn_img_4\nwait 5.1\npress ad_close_btn\nset GOLD 0\nset ads_3_time 40\nset ads_4_time 40\n"
                   "wait 10\n#> ten\nget GOLD\nwait 60\n#> after\nget GOLD\n#> said\nmessages\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("ten"), "2");
    // each generator's last ruby falls as its boost ends
    const int after = std::stoi(p.Value("after").get<std::string>());
    // In 40 seconds each generator can give four rubies, 8 together. The lower limit of 6 leaves
    // room for the last ruby of each to miss the end of its boost.
    EXPECT_GE(after, 6);
    EXPECT_LE(after, 8);
    const auto said = play::TextsOf(p.Value("said"));
    // The further 60 s outlast both boosts, and each must announce its own end although the texts
    // are the same.
    EXPECT_EQ(std::count(said.begin(), said.end(), "루비생성기 작동이 끝났습니다"), 2);
}

// Both launches use one store. The second script only waits and reads, so whatever runs there was
// brought back by the scene's start and not by a press.
TEST(PlayAds, BoostsSavedWithTimeLeftRunOnAfterARestart) {
    const auto store = play::FreshStore("ads_boosts.sqlite3");
    const std::string prefs = play::PrefsArg(store);
    const Played first(Started("set BISUK_2_DESTROY true\n") + kOpen +
                           "press btn_img_2\nwait 5.1\npress ad_close_btn\nset ads_2_time 100\nwait 0.5\n"
                           "#> saved\nsave\n",
                       prefs);
    first.ExpectAllOk();
    // time outside the game does not count; 0.2 s after the scene starts the boost runs again
    const Played second("wait 3\n#> on\nget AUTO_OPEN\n#> left\nget ads_2_time\nwait 95\n#> still\nget AUTO_OPEN\n"
                        "#> quiet\nmessages\nwait 5\n#> off\nget AUTO_OPEN\n#> said\nmessages\n#> time\nget ads_2_time\n",
                        prefs);
    second.ExpectAllOk();
    EXPECT_EQ(second.Value("on"), true);
    const int left = second.Value("left").get<int>();
    // At most three ticks fit into the 3 s wait, so 100 can have dropped to 97 at the lowest.
    EXPECT_GE(left, 97);
    EXPECT_LE(left, 100);
    // After 98 s of the second launch at least two of the 100 seconds remain; the 5 s that follow
    // carry it past the end.
    EXPECT_EQ(second.Value("still"), true);
    EXPECT_TRUE(play::TextsOf(second.Value("quiet")).empty());
    EXPECT_EQ(second.Value("off"), false);
    EXPECT_EQ(play::TextsOf(second.Value("said")), std::vector<std::string>{"유물상자 자동오픈이 끝났습니다"});
    EXPECT_EQ(second.Value("time"), 0);
}

TEST(PlayAds, ASavedBoostTimeOutOfItsRangeLoadsAsNoBoost) {
    // One value below zero, one just past this boost's 300 seconds, and one far past it.
    for (const char* t : {"-40", "301", "2000000000"}) {
        SCOPED_TRACE(t);
        // The time is set before the first wait, so the scene's start meets it as it would a
        // stored value.
        const Played p(std::string("set AUTO_KOK true\nset ads_1_time ") + t +
                       "\nwait 3\n#> time\nget ads_1_time\n#> on\nget AUTO_KOK\n#> button\nnode auto\n"
                       "wait 5\n#> later\nget ads_1_time\n");
        p.ExpectAllOk();
        EXPECT_EQ(p.Value("time"), 0);
        // The switch was set to true as well; without a valid time it must go off, or the boost
        // would never end.
        EXPECT_EQ(p.Value("on"), false);
        EXPECT_FALSE(p.Shown("button"));
        EXPECT_EQ(p.Value("later"), 0) << "no countdown runs";
    }
}

TEST(PlayAds, TheBannerSitsAboveTheMenuUnlessRemoved) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "shown");
        // The switch is set before the scene starts, and Show_banner is sent later to see whether
        // a direct request gets round it.
        const Played p(Started(std::string("set REMOVE_BANNER ") + (removed ? "true" : "false") + "\n") +
                       "#> banner\nnode ad_banner\n#> text\nnode ad_banner_txt\n#> bar\nnode bottom_bar\n"
                       "#> settings\nnode env\nsend ads_manager Show_banner\n#> again\nnode ad_banner\n");
        p.ExpectAllOk();
        EXPECT_EQ(p.Shown("banner"), !removed);
        EXPECT_EQ(p.Shown("again"), !removed) << "showing it again keeps to the switch";
        // A hidden banner has no place on screen to measure.
        if (removed) continue;
        // Positions grow downwards: the banner's bottom edge may not pass the bar's top edge.
        const json b = p.Field("banner", "bounds"), bar = p.Field("bar", "bounds");
        EXPECT_LE(b[3].get<double>(), bar[1].get<double>()) << "it leaves the menu buttons free";
        EXPECT_GE(b[0].get<double>(), p.Field("settings", "bounds")[2].get<double>()) << "and the settings button";
        EXPECT_GE(b[0].get<double>(), 0.0);
        EXPECT_LE(b[2].get<double>(), 640.0);
        ExpectFits(p["text"]);
    }
}

TEST(PlayAds, OfferwallPointsBecomeBlackBallsOnce) {
    // The balls are read 0.3 s after the popup is pressed and again 0.3 s later, with the payment
    // expected between the two. The second opening waits 1.3 s in all, long enough for a repeated
    // payment to show.
    const Played p(Started() + kOpen + "#> at_once\nget BLACK_BALL\nwait 0.3\n#> paid\nget BLACK_BALL\n"
                                       "#> said\nmessages\n#> wall\npress wall_1_btn\npress close_btn\nwait 0.3\n" +
                       kOpen + "wait 1\n#> again\nget BLACK_BALL\n#> quiet\nmessages\n#> label\nnode blackball_txt\n",
                   "--setting offerwall_points=7");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("at_once"), 1) << "the points wait for the popup's check";
    // One ball at the start plus 7 points makes 8.
    EXPECT_EQ(p.Value("paid"), 8);
    EXPECT_EQ(play::TextsOf(p.Value("said")), std::vector<std::string>{"에너지드링크 - 블랙볼 7개!"});
    EXPECT_EQ(p.Field("wall", "hit"), "wall_1_btn");
    EXPECT_EQ(p.Value("again"), 8) << "points are paid once";
    EXPECT_TRUE(play::TextsOf(p.Value("quiet")).empty());
    EXPECT_NE(p.Text("label").find("X8"), std::string::npos) << p.Text("label");

    // A negative number, a word, and a number too large for 32 bits.
    for (const char* bad : {"offerwall_points=-3", "offerwall_points=many", "offerwall_points=99999999999"}) {
        SCOPED_TRACE(bad);
        const auto run = console_test::RunScript("get GOLD\n", std::string("--setting ") + bad);
        EXPECT_EQ(run.exit_code, 1);
        // The setting is refused before any command is read, so even the plain "get" stays
        // unanswered.
        EXPECT_TRUE(run.answers.empty());
        EXPECT_NE(run.stderr_text.find("whole number"), std::string::npos) << run.stderr_text;
    }
}

}  // namespace
