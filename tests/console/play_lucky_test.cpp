// The lucky draw played through the console with fixed seeds: the wheel's
// prizes at every position, stop pressed twice, the raise by a watched and by
// a skipped video and with none loaded, closing mid-spin, and the ten-minute
// wait before the next draw.
#include "tests/console/play_support.h"

#include <functional>
#include <set>

using nlohmann::json;
using play::Played;

namespace {

// Into the game scene and past the title, with the free draw ready.
const std::string kPlaying =
    "set STORY_SEE true\n"
    "set FREE_GACHA_ENABLE true\n"
    "wait 2\n"
    "press title_bg\n"
    "wait 0.6\n";

// Counters may arrive as text or as numbers. Anything else gives -1, which is no lamp and so fails
// the range checks in the tests. Text that is not a number throws.
int Int(const json& v) {
    if (v.is_string()) return std::stoi(v.get<std::string>());
    return v.is_number() ? v.get<int>() : -1;
}

// The wheel as the player sees it: position -> what its lamp holds.
struct Prize {
    const char* icon;   // the lamp's icon sprite
    // Names both the node that appears after the stop and the start of the path to its take
    // button, as in result_btn_one/take.
    const char* group;  // the result group offered after stop
    const char* said;   // the message of "take"
    // How much each counter must rise when the prize is taken. The zeros matter too, as they show
    // that nothing else was paid.
    int gold, red, black;
};
const Prize kRed{"lucky/ball_red", "result_btn_two_red", "에너지드링크 - 레드볼 1개!", 0, 1, 0};
const Prize kRuby{"hud/icon_ruby", "result_btn_two_gold", "루비 8개", 8, 0, 0};
const Prize kBlack{"lucky/ball_black", "result_btn_one", "에너지드링크 - 블랙볼 1개!", 0, 0, 1};
// Entry 0 is empty so that the lamp number can be used directly as the index. The entries are
// pointers to the three prizes, so tests can compare addresses to tell the kinds apart. Black sits
// at lamp 3 only.
const Prize* const kWheel[11] = {nullptr, &kRed, &kRuby, &kBlack, &kRuby, &kRed,
                                 &kRed,   &kRuby, &kRed, &kRuby,  &kRuby};

// Open the draw, let the wheel run `steps` lamps past its start, stop it.
std::string OpenAndStop(int steps, const std::string& k) {
    // One lamp lasts 3 frames, as 20 lamps a second at 60 frames a second. The 54 frames are 0.9
    // s, just past the 0.8 s after which the stop button appears, so even 0 steps can be stopped.
    // With 2 steps the wait is 60 frames.
    return "#> open_" + k + "\npress gacha\nframes " + std::to_string(54 + 3 * steps) + "\n#> stop_" + k +
           "\npress btn_stop\n#> lit_" + k + "\nsend FreeGachaPop lit\n";
}

// Reads all three counters under one key. Gold, Red and Black below fetch them by the same key, so
// the labels here and there must agree.
std::string Counters(const std::string& k) {
    return "#> gold_" + k + "\nget GOLD\n#> red_" + k + "\nget RED_BALL\n#> black_" + k + "\nget BLACK_BALL\n";
}

int Gold(const Played& p, const std::string& k) { return Int(p.Value("gold_" + k)); }
int Red(const Played& p, const std::string& k) { return Int(p.Value("red_" + k)); }
int Black(const Played& p, const std::string& k) { return Int(p.Value("black_" + k)); }

}  // namespace

TEST(PlayLucky, TheWheelLightsTwentyLampsASecondInTurn) {
    const Played p(kPlaying + "press gacha\n#> popup\nnode FreeGachaPop\n#> stop_early\nnode btn_stop\nsounds\n"
                              "frames 3\n#> lit_a\nsend FreeGachaPop lit\n"
                              "frames 3\n#> lit_b\nsend FreeGachaPop lit\nsounds\nwait 1\n#> sounds\nsounds\n"
                              "#> lit_c\nsend FreeGachaPop lit\n#> stop_shown\nnode btn_stop\n",
                   "--seed 11");
    ASSERT_TRUE(p.Shown("popup"));
    // This node was read right after the opening press, before any waiting.
    EXPECT_FALSE(p.Shown("stop_early")) << "the stop button comes 0.8 s after opening";
    EXPECT_TRUE(p.Shown("stop_shown"));
    const int a = Int(p.Value("lit_a")), b = Int(p.Value("lit_b"));
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 10);
    // Wraps from the last lamp to the first: 10 % 10 + 1 is 1, while 4 % 10 + 1 is 5.
    EXPECT_EQ(b, a % 10 + 1) << "one lamp on from the one before";
    // The script empties the sound list just before the one-second wait, so exactly the ticks of
    // that second are counted.
    EXPECT_EQ(play::CountOf(p.Value("sounds"), "bear_touch"), 20);
    EXPECT_EQ(Int(p.Value("lit_c")), b) << "twenty steps round a wheel of ten";
}

// Whether rectangle `in` ([x0, y0, x1, y1]) lies inside `out`.
bool Inside(const json& in, const json& out) {
    // Without bounds on either side the answer is false, so a node that was not drawn fails the
    // check. Rectangles that share an edge still count as inside.
    if (!in.is_array() || !out.is_array()) return false;
    return in[0] >= out[0] && in[1] >= out[1] && in[2] <= out[2] && in[3] <= out[3];
}

const char* const kGroups[] = {"result_btn_two_red", "result_btn_two_gold", "result_btn_one"};

// Ten draws in one process, each stopped one lamp further on; "TAKE_k" is
// the take press of draw k, filled in by the caller.
std::string TenDraws() {
    // Writes one long script with a placeholder line for each take. The counters are read before
    // and after every draw, so each draw can be judged alone although the winnings add up.
    std::string script = kPlaying;
    for (int k = 0; k < 10; ++k) {
        const std::string key = std::to_string(k);
        script += Counters("before_" + key) + OpenAndStop(k, key);
        for (int pos = 1; pos <= 10; ++pos) {
            const std::string at = key + "_" + std::to_string(pos), lamp = "lucky_lamp_" + std::to_string(pos);
            script += "#> lamp_" + at + "\nnode " + lamp + "\n#> icon_" + at + "\nnode " + lamp + "/icon\n";
        }
        // Reads the offers 0.9 s after the stop, when none may show, and again 0.2 s later, at 1.1
        // s. That brackets the one-second delay. The messages command first clears what came
        // before, so only the message of the take is left to read.
        script += "messages\nwait 0.9\n";
        for (const char* g : kGroups) script += "#> early_" + std::string(g) + "_" + key + "\nnode " + g + "\n";
        script += "wait 0.2\n";
        // Asks for every part of every group except the video parts of result_btn_one, which
        // offers only the take button.
        for (const char* g : kGroups)
            for (const char* part : {"", "/caption", "/take", "/take/label", "/video", "/video/label"})
                if (std::string(g) != "result_btn_one" || std::string(part).rfind("/video", 0) != 0)
                    script += "#> " + std::string(g) + part + "_" + key + "\nnode " + g + part + "\n";
        for (const char* m : {"m_red", "m_black", "m_rubi", "m_kk"})
            script += "#> " + std::string(m) + "_" + key + "\nnode " + m + "\n";
        // The label stands before the placeholder, so the result of the press is stored under
        // take_ and the draw number. At the end the free draw is switched back on, which saves
        // waiting ten minutes between draws.
        script += "#> take_" + key + "\nTAKE_" + key + "\n#> said_" + key + "\nmessages\n#> closed_" + key +
                  "\nnode FreeGachaPop\n" + Counters("after_" + key) + "wait 0.3\nset FREE_GACHA_ENABLE true\n";
    }
    return script;
}

// Replaces the ten placeholders with what the caller returns for each draw. The script is taken by
// value, so the same template can be filled twice. A placeholder that is not found makes replace
// throw instead of leaving a wrong line in the script.
std::string Filled(std::string script, const std::function<std::string(int)>& take) {
    for (int k = 0; k < 10; ++k) {
        const std::string mark = "TAKE_" + std::to_string(k) + "\n";
        script.replace(script.find(mark), mark.size(), take(k) + "\n");
    }
    return script;
}

TEST(PlayLucky, TheLitLampIsThePrizeOfferedAndPaidAtEveryPosition) {
    // Which group's take button to press is known once the stops are: a
    // first run takes by operation, the second presses the button on show.
    const std::string script = TenDraws();
    // This first run only finds out where each draw stops. Its take command names no group, so it
    // needs no knowledge of the prize.
    const Played probe(Filled(script, [](int) { return "send FreeGachaPop orizin_get\nframes 2"; }), "--seed 7");
    const Played p(Filled(script,
                          [&](int k) {
                              // A lamp number out of range leads to a path that does not exist, so
                              // kWheel is not read outside its entries. The range is then reported
                              // by the ASSERT in the loop below.
                              const int lit = Int(probe.Value("lit_" + std::to_string(k)));
                              return "press " + std::string(lit >= 1 && lit <= 10 ? kWheel[lit]->group : "none") +
                                     "/take";
                          }),
                   "--seed 7");
    p.ExpectAllOk();
    std::set<const Prize*> prizes;
    for (int k = 0; k < 10; ++k) {
        const std::string key = std::to_string(k);
        SCOPED_TRACE("draw " + key);
        const int lit = Int(p.Value("lit_" + key));
        // Protects the lookup on the next line: 0 would follow the empty entry and anything above
        // 10 would read past the wheel.
        ASSERT_TRUE(lit >= 1 && lit <= 10) << lit;
        const Prize& prize = *kWheel[lit];
        // Collects addresses, so equal prizes count once. The check for three at the end makes
        // sure that no kind was left out of the test.
        prizes.insert(&prize);
        EXPECT_EQ(p.Field("stop_" + key, "hit"), "btn_stop");
        for (int pos = 1; pos <= 10; ++pos) {
            const std::string at = key + "_" + std::to_string(pos);
            EXPECT_EQ(p.Field("lamp_" + at, "sprite"), pos == lit ? "lucky/lamp_lit" : "lucky/lamp_off") << pos;
            EXPECT_EQ(p.Field("icon_" + at, "sprite"), kWheel[pos]->icon) << "lamp " << pos << " shows its prize";
        }
        // The hub lights the marker of the prize under the lit lamp only.
        const char* lit_marker = &prize == &kRed ? "m_red" : &prize == &kRuby ? "m_rubi" : "m_black";
        // Both sides are booleans, so the right marker must be bright and the others must not be.
        // The marker m_kk belongs to no prize here and must stay dark in each draw.
        for (const char* m : {"m_red", "m_black", "m_rubi", "m_kk"})
            EXPECT_EQ(p.Field(std::string(m) + "_" + key, "color") == "#FFFFFFFF", std::string(m) == lit_marker) << m;
        // The offer comes a second after stop, and only the one for this prize.
        for (const char* g : kGroups) {
            const std::string group = g;
            EXPECT_FALSE(p.Shown("early_" + group + "_" + key)) << g;
            // Each of the three groups is checked in each draw, so an extra offer fails just as a
            // missing one does.
            EXPECT_EQ(p.Shown(group + "_" + key), group == prize.group) << g;
        }
        const std::string shown = prize.group;
        for (const char* part : {"/caption", "/take/label", "/video/label"}) {
            if (shown == "result_btn_one" && std::string(part) == "/video/label") continue;
            const std::string label = shown + part + "_" + key;
            // The label must have a box on screen and must not be marked as cut. The bounds checks
            // below then make sure that it stays within its own button.
            EXPECT_TRUE(p.Field(label, "box").is_array()) << part;
            EXPECT_NE(p.Field(label, "cut"), true) << part;
        }
        EXPECT_TRUE(Inside(p.Field(shown + "/take/label_" + key, "bounds"), p.Field(shown + "/take_" + key, "bounds")));
        if (shown != "result_btn_one")
            EXPECT_TRUE(Inside(p.Field(shown + "/video/label_" + key, "bounds"),
                               p.Field(shown + "/video_" + key, "bounds")));
        EXPECT_EQ(p.Field("take_" + key, "hit"), "take");
        EXPECT_EQ(play::TextsOf(p.Value("said_" + key)), std::vector<std::string>{prize.said});
        EXPECT_FALSE(p.Shown("closed_" + key));
        // Works with differences, since the ten draws share one game and the counters keep what
        // was won earlier.
        EXPECT_EQ(Gold(p, "after_" + key) - Gold(p, "before_" + key), prize.gold);
        EXPECT_EQ(Red(p, "after_" + key) - Red(p, "before_" + key), prize.red);
        EXPECT_EQ(Black(p, "after_" + key) - Black(p, "before_" + key), prize.black);
    }
    EXPECT_EQ(prizes.size(), 3u) << "the seed was chosen so that the ten draws win every kind";
}

// Each seed is played twice in separate runs. Four seeds can easily share one of only ten lamps,
// so the last check asks no more than that they do not all agree.
TEST(PlayLucky, TheSameSeedStopsOnTheSameLampAndAnotherSeedMayNot) {
    const std::string script = kPlaying + OpenAndStop(0, "a");
    std::set<int> lit;
    for (const char* seed : {"--seed 1", "--seed 2", "--seed 3", "--seed 4"}) {
        const int first = Int(Played(script, seed).Value("lit_a"));
        EXPECT_EQ(Int(Played(script, seed).Value("lit_a")), first) << seed;
        lit.insert(first);
    }
    EXPECT_GT(lit.size(), 1u) << "the start position is drawn from the seed";
}

TEST(PlayLucky, StopTwiceAndTakeTwicePayOnce) {
    // The commands are sent straight to the popup, so they arrive even when the button is hidden.
    // The 6 frames between the two stops are worth two lamps, so a wheel still turning would be
    // caught. The take sent right after comes before the result and must pay nothing.
    const Played p(kPlaying + Counters("0") + OpenAndStop(0, "a") +
                       "#> b\nsend FreeGachaPop b\n"
                       "send FreeGachaPop btn_stop\nframes 6\nsend FreeGachaPop btn_stop\n"
                       "#> lit_again\nsend FreeGachaPop lit\n"
                       "#> early_take\nsend FreeGachaPop orizin_get\n" +
                       Counters("early") +
                       "wait 1.1\nsend FreeGachaPop orizin_get\nsend FreeGachaPop orizin_get\n"
                       "send FreeGachaPop be_more_get_red\nsend FreeGachaPop be_more_get_gold\n" +
                       Counters("1") + "#> video\nnode AdStandIn\n",
                   "--seed 5");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("lit_again"), p.Value("lit_a")) << "a second stop does not move the wheel";
    const Prize& prize = *kWheel[Int(p.Value("lit_a"))];
    EXPECT_EQ(Gold(p, "early"), Gold(p, "0")) << "nothing is taken before the result shows";
    // Two takes and both raises have been sent by now, so the difference must be that of a single
    // plain prize.
    EXPECT_EQ(Gold(p, "1") - Gold(p, "0"), prize.gold);
    EXPECT_EQ(Red(p, "1") - Red(p, "0"), prize.red);
    EXPECT_EQ(Black(p, "1") - Black(p, "0"), prize.black);
    EXPECT_FALSE(p.Shown("video")) << "a taken prize cannot be raised after";
}

TEST(PlayLucky, ClosingTheDrawEndsItsTurnAndNothingIsPaidLater) {
    struct Case {
        const char* what;
        const char* before_close;
    };
    const std::vector<Case> cases = {
        {"mid-spin", "wait 0.5\n"},
        {"stopped, before the result shows", "wait 1\npress btn_stop\nwait 0.3\n"},
        {"stopped, result on show", "wait 1\npress btn_stop\nwait 1.2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // After closing, the sounds are cleared and two seconds pass, long enough for a wheel
        // still turning to tick. Then a take and a stop are sent to the closed popup, and the
        // counters are read only after two more seconds.
        const Played p(kPlaying + Counters("0") + "press gacha\n" + c.before_close +
                           "#> close\npress FreeGachaPop/close_btn\nsounds\nwait 2\n#> sounds\nsounds\n"
                           "send FreeGachaPop orizin_get\nsend FreeGachaPop btn_stop\nwait 2\n" +
                           Counters("1") +
                           "#> popup\nnode FreeGachaPop\n#> red\nnode result_btn_two_red\n#> gold\nnode "
                           "result_btn_two_gold\n#> one\nnode result_btn_one\n#> again\npress gacha\n"
                           "#> said\nmessages\n#> popup_again\nnode FreeGachaPop\n",
                       "--seed 5");
        p.ExpectAllOk();
        EXPECT_EQ(p.Field("close", "hit"), "close_btn");
        EXPECT_FALSE(play::Contains(p.Value("sounds"), "bear_touch")) << "the wheel turned on behind the closed popup";
        // Whatever the stage at which it was closed, even with the result on show, no counter may
        // move.
        EXPECT_EQ(Gold(p, "1"), Gold(p, "0"));
        EXPECT_EQ(Red(p, "1"), Red(p, "0"));
        EXPECT_EQ(Black(p, "1"), Black(p, "0"));
        EXPECT_FALSE(p.Shown("popup"));
        for (const char* g : {"red", "gold", "one"}) EXPECT_FALSE(p.Shown(g)) << g;
        // The draw was used: the next one waits for the countdown.
        EXPECT_EQ(play::TextsOf(p.Value("said")),
                  std::vector<std::string>{"대기시간이 끝나면 무료뽑기를 할수 있습니다"});
        EXPECT_FALSE(p.Shown("popup_again"));
    }
}

// A stop on a red ball or on rubies, raised by a video.
struct Raise {
    const char* what;
    std::string args;    // which services have a video
    std::string finish;  // what the player does with the video
    // False for a skipped video and when none is loaded. The field below tells these two apart:
    // the skipped one did come up on screen.
    bool pays;
    bool plays;          // the stand-in video comes up
};

TEST(PlayLucky, ARaisePaysTheBiggerPrizeOnlyForAVideoWatchedToTheEnd) {
    // The fourth row waits the full 5.1 s and then skips, so it is the way the video ends that
    // decides, not the time spent on it. The last row has no video from either service.
    const std::vector<Raise> cases = {
        {"second service, watched", "", "wait 5.1\npress ad_close_btn\n", true, true},
        {"second service, skipped", "", "wait 1\npress ad_skip_btn\n", false, true},
        {"first service only, watched", "--setting video_ready_2=false", "wait 5.1\npress ad_close_btn\n", true,
         true},
        {"first service only, skipped at the end", "--setting video_ready_2=false", "wait 5.1\nsend AdStandIn skip\n",
         false, true},
        {"no video loaded", "--setting video_ready_1=false --setting video_ready_2=false", "wait 1\n", false, false},
    };
    for (const Raise& c : cases) {
        bool raised_red = false, raised_gold = false;
        // The start lamp is fixed by the seed, so each further step stops one lamp on and ten
        // steps go round the whole wheel. The loop ends as soon as one red ball and one ruby stop
        // have been tried.
        for (int steps = 0; steps < 10 && !(raised_red && raised_gold); ++steps) {
            // Both raises are sent whatever the prize, because the script is written before the
            // lamp is known. Only the one that fits the prize may act, which the ads_sort value
            // and the single message confirm.
            const std::string script =
                kPlaying + Counters("0") + OpenAndStop(steps, "a") +
                "wait 1.2\n#> raise_red\nsend FreeGachaPop be_more_get_red\n"
                "#> raise_gold\nsend FreeGachaPop be_more_get_gold\n#> said\nmessages\n#> popup\nnode FreeGachaPop\n"
                "#> sort\nget ads_sort\n#> video\nnode AdStandIn\n" +
                Counters("mid") + c.finish + "#> end_said\nmessages\n" + Counters("1") + "wait 0.3\n#> gate\nget POP_UP\n";
            const Played p(script, "--seed 9 " + c.args);
            const int lit = Int(p.Value("lit_a"));
            ASSERT_TRUE(lit >= 1 && lit <= 10);
            const Prize& prize = *kWheel[lit];
            if (&prize == &kBlack) continue;  // only "take" is offered there
            const bool red = &prize == &kRed;
            // This kind has already been checked for this case, so the run is used only to look
            // for the other one.
            if (red ? raised_red : raised_gold) continue;
            (red ? raised_red : raised_gold) = true;
            SCOPED_TRACE(std::string(c.what) + (red ? ", red ball" : ", rubies"));
            p.ExpectAllOk();
            EXPECT_FALSE(p.Shown("popup")) << "the raise closes the draw at once";
            EXPECT_EQ(p.Shown("video"), c.plays);
            // The value tells which raise started the video, 5 for the red ball and 6 for the
            // rubies. It is read only if a video came up.
            if (c.plays) EXPECT_EQ(Int(p.Value("sort")), red ? 5 : 6);
            EXPECT_EQ(play::TextsOf(p.Value("said")),
                      c.plays ? std::vector<std::string>{} : std::vector<std::string>{"로딩중입니다"});
            EXPECT_EQ(Gold(p, "mid"), Gold(p, "0")) << "nothing is paid before the video ends";
            EXPECT_EQ(Red(p, "mid"), Red(p, "0"));
            // The raised prizes are two red balls instead of one, and 24 rubies instead of 8.
            const std::string big = red ? "에너지드링크 - 레드볼 2개!" : "루비 24개!";
            EXPECT_EQ(play::TextsOf(p.Value("end_said")), c.pays ? std::vector<std::string>{big}
                                                                  : std::vector<std::string>{});
            // The full raise is 24, not 24 on top of the plain 8. An unpaid raise leaves 0, so the
            // plain prize is lost as well.
            EXPECT_EQ(Gold(p, "1") - Gold(p, "0"), c.pays && !red ? 24 : 0);
            EXPECT_EQ(Red(p, "1") - Red(p, "0"), c.pays && red ? 2 : 0);
            EXPECT_EQ(Black(p, "1"), Black(p, "0"));
            EXPECT_EQ(p.Value("gate"), false);
        }
        // Without this, a wheel that never stopped on one of the kinds would let the case pass
        // with nothing checked.
        EXPECT_TRUE(raised_red && raised_gold) << c.what;
    }
}

TEST(PlayLucky, TheNextDrawWaitsTenMinutes) {
    const Played p(kPlaying + "#> ready\nnode gacha_time_txt\n" + OpenAndStop(0, "a") +
                       "wait 1.2\nsend FreeGachaPop orizin_get\nmessages\n#> counting\nnode gacha_time_txt\n"
                       "wait 0.3\n#> refused\npress gacha\n#> said\nmessages\n#> popup\nnode FreeGachaPop\n"
                       "wait 596\n#> almost\nnode gacha_time_txt\npress gacha\n#> still_shut\nnode FreeGachaPop\n"
                       "messages\nwait 4\n#> done\nnode gacha_time_txt\n#> enabled\nget FREE_GACHA_ENABLE\n"
                       "press gacha\n#> open_again\nnode FreeGachaPop\n",
                   "--seed 5");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("ready"), "뽑기");
    // About 0.9 s of spinning and 1.2 s of waiting have gone by, so some 598 of the 600 seconds
    // are left, which is 9:58.
    EXPECT_EQ(p.Text("counting"), "9:58") << "the countdown runs from the opening";
    EXPECT_EQ(play::TextsOf(p.Value("said")), std::vector<std::string>{"대기시간이 끝나면 무료뽑기를 할수 있습니다"});
    EXPECT_FALSE(p.Shown("popup"));
    // By now about 598.4 s have passed, still short of 600. The further 4 s bring it to about 602,
    // so the next reading finds the draw ready.
    EXPECT_FALSE(p.Shown("still_shut"));
    EXPECT_EQ(p.Text("done"), "뽑기");
    EXPECT_EQ(p.Value("enabled"), true);
    EXPECT_TRUE(p.Shown("open_again"));
}
