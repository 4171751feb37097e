// The shell as a player meets it: the upgrade popup's tap and hold, the back
// key and the exit popup, and the saves on leaving the application.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::FreshStore;
using play::Played;
using play::PrefsArg;

namespace {

// Each Played runs its whole script through the console while it is constructed, so the
// expectations after it only read recorded answers by label, and their order here does not drive
// the game. The exit test alone needs two runs in order: the first writes a store file, the second
// reads it back. Number turns an answer into an integer and needs a string, since get throws on
// null or on a JSON number.
long long Number(const json& v) { return std::stoll(v.get<std::string>()); }

}  // namespace

TEST(PlayUpgradePopup, ATapStepsOnceAndAHoldRepeatsUntilReleased) {
    const Played p = Played::File("upgrade_hold.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "menu_upgrade");
    EXPECT_EQ(p.Value("open_sounds"), json::array({"button"}));
    EXPECT_TRUE(p.Shown("popup"));
    EXPECT_EQ(p.Value("gate"), true);
    EXPECT_EQ(p.Text("earn_level_text"), "Lv.0");
    // The price is five times the value being raised: 50 × 5 = 250 here, 60 × 5 = 300 after the
    // tap.
    EXPECT_EQ(p.Text("earn_price_text"), "250");
    EXPECT_EQ(p.Text("earn_value_text"), "지금 50\n→ 60");

    EXPECT_EQ(p.Field("tap", "hit"), "btn_kim_earn");
    EXPECT_EQ(p.Value("tap_sounds"), json::array({"present"}));
    EXPECT_EQ(p.Value("tap_level"), "1");
    // One million less the 250 shown on the button before the tap.
    EXPECT_EQ(p.Value("tap_coin"), "999750");
    EXPECT_EQ(p.Text("tap_level_text"), "Lv.1");
    EXPECT_EQ(p.Text("tap_price_text"), "300");  // base 60 × 5
    // 만 marks ten thousands: 99 × 10000 + 9750 = 999750.
    EXPECT_EQ(p.Text("tap_coin_text"), "99만9750");

    // Held for one second: a step at 0.45 s, then one every 0.04 s, silent.
    EXPECT_EQ(p.Value("hold_before_repeat"), "1");
    EXPECT_EQ(p.Value("hold_first_repeat"), "3");  // 0.45 and 0.49 s
    // The last repeat falls at 0.45 + 13 × 0.04 = 0.97 s and the next would be at 1.01 s, so level
    // 1 gains 14.
    EXPECT_EQ(p.Value("hold_later"), "15");        // 14 steps by 1.0 s
    EXPECT_EQ(p.Value("hold_silent"), json::array());
    EXPECT_EQ(p.Value("released"), "16") << "the release steps once more";
    EXPECT_EQ(p.Value("release_sounds"), json::array({"present"}));
    EXPECT_EQ(p.Value("after_release"), "16") << "nothing repeats after the release";

    EXPECT_EQ(p.Value("power_level"), "1");
    EXPECT_EQ(p.Value("power_total"), "6");
    EXPECT_EQ(p.Text("power_price_text"), "98");
    // 200 coins pay the steps of 98 and 99; each refused step says so and the
    // hold goes on repeating, the release is refused too.
    EXPECT_EQ(p.Value("poor_hold_level"), "3");
    // 200 - 98 - 99 = 3 coins, while the level goes from 1 to 3.
    EXPECT_EQ(p.Value("poor_coin"), "3");
    const auto poor = play::TextsOf(p.Value("poor_hold_messages"));
    // The loop below passes on an empty list, so this is what proves that the refusals kept
    // coming.
    EXPECT_GE(poor.size(), 2u);
    for (const auto& m : poor) EXPECT_EQ(m, "코인이 부족합니다");
    EXPECT_EQ(play::TextsOf(p.Value("poor_release_messages")), std::vector<std::string>{"코인이 부족합니다"});

    EXPECT_EQ(p.Field("close", "hit"), "close_btn");
    EXPECT_EQ(p.Value("saved_level"), "16") << "closing saves";
    EXPECT_EQ(p.Value("gate_closing"), true);
    EXPECT_EQ(p.Value("gate_open"), false);
    EXPECT_FALSE(p.Shown("popup_closed"));
}

TEST(PlayBackKey, ShowsTheExitPopupAndHeldDownKeepsItShown) {
    const Played p = Played::File("back_key.txt");
    p.ExpectAllOk();
    EXPECT_FALSE(p.Shown("before"));
    // Samples are spread over the hold because a popup toggled by key repeats could look right at
    // any single one.
    for (const char* l : {"after_one_frame", "held_six", "held_twelve", "released", "pressed_again"})
        EXPECT_TRUE(p.Shown(l)) << l << ": no toggle however long the key is held";
    EXPECT_EQ(p.Field("cancel", "hit"), "exit_no");
    EXPECT_TRUE(play::Contains(p.Value("cancel_sounds"), "button"));
    EXPECT_FALSE(p.Shown("hidden"));
    EXPECT_TRUE(p.Shown("shown_again"));
}

TEST(PlayBackKey, QuittingThroughTheExitPopupSavesFirst) {
    // The old file must go first, or a COIN saved by an earlier run could satisfy the last check.
    const auto store = FreshStore("exit.sqlite3");
    const Played p = Played::File("exit_saves.txt", PrefsArg(store));
    EXPECT_EQ(p.Field("quit_press", "hit"), "exit_yes");
    EXPECT_EQ(p.run().exit_code, 0);
    EXPECT_EQ(p.run().answers.size(), 7u) << "nothing is answered after the quit";
    const Played next("prefs COIN\n", PrefsArg(store));
    // Fatal, because the next line indexes the first answer.
    ASSERT_EQ(next.run().answers.size(), 1u);
    EXPECT_EQ(console_test::ValueOf(next.run().answers[0]), "4321");
}

TEST(PlayApplication, PauseAndFocusChangesSaveButComingBackDoesNot) {
    const Played p = Played::File("pause_saves.txt");
    p.ExpectAllOk();
    // Nothing is stored yet, so the 777 that follows must come from the pause.
    EXPECT_TRUE(p.Value("before_pause").is_null());
    EXPECT_EQ(p.Value("after_pause"), "777");
    EXPECT_EQ(p.Value("after_resume"), "777") << "resume does not save";
    EXPECT_EQ(p.Value("still_after_resume"), "777");
    EXPECT_EQ(p.Value("after_focus_lost"), "888");
    // The stored value has moved on from 888, whereas resume left 777 alone.
    EXPECT_EQ(p.Value("after_focus_back"), "999");
    EXPECT_EQ(Number(p.Value("coin_kept")), 999);
}
