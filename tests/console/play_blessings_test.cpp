// The blessings view: the hint before the first blessing, then what each
// blessing received gave, every text inside the frame and whole.
#include <string>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

// One row of the table. b1 to b3 are the values given to the BISUK_n_DESTROY flags before the view
// opens. The other four say which nodes must then be visible: despite its name, not_shown is true
// when the node labelled "not" must be on screen.
struct Case {
    const char* name;
    bool b1, b2, b3;
    bool not_shown, c1, c2, c3;
};

class PlayBlessings : public ::testing::TestWithParam<Case> {};

TEST_P(PlayBlessings, TheViewShowsWhatWasReceived) {
    const Case& c = GetParam();
    auto flag = [](const char* f, bool on) { return std::string("set ") + f + (on ? " true\n" : " false\n"); };
    // The flags are set before the title is passed and the popup opened, so the view is built from
    // them. A "#> label" line names the answer of the command after it, which the checks below
    // read back by that label.
    const play::Played p("set STORY_SEE true\n" + flag("BISUK_1_DESTROY", c.b1) + flag("BISUK_2_DESTROY", c.b2) +
                         flag("BISUK_3_DESTROY", c.b3) +
                         "wait 3\nsend ui_manager Btn_Title\nwait 2\nsend ui_manager Btn_ChukbokPop\nwait 1\n"
                         "#> not\nnode ChukbokPop/content/not\n#> c1\nnode chuck_1\n#> c2\nnode chuck_2\n#> c3\nnode "
                         "chuck_3\n#> frame\nnode ChukbokPop/frame\n#> hint\nnode not_txt\n#> texts\ntexts\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Shown("not"), c.not_shown);
    EXPECT_EQ(p.Shown("c1"), c.c1);
    EXPECT_EQ(p.Shown("c2"), c.c2);
    EXPECT_EQ(p.Shown("c3"), c.c3);
    if (c.not_shown) EXPECT_NE(p.Text("hint").find("100m"), std::string::npos) << p.Text("hint");
    const json frame = p.Field("frame", "bounds");
    // The loop below indexes frame[0] to frame[3], so the test stops here if the node gave no
    // bounds.
    ASSERT_TRUE(frame.is_array());
    int seen = 0;
    for (const json& t : p.Value("texts")) {
        const std::string path = t["path"];
        // The dump also holds texts from outside the view, which need not fit this frame.
        if (path.find("ChukbokPop/content") == std::string::npos) continue;
        ++seen;
        const json b = t["bounds"];
        EXPECT_GE(b[0].get<float>(), frame[0].get<float>()) << path;
        EXPECT_LE(b[2].get<float>(), frame[2].get<float>()) << path;
        EXPECT_GE(b[1].get<float>(), frame[1].get<float>()) << path;
        EXPECT_LE(b[3].get<float>(), frame[3].get<float>()) << path;
        // A missing "cut" passes as whole, but a missing "font_size" counts as 0 and fails the
        // minimum of 16.
        EXPECT_FALSE(t.value("cut", false)) << path;
        EXPECT_GE(t.value("font_size", 0.0f), 16.0f) << path;
    }
    // Without this, a renamed path would skip all texts and the loop would pass having checked
    // nothing.
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(States, PlayBlessings,
                         ::testing::Values(Case{"none", false, false, false, true, false, false, false},
                                           Case{"first", true, false, false, false, true, false, false},
                                           Case{"two", true, true, false, false, true, true, false},
                                           Case{"all", true, true, true, false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
