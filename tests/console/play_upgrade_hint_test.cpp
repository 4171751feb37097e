// After the first run-out the upgrade button pulses until it is opened, and
// once opened it never pulses again, in this launch or the next.
#include <string>

#include "tests/console/play_support.h"

namespace {

using json = nlohmann::json;

float Width(const play::Played& p, const char* label) {
    const json b = p.Field(label, "bounds");
    return b.is_array() ? b[2].get<float>() - b[0].get<float>() : 0;
}

TEST(PlayUpgradeHint, TheUpgradeButtonPulsesUntilOpened) {
    const auto store = play::FreshStore("upgrade_hint");
    const std::string start = "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\n";
    const play::Played first(start +
                             "#> calm\nnode menu_upgrade\nsend touch_gather Why_Ox_Con_End\nwait 0.3\n#> a\nnode "
                             "menu_upgrade\nwait 0.2\n#> b\nnode menu_upgrade\nsave\n",
                             play::PrefsArg(store));
    first.ExpectAllOk();
    EXPECT_NEAR(Width(first, "calm"), 76, 1);
    EXPECT_GT(std::max(Width(first, "a"), Width(first, "b")), 79) << "it pulses";

    // The next launch keeps pointing until the button is opened.
    const play::Played second(start + "wait 0.3\n#> a\nnode menu_upgrade\nwait 0.2\n#> b\nnode menu_upgrade\n"
                                      "press menu_upgrade\nwait 0.5\n#> opened\nnode Pop_Upgrade\nsend ui_manager "
                                      "Btn_Upgrade_Icon_x\nwait 1\n#> after\nnode menu_upgrade\nsave\n",
                              play::PrefsArg(store));
    second.ExpectAllOk();
    EXPECT_GT(std::max(Width(second, "a"), Width(second, "b")), 79);
    EXPECT_TRUE(second.Shown("opened"));
    EXPECT_NEAR(Width(second, "after"), 76, 1);

    const play::Played third(start + "wait 0.3\n#> a\nnode menu_upgrade\nwait 0.2\n#> b\nnode menu_upgrade\n",
                             play::PrefsArg(store));
    third.ExpectAllOk();
    EXPECT_NEAR(std::max(Width(third, "a"), Width(third, "b")), 76, 1) << "pointed at once only";
}

}  // namespace
