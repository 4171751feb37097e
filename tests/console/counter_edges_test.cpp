// Counters that grow with play stop at their largest value instead of
// wrapping round, and a stored count of daily claims outside its range reads
// as the nearest end of it.
#include <string>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

const std::string kMax = "2147483647";
const std::string kStarted = "wait 2\npress title_bg\nwait 1\n";

std::string TenBreaks() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "send front_manager CrushDummy\n";
    return s;
}

// Every rate switch on: with seed 4 one box comes out of ten breaks, and it
// holds a star. `stored` goes before the title.
std::string StarBox(const std::string& stored, const std::string& then = "") {
    return "set BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\nset GOLD 100\nset FIRST_STAR_FULL true\n"
           "set YUMUL_RATE true\nset STAR_RATE_1 true\nset STAR_RATE_2 true\nset STAR_RATE_3 true\n" +
           stored + "wait 2\npress title_bg\nwait 0.6\n" + TenBreaks() + then;
}

// Every equipment piece and the whole drill owned: an ancient star prize is a treasure.
std::string AllButTreasures() {
    std::string s = "set drill_index 16\n";
    for (int i = 1; i <= 13; ++i) s += "set COSTUME[" + std::to_string(i) + "] true\n";
    for (int i = 1; i <= 6; ++i) s += "set BOMUL[" + std::to_string(i) + "] " + kMax + "\n";
    return s;
}

struct Case {
    const char* name;
    std::string play;  // from the first command; a `set` before the boot is what the load reads
    std::vector<std::pair<std::string, json>> after;
};

std::vector<std::pair<std::string, json>> AllTreasuresAtTheTop() {
    std::vector<std::pair<std::string, json>> v{{"STAR", 0}};  // the draw was made
    for (int i = 1; i <= 6; ++i) v.push_back({"BOMUL[" + std::to_string(i) + "]", 2147483647});
    return v;
}

}  // namespace

TEST(CounterEdges, GrowingCountersStopAtTheTopAndStoredClaimsReadInRange) {
    const Case cases[] = {
        {"boxes dug up", StarBox("set YUMUL_OPEN_NUM " + kMax + "\n"), {{"GOLD", "84"}, {"YUMUL_OPEN_NUM", 2147483647}}},
        {"stars from a box", StarBox("set STAR " + kMax + "\n", "wait 1\npress Artifact_pref/arti\nframes 60\n"),
         {{"GOLD", "84"}, {"STAR", 2147483647}}},
        {"red balls from a mission",
         "set WIFE_OUT true\nset RED_BALL " + kMax + "\n" + kStarted + "press menu_missions\nwait 0.3\npress btn_1\n",
         {{"mission_1_crt_level", 1}, {"RED_BALL", 2147483647}}},
        {"a treasure from a star",
         "set BISUK_3_DESTROY true\nset FIRST_STAR_FULL true\nset STAR 3\nset ancient_rate 100\n" + AllButTreasures() +
             kStarted + "press StarGage\npress gacha_1_btn\n",
         AllTreasuresAtTheTop()},
        {"claims below the first day", "set CHECK_BOSANG_GET_INDEX -5\n" + kStarted, {{"CHECK_BOSANG_GET_INDEX", 0}}},
        {"claims past the last day", "set CHECK_BOSANG_GET_INDEX 12\n" + kStarted, {{"CHECK_BOSANG_GET_INDEX", 9}}},
        {"claims at the top of the type", "set CHECK_BOSANG_GET_INDEX " + kMax + "\n" + kStarted,
         {{"CHECK_BOSANG_GET_INDEX", 9}}},
        {"claims in range", "set CHECK_BOSANG_GET_INDEX 4\n" + kStarted, {{"CHECK_BOSANG_GET_INDEX", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reads;
        for (const auto& f : c.after) reads += "#> " + f.first + "\nget " + f.first + "\n";
        const Played p("set STORY_SEE true\n" + c.play + reads, "--seed 4");
        p.ExpectAllOk();
        for (const auto& f : c.after) EXPECT_EQ(p.Value(f.first), f.second) << f.first;
    }
}
