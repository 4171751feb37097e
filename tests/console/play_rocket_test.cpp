// Surface trips and endings as a player meets them: the rocket with the
// family inside, the water ending and the dive on to the oil.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;


// The whole visit is one scripted run, played before the first check. The expectations then read
// its labelled answers in story order, so changing a check never changes what the game does, while
// changing a step in rocket_visit.txt can shift the answers of later ones.
TEST(PlayRocket, TheWifeJoinsAtTheEndOfHerDialogueAndTheMotherTalks) {
    const Played p = Played::File("rocket_visit.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("tank_before"), "200");

    // The door: one transition, whatever else is pressed while it moves.
    EXPECT_EQ(p.Value("enter_gate"), true);
    // Here 1 means inside the rocket, and leave_where further down expects 0 outside. This is a
    // plain JSON number, whereas tank and depth values arrive as decimal strings.
    EXPECT_EQ(p.Value("enter_where"), 1);
    EXPECT_EQ(p.Field("again", "hit"), "door_block") << "the running door takes the second press";
    EXPECT_EQ(play::CountOf(p.Value("enter_sounds"), "door_space"), 2) << "the press and the door; the second press adds none";
    EXPECT_EQ(p.Value("where_while_closing"), 1) << "leaving is refused while the door runs";
    EXPECT_FALSE(p.Shown("door_done"));
    // The inner pairs turn into one object with kind and text, and json::array keeps the outer
    // level a list. The whole list is compared, so a second message would fail the check too.
    EXPECT_EQ(p.Value("notice"), (json::array({{{"kind", "warn"}, {"text", "가족과 같이 일하면, 산소량이 50%씩 증가합니다"}}})));
    EXPECT_TRUE(p.Shown("inside_controls"));
    EXPECT_FALSE(p.Shown("playing_controls"));

    // Inside: the furniture bought, everyone not digging, and the mother.
    EXPECT_TRUE(p.Shown("bed"));
    // The chair has to be missing at this point, because the son's later wish for it depends on it
    // not being there.
    EXPECT_FALSE(p.Shown("chair"));
    for (const char* who : {"wife_inside", "sun_inside", "ddal_inside", "mother_inside"}) EXPECT_TRUE(p.Shown(who)) << who;
    EXPECT_FALSE(p.Shown("wife_front"));

    EXPECT_EQ(p.Field("wife_press", "hit"), "wife_touch");
    EXPECT_EQ(p.Field("wife_1", "sort"), "wife_dig_ok_1") << "the bed is built";
    EXPECT_EQ(p.Field("wife_2", "speaker"), "부인");
    // Only the target is ruled out, not what took the press instead. The next check completes the
    // proof: the player is still inside.
    EXPECT_NE(p.Field("out_under_dialog", "hit"), "rocket_out") << "the dialogue covers the way out";
    EXPECT_EQ(p.Value("where_under_dialog"), 1);

    EXPECT_EQ(p.Value("joined"), true);
    EXPECT_EQ(p.Value("diggers"), 2);
    EXPECT_EQ(p.Value("join_message"), (json::array({{{"kind", "message1"}, {"text", "산소량이 50% 증가합니다"}}})));
    // One more digger adds half of the starting tank: 200 + 50% = 300, the amount the notice and
    // the join message both promise.
    EXPECT_EQ(p.Value("tank_after"), "300");
    EXPECT_EQ(p.Field("dialog_closed", "shown"), false);
    // Closing the dialogue must not release the gate, as the player is still inside. It goes false
    // only at gate_back, once the rocket has been left.
    EXPECT_EQ(p.Value("gate_after_join"), true) << "the rocket's dialogues keep the gate shut";
    // These two mirror the earlier state, where she was shown inside and hidden in front. Checking
    // both sides catches her appearing twice or not at all.
    EXPECT_FALSE(p.Shown("wife_gone_inside"));
    EXPECT_TRUE(p.Shown("wife_out_front"));
    EXPECT_NE(p.Field("wife_again", "hit"), "wife_touch") << "she is no longer inside";
    EXPECT_EQ(p.Field("wife_again_dialog", "shown"), false);

    // With his mother digging, the son asks for her rocking chair.
    EXPECT_EQ(p.Field("son_1", "sort"), "sun_1");
    EXPECT_EQ(p.Value("chair_wish"), true);
    EXPECT_EQ(p.Value("gate_after_refill"), true) << "the larger tank refilled while inside";

    struct Line {
        const char* label;
        const char* sort;
        const char* speaker;
    };
    // The speaker changes within a single dialogue: 어머니 has the first and last lines and 김만석 the
    // two between. Sort and speaker are therefore checked line by line.
    for (const Line& l : {Line{"mother_1", "mother_1", "어머니"}, Line{"mother_2", "mother_2", "김만석"},
                          Line{"mother_3", "mother_3", "김만석"}, Line{"mother_4", "mother_4", "어머니"}}) {
        EXPECT_EQ(p.Field(l.label, "sort"), l.sort);
        EXPECT_EQ(p.Field(l.label, "speaker"), l.speaker) << l.label;
    }
    EXPECT_EQ(p.Field("mother_4", "line"), "아이구.. 우리아들 만석이.. 그래 너만 믿으마...");
    EXPECT_EQ(p.Field("mother_closed", "shown"), false);
    EXPECT_EQ(p.Value("gate_after_mother"), true);

    EXPECT_EQ(p.Field("leave", "hit"), "rocket_out");
    EXPECT_EQ(p.Value("leave_where"), 0);
    EXPECT_EQ(p.Field("leave_again", "hit"), "door_block");
    EXPECT_EQ(p.Field("family_while_leaving", "hit"), "door_block") << "no dialogue opens behind the door";
    // Leaving expects one door sound where entering expected two, so the two counts can't share a
    // constant.
    EXPECT_EQ(play::CountOf(p.Value("leave_sounds"), "door_space"), 1);
    EXPECT_TRUE(p.Shown("back_controls"));
    EXPECT_FALSE(p.Shown("back_inside_controls"));
    EXPECT_EQ(p.Value("gate_back"), false);
}

TEST(PlayEndings, WaterStopsTheDiveThePictureHoldsTheGameAndReDigNamesTheOil) {
    const Played p = Played::File("water_ending.txt");
    p.ExpectAllOk();
    // Depths are counted in metres: 200000000000 m is 200 million km, or 2억km, half the 4억km at
    // which the oil is announced. They are kept as text because they don't fit in 32 bits.
    EXPECT_EQ(p.Value("found_at"), "200000000000");
    EXPECT_EQ(p.Value("found_stop"), true);
    EXPECT_EQ(p.Value("found_gate"), true);
    EXPECT_TRUE(p.Shown("gush"));
    EXPECT_EQ(p.Value("no_more_blows"), "200000000000") << "no blow lands once the water is found";
    // Coins are compared with the amount at the find, not with a fixed number, so the check holds
    // whatever the dive earned on its way down.
    EXPECT_EQ(p.Value("no_more_coins"), p.Value("coin_at_find"));
    EXPECT_EQ(p.Field("find_1", "sort"), "find_Water_1");
    EXPECT_EQ(p.Field("find_4", "speaker"), "투자자");
    EXPECT_EQ(p.Field("find_5", "line"), "알겠습니다!!!!");
    EXPECT_EQ(p.Field("find_closed", "shown"), false);

    // The dialogue has closed, the picture is not up yet: nothing earns or digs.
    EXPECT_EQ(p.Value("gate_before_picture"), true);
    EXPECT_EQ(p.Value("coin_before_picture"), p.Value("coin_at_find"));

    EXPECT_TRUE(p.Shown("picture"));
    // The picture comes up before its fountain, which is shown only in a later step. Until then
    // both fountains, the miner and the underground gush must be out of sight.
    EXPECT_FALSE(p.Shown("fountain_hidden"));
    EXPECT_FALSE(p.Shown("oil_fountain_hidden"));
    EXPECT_FALSE(p.Shown("miner_hidden"));
    EXPECT_FALSE(p.Shown("gush_gone"));
    EXPECT_EQ(p.Value("surface"), "0");
    // Paused and resumed between the steps, the ending goes on where it was.
    EXPECT_TRUE(p.Shown("fountain"));
    // Scenery sounds are filtered out first, so the exact comparison means star_break played once
    // and nothing else did.
    EXPECT_EQ(play::WithoutScenery(p.Value("fountain_sounds")), json::array({"star_break"}));
    EXPECT_EQ(p.Field("end_1", "sort"), "end_1");
    struct Line {
        const char* label;
        const char* speaker;
    };
    for (const Line& l : {Line{"end_8", "부인"}, Line{"end_9", "아들"}, Line{"end_10", "딸"}, Line{"end_11", "김만석"}})
        EXPECT_EQ(p.Field(l.label, "speaker"), l.speaker) << l.label;
    EXPECT_EQ(p.Field("end_11", "line"), "그래ㅎㅎ  고맙다~  고마워요 유저님! 다음시리즈를 기대해주세요^^");
    EXPECT_EQ(p.Field("end_closed", "shown"), false);

    // The picture stays until its button: taps on it earn nothing.
    EXPECT_EQ(p.Value("gate_on_picture"), true);
    EXPECT_EQ(p.Value("coin_after_taps"), p.Value("coin_on_picture"));

    EXPECT_EQ(p.Field("redig", "hit"), "redig");
    EXPECT_EQ(p.Value("redig_message"), (json::array({{{"kind", "message1"}, {"text", "기름이 4억km에 묻혀있습니다!"}}})));
    // The flag is what separates this dive from the next: it is set here, and the checks at the
    // end show the water depth being passed without a second ending.
    EXPECT_EQ(p.Value("end_flag"), true);
    EXPECT_EQ(p.Value("redig_depth"), "0");
    EXPECT_EQ(p.Text("redig_depth_text"), "0m");
    EXPECT_EQ(p.Value("redig_gate"), false);
    EXPECT_FALSE(p.Shown("picture_gone"));
    EXPECT_TRUE(p.Shown("miner_back"));

    // Converted to a number because text compares character by character, and "99" would count as
    // greater than "200000000000".
    EXPECT_GT(std::stoll(p.Value("past_water").get<std::string>()), 200000000000LL);
    EXPECT_FALSE(p.Shown("past_water_gush"));
    EXPECT_EQ(p.Value("past_water_stop"), false);
}

TEST(PlayEndings, TheOilEndingPlaysOnEveryDiveThatReachesIt) {
    const Played p = Played::File("oil_twice.txt");
    p.ExpectAllOk();
    // This depth is already beyond the water at 200000000000, yet nothing gushes: this run goes
    // straight on toward the oil.
    EXPECT_EQ(p.Value("halfway"), "300000000001");
    EXPECT_FALSE(p.Shown("halfway_gush"));

    EXPECT_EQ(p.Value("first_found"), "400000000000");
    EXPECT_TRUE(p.Shown("first_gush"));
    // Both endings have a gush and a fountain of their own, so each check that the oil's is shown
    // is paired with one that the water's is not.
    EXPECT_FALSE(p.Shown("first_water_hidden"));
    EXPECT_EQ(p.Field("first_find", "sort"), "find_girum_1");
    EXPECT_TRUE(p.Shown("first_picture"));
    EXPECT_FALSE(p.Shown("first_gush_gone"));
    EXPECT_TRUE(p.Shown("first_fountain"));
    EXPECT_FALSE(p.Shown("first_water_fountain"));
    EXPECT_TRUE(play::Contains(p.Value("first_sounds"), "star_break"));
    EXPECT_EQ(p.Field("first_end_1", "sort"), "real_end_1");
    EXPECT_EQ(p.Field("first_end_5", "line"), "^^ 다음 시리즈에서 만나요 여러분~~~");
    EXPECT_EQ(p.Value("first_message"), (json::array({{{"kind", "message1"}, {"text", "기름이 4억km에 묻혀있습니다!"}}})));
    EXPECT_EQ(p.Value("first_depth"), "0");
    // The end flag is already set when the second dive begins. The oil must come up again
    // regardless, unlike the water, which is passed by once the flag is set.
    EXPECT_EQ(p.Value("first_end_flag"), true);

    EXPECT_EQ(p.Value("second_found"), "400000000000");
    EXPECT_TRUE(p.Shown("second_gush"));
    EXPECT_EQ(p.Field("second_find", "sort"), "find_girum_1");
    EXPECT_TRUE(p.Shown("second_fountain"));
    EXPECT_EQ(p.Field("second_end_1", "sort"), "real_end_1");
}
