// What a player wins is in the store as it is won: the game on a file store,
// brought to just before a gain, makes the gain and is killed with SIGKILL the
// moment its answer arrives (no quit, no save); the next launch holds both
// sides of the exchange.
#include <signal.h>
#include <sys/wait.h>

#include <sstream>

#include "tests/console/live_process.h"
#include "tests/console/play_support.h"

using console_test::LiveProcess;
using nlohmann::json;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (play::IsCommand(line)) lines.push_back(line);
    return lines;
}

// A returning game at the surface, digging.
const std::string kReturning = "set STORY_SEE true\nset FIRST_NOTICE_OX_SOMO true\n";
const std::string kStarted = "wait 2\npress title_bg\nwait 1\n";
const std::string kTenBreaks = [] {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "send front_manager CrushDummy\n";
    return s;
}();
// Every rate switch on: with seed 1 one box comes out of ten breaks, and it
// holds a star; landed, it waits for the touch.
const std::string kStarBox =
    "set STORY_SEE true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\nset GOLD 100\n"
    "set FIRST_STAR_FULL true\nset YUMUL_RATE true\nset STAR_RATE_1 true\nset STAR_RATE_2 true\n"
    "set STAR_RATE_3 true\nwait 2\npress title_bg\nwait 0.6\n" + kTenBreaks + "wait 1\n";

struct Case {
    const char* name;
    std::string before;  // brings the game to just before the gain
    std::string gain;    // the commands that win it; the kill follows the last answer
    std::vector<std::pair<std::string, json>> kept;
};

}  // namespace

TEST(KillAfterGain, TheNextLaunchHoldsWhatWasWonAndWhatItCost) {
    const Case cases[] = {
        {"egg won",
         kReturning + "set BISUK_1_DESTROY true\nset kok_index 1\nset cur_kok_index 1\n" + kStarted +
             "press egg\npress egg\nwait 4\nset TOTAL_POWER_KIM 1000000\nset TOTAL_HP_KIM 100000000\n"
             "set current_hp 100000000\ntap 60\n",
         "wait 1\n",
         {{"kok_index", 2}, {"cur_kok_index", 2}}},
        {"ReDig after the water", kReturning + kStarted, "send ui_manager ReDig\n", {{"END", true}}},
        {"box star", kStarBox, "press Artifact_pref/arti\n",
         {{"STAR", 1}, {"GOLD", "84"}, {"YUMUL_OPEN_NUM", 1}}},
        {"breakthrough reward",
         kReturning + "set GOLD 10\n" + kStarted + "set cur_meter 4999\nsend ui_manager NextMeter\n",
         "press btn_get_1\n",
         {{"GOLD", "25"}, {"DOLPA_INDEX", 1}}},
        {"mission reward",
         kReturning + "set GOLD 10\nset kok_index 2\nset cur_kok_index 2\n" + kStarted +
             "press menu_missions\nwait 0.3\n",
         "press btn_3\n",
         {{"GOLD", "15"}, {"mission_3_crt_level", 1}}},
        {"store purchase that keeps the store open",
         kReturning + "set GOLD 100\n" + kStarted + "press menu_store\nwait 0.3\n", "send Pop_Store eat_peal\n",
         {{"GOLD", "60"}, {"PILL_NUM", 1}}},
        {"store purchase that closes the store",
         kReturning + "set GOLD 1000\n" + kStarted + "press menu_store\nwait 0.3\n", "send Pop_Store buy_auto_kok\n",
         {{"GOLD", "0"}, {"AUTO_KOK_BUY", true}}},
        {"upgrade",
         kReturning + "set COIN 1000000\n" + kStarted + "press menu_upgrade\nwait 0.3\n",
         "send Pop_Upgrade button_kim_earn_down\nsend Pop_Upgrade button_kim_earn_up\n",
         {{"KIM_EARN_LV", "1"}, {"COIN", "999750"}}},
        {"star draw",
         kReturning + "set BISUK_3_DESTROY true\nset FIRST_STAR_FULL true\nset STAR 3\nset ancient_rate 0\n" +
             kStarted + "press StarGage\n",
         "press gacha_1_btn\n",
         {{"STAR", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = play::FreshStore("kill-after-gain.sqlite3");
        {
            LiveProcess game({"--console", "--prefs", file.string(), "--seed", "1"});
            for (const std::string& line : Lines(c.before + c.gain)) {
                const json answer = game.Ask(line);
                ASSERT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump() << "\n" << game.Stderr();
            }
            game.Signal(SIGKILL);
            const int status = game.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        }
        std::string script = "wait 2\n";
        for (const auto& kept : c.kept) script += "get " + kept.first + "\n";
        const auto next = console_test::RunScript(script, play::PrefsArg(file));
        ASSERT_EQ(next.answers.size(), c.kept.size() + 1) << next.stderr_text;
        for (size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(next.answers[i + 1]["value"], c.kept[i].second) << c.kept[i].first;
    }
}
