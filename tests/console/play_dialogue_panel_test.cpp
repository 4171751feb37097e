// A press anywhere on the dialogue panel reads on as the advance button does;
// before the button shows, it only brings the button out.
#include <string>

#include "tests/console/play_support.h"

namespace {

TEST(PlayDialoguePanel, APressOnThePanelAdvancesTheStory) {
    // The panel's left part, clear of the button at its right.
    const play::Played p(
        "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\nsend ui_manager ConVer first_kim_1\n"
        "frames 1\n#> early\ntouch 120 830\n#> still_first\ndialog\nwait 2\n#> first\ndialog\n"
        "#> press\ntouch 120 830\nframes 1\n#> second\ndialog\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("early", "hit"), "bg");
    EXPECT_EQ(p.Field("still_first", "sort"), "first_kim_1") << "a press before the button shows reads nothing away";
    EXPECT_EQ(p.Field("still_first", "advance"), true) << "it brings the button out";
    EXPECT_EQ(p.Field("first", "sort"), "first_kim_1");
    EXPECT_EQ(p.Field("press", "hit"), "bg");
    EXPECT_EQ(p.Field("second", "sort"), "first_kim_2");
}

}  // namespace
