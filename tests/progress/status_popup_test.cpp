// The status popup as the player reads it: the totals and boxes, the
// collection counts, the chances at each stage of the blessings and store
// switches; the drawer's slide and the bag view.
#include "tests/progress/status_fixture.h"

namespace {

using GV = GameVar;

// The totals come from the fixture, which computes them after resetting the game values. The last
// text is a placeholder until the chances unlock, and the artifact switch stays hidden with them.
TEST_F(StatusFixture, NewGameShowsFreshTotalsEmptyCollectionsAndHiddenChances) {
    Open();
    EXPECT_EQ(Text("info_txt"),
              "총 버는돈: 50\n총 산소량: 200\n총 곡괭이파워: 5\n총 체력: 100\n총 회복력: 1\n유물상자 발굴횟수: 0개");
    EXPECT_EQ(Text("info_txt_1"), "곡괭이: 0/47\n고대장비: 0/13\n고대드릴: 0/19");
    EXPECT_EQ(Text("info_txt_2"), "두번째 축복을 받으면 공개됩니다");
    EXPECT_FALSE(Shown("yumul_on_txt"));
}

TEST_F(StatusFixture, TextsAreRebuiltEachTimeTheyAreShown) {
    // Opened before the values change, so the check further down can prove that a sheet already on
    // screen keeps its old text until it is shown again.
    Open();
    GV::TOTAL_EARN_KIM = *BigInt::Parse("123456789012");
    GV::YUMUL_OPEN_NUM = 37;
    GV::kok_index = 12;
    GV::COSTUME[1] = GV::COSTUME[7] = GV::COSTUME[13] = true;
    // Slot 0 is set as well and must not be counted: slots 1, 7 and 13 give 3 of 13, not 4.
    GV::COSTUME[0] = true;  // not a piece
    EXPECT_EQ(Text("info_txt_1"), "곡괭이: 0/47\n고대장비: 0/13\n고대드릴: 0/19") << "not before it is shown";
    Open();
    // Only the first line is compared. Amounts are split every four digits from the right, so
    // 123456789012 reads as 1234, 5678 and 9012 with a unit after each of the first two.
    EXPECT_EQ(Text("info_txt").substr(0, Text("info_txt").find('\n')), "총 버는돈: 1234억5678만9012");
    EXPECT_NE(Text("info_txt").find("\n유물상자 발굴횟수: 37개"), std::string::npos);
    EXPECT_EQ(Text("info_txt_1"), "곡괭이: 12/47\n고대장비: 3/13\n고대드릴: 0/19");
}

TEST_F(StatusFixture, DrillCountFollowsTheLastPieceThenTheStage) {
    struct Case {
        bool p1, p2, p3, p4;
        int drill_index;
        const char* line;
    };
    // Without a stage the count is the number of the highest piece found. With all four pieces,
    // stages 0 and 1 both read 4, and each later stage adds one: stage 5 gives 4 + 4 = 8 and stage
    // 16 gives 19.
    const Case cases[] = {
        {false, false, false, false, 0, "고대드릴: 0/19"},
        {true, false, false, false, 0, "고대드릴: 1/19"},
        {true, false, true, false, 0, "고대드릴: 3/19"},  // the last piece found, not how many
        {false, true, false, false, 0, "고대드릴: 2/19"},
        {true, true, true, true, 0, "고대드릴: 4/19"},
        {true, true, true, true, 1, "고대드릴: 4/19"},
        {true, true, true, true, 2, "고대드릴: 5/19"},
        {true, true, true, true, 5, "고대드릴: 8/19"},
        {true, true, true, true, 16, "고대드릴: 19/19"},
    };
    for (const Case& c : cases) {
        GV::DRILL_1_1 = c.p1, GV::DRILL_1_2 = c.p2, GV::DRILL_1_3 = c.p3, GV::DRILL_1_4 = c.p4;
        GV::drill_index = c.drill_index;
        // Cleared by hand because the same popup object serves every case, and an earlier count
        // must not leak into the next.
        pop->drill_num = 0;
        Open();
        const std::string t = Text("info_txt_1");
        // Takes the text after the last line break. If there were none, rfind's npos plus one
        // wraps to 0 and the whole text is compared.
        EXPECT_EQ(t.substr(t.rfind('\n') + 1), c.line) << c.p1 << c.p2 << c.p3 << c.p4 << " stage " << c.drill_index;
    }
}

TEST_F(StatusFixture, ChancesShowWithTheBlessings) {
    struct Case {
        bool b1, b2, b3;
        const char* text;
        bool pill;
    };
    // The first two blessings are needed together: the second and third without the first still
    // show the waiting line. The third then adds the star and ancient item lines to the box
    // chance.
    const Case cases[] = {
        {false, false, false, "두번째 축복을 받으면 공개됩니다", false},
        {true, false, false, "두번째 축복을 받으면 공개됩니다", false},
        {false, true, true, "두번째 축복을 받으면 공개됩니다", false},
        {true, true, false, "유물상자 출현 확률: 4%", true},
        {true, true, true, "유물상자 출현 확률: 4%\n유물상자에서 별 나올 확률: 4%\n별 뽑기시 고대아이템 나올확률: 10.0%", true},
    };
    for (const Case& c : cases) {
        GV::BISUK_1_DESTROY = c.b1, GV::BISUK_2_DESTROY = c.b2, GV::BISUK_3_DESTROY = c.b3;
        Open();
        EXPECT_EQ(Text("info_txt_2"), c.text) << c.b1 << c.b2 << c.b3;
        EXPECT_EQ(Shown("yumul_on_txt"), c.pill) << c.b1 << c.b2 << c.b3;
    }
}

TEST_F(StatusFixture, StoreSwitchesSetTheChancesAndOddCombinationsShowNoStars) {
    // All three blessings are on, otherwise the star line would not appear at all.
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    struct Case {
        bool box, s1, s2, s3;
        int box_chance, star_chance;
    };
    // The store switches build on one another: none gives 4, the first 8, the first two 12 and all
    // three 50. A later switch without those before it gives 0. The box chance depends on its own
    // switch alone, 4 or 10.
    const Case cases[] = {
        {false, false, false, false, 4, 4}, {true, true, false, false, 10, 8}, {false, true, true, false, 4, 12},
        {true, true, true, true, 10, 50},   {false, false, true, false, 4, 0}, {false, false, false, true, 4, 0},
        {false, true, false, true, 4, 0},   {false, false, true, true, 4, 0},
    };
    for (const Case& c : cases) {
        GV::YUMUL_RATE = c.box;
        GV::STAR_RATE_1 = c.s1, GV::STAR_RATE_2 = c.s2, GV::STAR_RATE_3 = c.s3;
        Open();
        const std::string want = "유물상자 출현 확률: " + std::to_string(c.box_chance) + "%\n유물상자에서 별 나올 확률: " +
                                 std::to_string(c.star_chance) + "%\n";
        // Compares the start only, since the ancient item line that follows belongs to another
        // test.
        EXPECT_EQ(Text("info_txt_2").substr(0, want.size()), want) << c.box << c.s1 << c.s2 << c.s3;
    }
}

TEST_F(StatusFixture, AncientRateOneDecimalAndTheArtifactSwitch) {
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    struct Case {
        float rate;
        bool on;
        const char* tail;
        const char* pill;
    };
    // 10.0f + 0.1f * 3 is not exactly 10.3 in a float, so this case checks that the text is
    // rounded to one decimal.
    const Case cases[] = {
        {10.0f, true, "나올확률: 10.0%", "유물상자: ON"},
        {10.0f + 0.1f * 3, false, "나올확률: 10.3%", "유물상자: OFF"},
        {40.1f, true, "나올확률: 40.1%", "유물상자: ON"},
    };
    for (const Case& c : cases) {
        GV::ancient_rate = c.rate;
        GV::ARTIFACT_SHOW_ON = c.on;
        Open();
        const std::string t = Text("info_txt_2");
        EXPECT_EQ(t.substr(t.size() - std::string(c.tail).size()), c.tail);
        EXPECT_EQ(Text("yumul_on_txt"), c.pill);
    }
}

// ---------------------------------------------------------------- drawer

TEST_F(StatusFixture, DrawerSlidesDownAtAFixedStepThenBackUp) {
    Open();
    Frames(1);
    EXPECT_EQ(At("arrow")->sprite, "status/a_btn");
    EXPECT_FLOAT_EQ(panel->pos.y, -75);
    Press("arrow");
    EXPECT_EQ(Played("bolloc"), 1);
    Frames(1);
    // The panel moves 90 units a frame: -75 to -165, then -345 after two more.
    EXPECT_FLOAT_EQ(panel->pos.y, -165) << "90 units in the first frame";
    Frames(2);
    EXPECT_FLOAT_EQ(panel->pos.y, -345);
    Frames(10);
    // The way down is 723 units, so the ninth frame would overshoot and is cut to -798. The slide
    // itself lasts longer than the movement: after these 13 frames the arrow has not turned yet.
    EXPECT_FLOAT_EQ(panel->pos.y, -798) << "it stops at the target";
    EXPECT_FLOAT_EQ(panel->pos.z, 72);
    EXPECT_EQ(At("arrow")->sprite, "status/a_btn") << "the arrow turns when the slide ends";
    Frames(20);
    EXPECT_EQ(At("arrow")->sprite, "status/a_1_btn");
    EXPECT_FALSE(drawer->UP);
    EXPECT_FALSE(drawer->MOVE);

    Press("arrow");
    // 31 frames are a little over half a second, enough for the slide to finish and the arrow to
    // turn as well as for the panel to arrive.
    Frames(31);
    EXPECT_FLOAT_EQ(panel->pos.y, -75);
    EXPECT_EQ(At("arrow")->sprite, "status/a_btn");
    EXPECT_TRUE(drawer->UP);
    EXPECT_EQ(Played("bolloc"), 2);
}

TEST_F(StatusFixture, ASecondPressWhileSlidingIsIgnored) {
    Open();
    Frames(1);
    Press("arrow");
    Frames(15);
    // The panel has already reached the target by this frame, but the slide has not ended, so the
    // press must still be refused, without a sound.
    Press("arrow");  // 0.25 s in
    EXPECT_EQ(Played("bolloc"), 1);
    Frames(16);
    EXPECT_FLOAT_EQ(panel->pos.y, -798) << "moved once, down";
    EXPECT_FALSE(drawer->UP);
    // Another second, in which a press that was stored instead of dropped would have started the
    // way back up.
    Frames(60);
    EXPECT_FLOAT_EQ(panel->pos.y, -798);
}

TEST_F(StatusFixture, ClosingMidSlideStillEndsAtTheTarget) {
    Open();
    Frames(1);
    Press("arrow");
    Frames(2);
    // Two frames in, the panel is at -255. Reopening must find it at the target with the arrow
    // turned, and the next press must be accepted, so the slide may not stay marked as running.
    frame->SetActive(false);  // the close button half way through
    Frames(40);
    Open();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->pos.y, -798);
    EXPECT_EQ(At("arrow")->sprite, "status/a_1_btn");
    Press("arrow");
    Frames(31);
    EXPECT_FLOAT_EQ(panel->pos.y, -75);
}

// ---------------------------------------------------------------- bag

TEST_F(StatusFixture, BagOpensRefreshesWhileShownAndCloses) {
    Open();
    Frames(1);
    EXPECT_FALSE(Shown("Pop_Bag"));
    Press("bag_btn");
    EXPECT_TRUE(Shown("Pop_Bag"));
    EXPECT_EQ(Played("button"), 1);
    // Two frames are about 0.033 s, past the first refresh at 0.01 s and well short of the second.
    Frames(2);
    EXPECT_EQ(bag->refreshes, 1) << "first after 0.01 s";
    for (int i = 0; i < Pop_Bag::kSlots; ++i) {
        eng::Node* slot = At(Pop_Bag::SlotName(i));
        ASSERT_NE(slot, nullptr) << i;
        // A new game owns nothing, so every slot reads zero of two with an empty gauge.
        EXPECT_EQ(slot->Find("count")->text, "0/2");
        EXPECT_FLOAT_EQ(slot->Find("gauge/fill")->fill, 0);
    }
    // This brings the total to 122 frames, about 2.03 s, just past the second refresh.
    Frames(120);
    EXPECT_EQ(bag->refreshes, 2) << "then every two seconds";
    Press("bag_close_btn");
    EXPECT_FALSE(Shown("Pop_Bag"));
    // Ten seconds would hold several refreshes if the repeating timer kept running behind the
    // closed bag.
    Frames(600);
    EXPECT_EQ(bag->refreshes, 2) << "not while hidden";

    Press("bag_btn");
    // Here the bag is hidden through its parent, before any frame has run since it opened, so even
    // the first refresh at 0.01 s must not happen.
    frame->SetActive(false);  // the status popup closes over it
    Frames(600);
    EXPECT_EQ(bag->refreshes, 2);
}

}  // namespace
