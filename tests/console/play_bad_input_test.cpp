// What a careless or unlucky player does: presses while the gate is shut,
// presses where nothing shows, the application sent away mid-moment, and a
// save file edited behind the game's back.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::FreshStore;
using play::Played;
using play::PrefsArg;

TEST(PlayBadInput, PressesAndTapsWhileTheGateIsShutDoNothing) {
    // Played::File runs a stored script; the names used in the checks are the labels set inside
    // it.
    const Played p = Played::File("gate_closed.txt");
    p.ExpectAllOk();
    // The gate is shut when this is true. If it were open, the checks that follow would prove
    // nothing about refusals.
    EXPECT_EQ(p.Value("gate"), true);
    // Under an open popup the popup's own backdrop takes the finger.
    EXPECT_NE(p.Field("status_press", "hit"), "menu_status");
    EXPECT_FALSE(p.Shown("status_popup"));
    EXPECT_NE(p.Field("red_press", "hit"), "redball");
    EXPECT_EQ(p.Value("red_count"), 1);
    EXPECT_EQ(p.Value("red_on"), false);
    // Here the boost was sent to its object directly, without the button, so the refusal cannot
    // depend on the popup covering the button.
    EXPECT_EQ(p.Value("red_sent_count"), 1) << "the boost itself refuses while the gate is shut";
    EXPECT_EQ(p.Value("coin_after_taps"), "1000");
    EXPECT_EQ(p.Value("blocked_sounds"), json::array());

    // For 0.15 s after the close the buttons are reached but refuse.
    EXPECT_EQ(p.Field("early_press", "hit"), "menu_status");
    // Reaching the button is not enough: the press lands, yet no popup opens, no ball is used and
    // no sound is heard.
    EXPECT_FALSE(p.Shown("early_popup"));
    EXPECT_EQ(p.Field("early_red_press", "hit"), "redball");
    EXPECT_EQ(p.Value("early_red_count"), 1);
    EXPECT_EQ(p.Value("early_sounds"), json::array());
    EXPECT_EQ(p.Field("late_press", "hit"), "menu_status");
    // The same press works a little later, which shows that the closed gate, and not a broken
    // button, stopped the earlier one.
    EXPECT_TRUE(p.Shown("late_popup"));
    EXPECT_EQ(p.Value("late_sounds"), json::array({"button"}));

    // A tombstone warning: only "close" is offered; taps earn nothing.
    EXPECT_EQ(p.Value("alert_gate"), true);
    EXPECT_FALSE(p.Shown("alert_confirm_hidden"));
    EXPECT_NE(p.Field("alert_up_press", "hit"), "up");
    // Two readings are compared, so the check holds whatever the total was when the warning
    // appeared.
    EXPECT_EQ(p.Value("alert_tap_coin_after"), p.Value("alert_tap_coin"));
    EXPECT_EQ(p.Field("alert_close", "hit"), "close");
    EXPECT_FALSE(p.Shown("alert_closed"));
    // Closing the warning must open the gate again, or the game would stay locked.
    EXPECT_EQ(p.Value("alert_gate_after"), false);
}

// Every case is checked twice: the press must not hit the hidden object, and the state behind it
// must not have changed.
TEST(PlayBadInput, PressesOnHiddenObjectsReachNothingBehindThem) {
    const Played p = Played::File("hidden_objects.txt");
    p.ExpectAllOk();
    struct Case {
        const char* press;
        const char* hidden_name;  // what is not hit
    };
    const std::vector<Case> cases = {
        {"egg_press", "egg"}, {"confirm_press", "enter_b"}, {"notice_press", "story_ok"},
        {"auto_press", "auto"}, {"advance_press", "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Something else may lie under the finger, so the test asks only that it is not the hidden
        // object.
        EXPECT_NE(p.Field(c.press, "hit"), c.hidden_name);
    }
    EXPECT_FALSE(p.Shown("egg_hidden"));
    EXPECT_EQ(p.Value("egg_where"), 0) << "still at the dig site";
    EXPECT_EQ(p.Value("egg_sounds"), json::array());
    EXPECT_FALSE(p.Shown("confirm_hidden"));
    EXPECT_EQ(p.Value("confirm_kok"), 0) << "no pickaxe from a hidden message";
    EXPECT_EQ(p.Value("confirm_read"), false);
    EXPECT_EQ(p.Value("notice_sounds"), json::array());
    EXPECT_EQ(p.Value("auto_on"), false);
    // Covers the script as a whole, so a sound from a press without its own check would still be
    // noticed.
    EXPECT_EQ(p.Value("all_sounds"), json::array());
    EXPECT_EQ(p.Field("advance_dialog", "shown"), false);
}

TEST(PlayBadInput, PausedInTheMiddleOfTheOpeningDialogueItGoesOnWhereItWas) {
    const Played p = Played::File("pause_mid_dialogue.txt");
    p.ExpectAllOk();
    // Read before and after the pause, the same line must be up; one press then moves it from 3 to
    // 4, so the pause neither repeats nor skips a line.
    EXPECT_EQ(p.Field("before_pause", "sort"), "first_kim_3");
    EXPECT_EQ(p.Value("saved_in_pause"), 0) << "the pause saved; the story is not seen yet";
    EXPECT_EQ(p.Field("after_resume", "sort"), "first_kim_3");
    EXPECT_EQ(p.Field("after_resume", "advance"), true);
    EXPECT_EQ(p.Field("next_line", "sort"), "first_kim_4");
    EXPECT_EQ(p.Field("closed", "shown"), false);
    // The story goes on past the interrupted dialogue, so resuming left nothing waiting for ever.
    EXPECT_EQ(p.Field("second_dialogue", "sort"), "second_kim_1");
}

TEST(PlayBadInput, PausedWhileTheTankRefillsTheRunOutFinishesAsUsual) {
    const Played p = Played::File("pause_mid_run_out.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("surface"), "0");
    const double fill = p.Field("refilling", "fill").get<double>();
    // Strictly between empty and full: this proves the pause fell in the middle of the refill. At
    // 0 or 1 the comparison after resuming would say little.
    EXPECT_GT(fill, 0.0);
    EXPECT_LT(fill, 1.0);
    EXPECT_EQ(p.Value("saved_in_pause"), 1);
    // Exact equality is right here, because no game time may pass between the two readings.
    EXPECT_EQ(p.Field("fill_after_resume", "fill"), fill) << "nothing lost, nothing skipped";
    EXPECT_EQ(p.Field("explanation", "sort"), "why_ox_up_1");
    EXPECT_EQ(p.Value("refilled"), "200");
    EXPECT_EQ(p.Value("flags_a"), true);
    EXPECT_EQ(p.Value("flags_b"), true);
    EXPECT_EQ(p.Field("closed", "shown"), false);
    EXPECT_EQ(p.Value("first_ox"), 1);
    EXPECT_EQ(p.Value("free"), false);
    // With the explanation closed the gate must be open again; a run-out that never finished would
    // leave it shut.
    EXPECT_EQ(p.Value("gate"), false);
}

// Each case spoils one entry in a store of its own, so a fallback seen there has a single cause.
TEST(PlayBadInput, AnEntryEditedBehindTheGamesBackFallsBackAndTheRestIsKept) {
    struct Case {
        const char* key;
        const char* type;
        const char* value;
        const char* label;     // the field read back
        const char* fallback;  // its default
    };
    // The entries are replaced by plain strings. GOLD falls back to 10 and not to 0, so its case
    // also tells a default apart from a cleared value.
    const std::vector<Case> cases = {
        {"COIN", "string", "99999", "coin", "0"},
        {"GOLD", "string", "99999", "gold", "10"},
        {"KIM_EARN_LV", "string", "50", "earn_level", "0"},
    };
    // What the first script saved. With COIN spoiled, coin reads "0" while gold stays "7" and
    // earn_level "3".
    const std::map<std::string, json> kept = {{"coin", "5000"}, {"gold", "7"}, {"earn_level", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto store = FreshStore(std::string("tampered-") + c.key + ".sqlite3");
        Played::File("tampered_save_first.txt", PrefsArg(store)).ExpectAllOk();
        const std::string edit = std::string("prefs-set ") + c.key + " " + c.type + " " + c.value + "\n";
        // The edit stands before the second script's own commands, so the entry is already changed
        // when they run.
        const Played p(edit + play::ReadScript("tampered_save_second.txt"), PrefsArg(store));
        p.ExpectAllOk();
        for (const auto& [label, value] : kept)
            EXPECT_EQ(p.Value(label), label == c.label ? json(c.fallback) : value) << label;
        EXPECT_EQ(p.Value("story"), true);
        EXPECT_TRUE(p.Shown("playing")) << "a returning game plays on";
    }
}

TEST(PlayBadInput, PressingTheTitleAndItsNoticeTwiceStartsTheStoryOnce) {
    const Played p = Played::File("title_double_press.txt");
    p.ExpectAllOk();
    // The title was pressed twice, but its sound may be heard once; a second one would mean a
    // second start of the story.
    EXPECT_EQ(play::CountOf(p.Value("fade_sounds"), "title_touch"), 1);
    EXPECT_EQ(p.Value("no_coins"), "0") << "no digging before the story";
    EXPECT_EQ(p.Field("opening", "sort"), "first_kim_1");
    EXPECT_EQ(play::CountOf(p.Value("landing_sounds"), "wood_clear"), 1) << "one landing";
    EXPECT_EQ(play::CountOf(p.Value("landing_sounds"), "pop"), 1) << "one opening dialogue";
    // Sounds that belong to the scenery are taken out first; what remains must be nothing, so no
    // late second landing or dialogue follows.
    EXPECT_EQ(play::WithoutScenery(p.Value("later_sounds")), json::array());
    EXPECT_EQ(p.Field("still_opening", "sort"), "first_kim_1");
}
