// The HUD at its longest values, on a classic and a tall phone: no two of its
// texts overlap, each lies inside the screen and none is cut.
#include <string>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

// The state is set while the title is still up, and Btn_Title is sent only after that. The waits
// give the game time to settle before the texts are read.
const char* const kLongest =
    "set STORY_SEE true\nset FIRST_STAR_FULL true\nset RED_BALL 2147483647\nset BLACK_BALL 2147483647\n"
    "set BISUK_1_DESTROY true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\nset ALL_BISUK_CLEAR true\n"
    "set DRILL_AVAIL true\nset SKILL_AVAIL true\nset AUTO_KOK_BUY true\n"
    "set COIN 99999999999999999999999999999999999999\nset GOLD 2147483647\nset STAR 2147483647\n"
    "wait 3\nsend ui_manager Btn_Title\nwait 2\n";

// Bounds run left, top, right, bottom. The comparisons are strict, so boxes that merely touch
// pass: one ending at x 100 and one starting there give 100 < 100, false.
bool Overlap(const json& a, const json& b) {
    return a[0].get<float>() < b[2].get<float>() && b[0].get<float>() < a[2].get<float>() &&
           a[1].get<float>() < b[3].get<float>() && b[1].get<float>() < a[3].get<float>();
}

class PlayHudLongest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PlayHudLongest, NoTwoHudTextsOverlapAndEachFits) {
    const auto [w, h] = GetParam();
    const play::Played p(std::string(kLongest) + "#> shape\nscreen " + std::to_string(w) + " " + std::to_string(h) +
                         "\n#> texts\ntexts\n");
    p.ExpectAllOk();
    // Bounds are in design units, not window pixels, so the limits come from the screen command's
    // answer and not from w and h.
    const float sw = p["shape"]["w"].get<float>(), sh = p["shape"]["h"].get<float>();
    std::vector<json> hud;
    // A rfind from position 0 matches only at the start of the path.
    for (const json& t : p.Value("texts"))
        if (t["popup"].is_null() && t["path"].get<std::string>().rfind("UIManager/", 0) == 0) hud.push_back(t);
    // With an empty list the loops below would pass without checking anything.
    ASSERT_GT(hud.size(), 10u);
    for (size_t i = 0; i < hud.size(); ++i) {
        const json& b = hud[i]["bounds"];
        const std::string path = hud[i]["path"];
        EXPECT_FALSE(hud[i]["cut"].get<bool>()) << path << " " << hud[i]["text"];
        EXPECT_GE(b[0].get<float>(), 0) << path;
        EXPECT_GE(b[1].get<float>(), 0) << path;
        EXPECT_LE(b[2].get<float>(), sw) << path;
        EXPECT_LE(b[3].get<float>(), sh) << path;
        // Starting at i + 1 tests each pair once and no text against itself.
        for (size_t j = i + 1; j < hud.size(); ++j)
            EXPECT_FALSE(Overlap(b, hud[j]["bounds"])) << path << " and " << hud[j]["path"].get<std::string>();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayHudLongest, ::testing::Values(std::pair{640, 960}, std::pair{1080, 2400}));

}  // namespace
