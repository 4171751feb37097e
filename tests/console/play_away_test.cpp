// The coins of the time away, as the player meets them on his next start:
// whether the popup shows, what it says, what he gets, and that play goes on
// once he has taken them. A kill before taking pays on the next start; a
// kill after taking never pays twice.
#include <signal.h>
#include <sys/wait.h>

#include "tests/console/live_process.h"
#include "tests/console/play_support.h"

using console_test::LiveProcess;
using nlohmann::json;

namespace {

const char* const kTake = "press btn_take\n";
// The stand-in video watched to its close.
const char* const kVideo = "press btn_video\nwait 6\nsend AdStandIn close\n";
// A skipped video pays nothing and leaves the coins waiting on the popup.
const char* const kSkipThenTake = "press btn_video\nwait 1\nsend AdStandIn skip\nwait 0.5\npress btn_take\n";

std::string Returning(const std::string& left, const std::string& now) {
    return "set STORY_SEE true\nset FIRST_NOTICE_OX_SOMO true\nprefs-set end_time string \"" + left +
           "\"\nclock " + now + "\nwait 2\npress title_bg\nwait 1\n";
}

struct Case {
    const char* name;
    const char* left;   // "end_time" of the last save
    const char* now;    // the phone's clock at this start
    std::string args;   // extra console flags
    std::string taking; // what he presses; empty when nothing shows
    const char* away;   // the time away the popup names; null: no popup
    const char* amount; // as it reads
    bool capped, video_offered;
    const char* coins;  // what he holds afterwards
};

}  // namespace

TEST(PlayAway, EachTimeAwayShowsAndPaysWhatItShould) {
    // 50 coins an earning tap at 5 % of one each 0.4 s: 6.25 coins a second.
    const Case cases[] = {
        {"under a minute", "01/01/2027 10:00:00 AM", "2027-01-01T10:00:59", "", "", nullptr, "", false, false, "0"},
        {"30 minutes", "01/01/2027 10:00:00 AM", "2027-01-01T10:30:00", "", kTake, "30분", "1만1250", false, true,
         "11250"},
        {"exactly 8 hours", "01/01/2027 10:00:00 AM", "2027-01-01T18:00:00", "", kTake, "8시간 0분", "18만", false,
         true, "180000"},
        {"3 days, paid for 8 hours", "01/01/2027 10:00:00 AM", "2027-01-04T10:00:00", "", kTake, "3일 0시간", "18만",
         true, true, "180000"},
        {"past noon on the 12-hour clock", "12/31/2026 11:59:30 PM", "2027-01-01T00:29:30", "", kTake, "30분",
         "1만1250", false, true, "11250"},
        {"clock set back", "01/01/2027 10:00:00 AM", "2027-01-01T08:00:00", "", "", nullptr, "", false, false, "0"},
        {"off by setting", "01/01/2027 10:00:00 AM", "2027-01-01T10:30:00", "--setting offline_earnings=false", "",
         nullptr, "", false, false, "0"},
        {"damaged save time", "yesterday at ten", "2027-01-01T10:30:00", "", "", nullptr, "", false, false, "0"},
        {"video doubled", "01/01/2027 10:00:00 AM", "2027-01-01T10:30:00", "", kVideo, "30분", "1만1250", false, true,
         "22500"},
        {"video skipped, then taken", "01/01/2027 10:00:00 AM", "2027-01-01T10:30:00", "", kSkipThenTake, "30분",
         "1만1250", false, true, "11250"},
        {"no video loaded", "01/01/2027 10:00:00 AM", "2027-01-01T10:30:00",
         "--setting video_ready_1=false --setting video_ready_2=false", kTake, "30분", "1만1250", false, false,
         "11250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const play::Played p(Returning(c.left, c.now) +
                                 "#> pop\nnode AwayPop\n#> away\nnode AwayPop/away_txt\n#> amount\n"
                                 "node AwayPop/plate/amount_txt\n#> cap\nnode AwayPop/cap_txt\n#> video\n"
                                 "node AwayPop/btn_video\n#> take\nnode AwayPop/btn_take\n" +
                                 c.taking + "wait 1\n#> closed\nnode AwayPop\n#> coins\nget COIN\n#> stored\nprefs COIN\n"
                                 "tap 4\n#> played on\nget COIN\n",
                             c.args);
        p.ExpectAllOk();
        ASSERT_EQ(p.Shown("pop"), c.away != nullptr);
        if (c.away) {
            EXPECT_EQ(p.Text("away"), std::string(c.away) + " 동안 가족이 대신 캤어요!");
            EXPECT_EQ(p.Text("amount"), c.amount);
            EXPECT_EQ(p.Shown("cap"), c.capped);
            if (c.capped) EXPECT_EQ(p.Text("cap"), "최대 8시간까지 쌓여요");
            EXPECT_EQ(p.Shown("video"), c.video_offered);
            // Alone, the take button sits in the middle.
            EXPECT_EQ(p.Field("take", "pos")[0].get<double>(), c.video_offered ? -120.0 : 0.0);
            EXPECT_FALSE(p.Shown("closed"));
            EXPECT_EQ(p["stored"]["value"], c.coins) << "saved the moment it was taken";
        }
        EXPECT_EQ(p["coins"]["value"], c.coins);
        // Two earning taps: the gate is open again and he digs as before.
        EXPECT_EQ(p["played on"]["value"], std::to_string(std::stoll(c.coins) + 100));
    }
}

// Three starts on one file store, each ended by SIGKILL: the first shows the
// popup, saves while it waits and dies before taking; the second pays once
// for the whole time away and dies right after taking; the third pays nothing.
TEST(PlayAway, AKillBeforeTakingPaysOnceOnTheNextStartAndAKillAfterNeverTwice) {
    const auto file = play::FreshStore("away-kill.sqlite3");
    const auto run = [&](const std::string& script) {
        LiveProcess game({"--console", "--prefs", file.string(), "--seed", "1"});
        std::vector<json> answers;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            if (!play::IsCommand(line)) continue;
            answers.push_back(game.Ask(line));
            EXPECT_TRUE(answers.back().value("ok", false)) << line << ": " << answers.back().dump() << game.Stderr();
        }
        game.Signal(SIGKILL);
        const int status = game.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        return answers;
    };
    const std::string shown = "node AwayPop\nget COIN\n";
    // Before taking: the popup is up, a focus change saves, and the game dies.
    auto a = run(Returning("01/01/2027 10:00:00 AM", "2027-01-01T12:00:00") + shown + "app focus 0\napp focus 1\n");
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[7]["shown"], true);
    EXPECT_EQ(a[8]["value"], "0");
    // The next start, a minute later, pays for all 2 h 1 min away, once.
    a = run("clock 2027-01-01T12:01:00\nwait 2\npress title_bg\nwait 1\n" + shown + "node AwayPop/away_txt\n" +
            kTake + "get COIN\n");
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[4]["shown"], true);
    EXPECT_EQ(a[6]["text"], "2시간 1분 동안 가족이 대신 캤어요!");
    EXPECT_EQ(a[8]["value"], "45375");  // 7260 s at 6.25 coins a second
    // Killed right after taking: the next start, half a minute on, pays nothing more.
    a = run("clock 2027-01-01T12:01:30\nwait 2\npress title_bg\nwait 1\n" + shown);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[4]["shown"], false);
    EXPECT_EQ(a[5]["value"], "45375");
}
