// The collection popup as the player meets it: tabs, pickaxe cells, putting
// equipment on and off, levelling it with treasures, the drill and treasure
// pages, and the pickaxe card.
#include "tests/progress/dogam_fixture.h"

#include "progress/equipment.h"

namespace {

using GV = GameVar;

TEST_F(DogamFixture, ReopensOnTheLastPageWithOnlyThatPageShown) {
    Open(0);
    Press("s_btn_2_img");
    EXPECT_TRUE(Shown("Scroll_2"));
    for (int s : {0, 1, 3}) EXPECT_FALSE(Shown("Scroll_" + std::to_string(s))) << s;
    EXPECT_EQ(At("s_btn_2_img")->color, pop->color_press);
    EXPECT_EQ(At("s_btn_0_img")->color, pop->color_orin);
    // Hidden and shown by hand, because Open would write pop->page itself and hide whether the tab
    // press had stored it.
    frame->SetActive(false);
    frame->SetActive(true);
    EXPECT_EQ(pop->page, 2);
    EXPECT_TRUE(Shown("Scroll_2"));
    EXPECT_FALSE(Shown("Scroll_0"));
}

TEST_F(DogamFixture, PickaxeCellsOpenOnlyAsFarAsTheBestOwned) {
    struct Case {
        int kok_index;
        int cell;
        bool open;  // picture shown, cover gone, the card is asked for
    };
    // The rows sit on both sides of the edge: with 12 as the best owned, cell 12 opens and cell 13
    // stays covered.
    const std::vector<Case> cases = {
        {0, 1, false}, {0, 2, false}, {0, 47, false}, {1, 1, true}, {1, 2, false},
        {12, 12, true}, {12, 13, false}, {47, 47, true},
    };
    for (const Case& c : cases) {
        // Each row gets a newly built scene, and SetUp points frame, pop and card at its nodes, so
        // no node pointer may be kept from one row to the next.
        SetUp();
        GV::kok_index = c.kok_index;
        Open(0);
        const std::string cell = "Scroll_0/grid_t_kok/kok_cell_" + std::to_string(c.cell);
        // Cell 1 is judged by its press alone; the picture and the cover are compared from cell 2
        // up.
        if (c.cell > 1) {
            EXPECT_EQ(Shown(cell + "/bg/kok"), c.open) << c.kok_index << " " << c.cell;
            EXPECT_EQ(Shown(cell + "/bg/lock"), !c.open) << c.kok_index << " " << c.cell;
        }
        // Cleared after Open, so that the sound count below covers the press alone.
        audio.Clear();
        Press(cell);
        EXPECT_EQ(Count("ui_manager.show_kok_pop_other:" + std::to_string(c.cell)), c.open ? 1 : 0)
            << c.kok_index << " " << c.cell;
        EXPECT_EQ(Played("button"), c.open ? 1 : 0);
        TearDown();
    }
}

TEST_F(DogamFixture, PickaxeFooterCountsAndNamesThePickaxeInHand) {
    // The two numbers differ so that they can't be mistaken for each other: kok_index gives the
    // count (47/47), cur_kok_index the name and the "on" mark (36).
    GV::kok_index = 47;
    GV::cur_kok_index = 36;
    Open(0);
    EXPECT_EQ(Text("Scroll_0/kok_count_txt"), "보유 곡괭이 47/47");
    EXPECT_EQ(Text("Scroll_0/kok_hand_txt"), "Lv.36 플라이 슈퍼액스");
    EXPECT_TRUE(Shown("Scroll_0/grid_t_kok/kok_cell_36/bg/on"));
    EXPECT_FALSE(Shown("Scroll_0/grid_t_kok/kok_cell_47/bg/on"));
}

TEST_F(DogamFixture, EquipmentRowsShowOwnershipWornStateLevelAndEffect) {
    struct Case {
        int row;
        int level;
        std::string effect;
    };
    // Each row expects 50% at level 1 and 30% more per level: level 7 gives 50 + 6 * 30 = 230,
    // level 20 gives 50 + 19 * 30 = 620. Items 1 and 5 raise power, 6 and 10 health, 11 and 13
    // oxygen.
    const std::vector<Case> cases = {
        {1, 1, "곡괭이파워\n50%증가"}, {5, 20, "곡괭이파워\n620%증가"}, {6, 1, "체력\n50%증가"},
        {10, 7, "체력\n230%증가"},     {11, 20, "산소량\n620%증가"},   {13, 2, "산소량\n80%증가"},
    };
    // level is a pointer to the stored level, so this changes the game's own state and has to come
    // before Open draws the rows.
    for (const Case& c : cases) *FindEquipment(c.row)->level = c.level;
    GV::COSTUME[1] = GV::COSTUME[6] = true;
    GV::cur_armed_index_mask = 6;
    GV::BOMUL[6] = 2;
    Open(1);
    for (const Case& c : cases) {
        const std::string row = "Scroll_1/grid_t_costume/equip_" + std::to_string(c.row);
        EXPECT_EQ(Text(row + "/exp"), c.effect) << c.row;
        EXPECT_EQ(Text(row + "/img/lv"), "Lv." + std::to_string(c.level)) << c.row;
    }
    const std::string worn = "Scroll_1/grid_t_costume/equip_6", owned = "Scroll_1/grid_t_costume/equip_1";
    EXPECT_FALSE(Shown(worn + "/lock"));
    EXPECT_TRUE(Shown("Scroll_1/grid_t_costume/equip_2/lock"));
    EXPECT_EQ(Text(worn + "/btn/btn_front/txt"), "장착중");
    EXPECT_EQ(At(worn + "/btn/btn_front")->color, pop->amred_color);
    EXPECT_EQ(Text(owned + "/btn/btn_front/txt"), "장 착");
    EXPECT_EQ(At(owned + "/btn/btn_front")->color, pop->no_amred_color);
    // the mask's treasure (6) is there, the helmet's (1) is not
    EXPECT_FALSE(Shown(worn + "/upgrade_mak"));
    EXPECT_TRUE(Shown(owned + "/upgrade_mak"));
}

TEST_F(DogamFixture, PuttingOnShowsTheCloseUpRecomputesAndClosesWithASave) {
    GV::COSTUME[2] = true;
    // The helmet adds 50%, so 1000 becomes 1500 when it goes on and 1000 again when it comes off.
    GV::BASE_POWER_KIM = 1000;
    Open(1);
    Press("Scroll_1/grid_t_costume/equip_2/btn");
    EXPECT_EQ(GV::cur_armed_index_tugu, 2);
    EXPECT_EQ(GV::TOTAL_POWER_KIM, BigInt(1500));
    // The whole list is compared, so an extra call or a changed order fails too. The number after
    // the comma is 1 for putting on and 0 for taking off.
    EXPECT_EQ(calls, (std::vector<std::string>{"ui_manager.scene_start_equip:투구_2,1", "ui_manager.Btn_Yumul_Icon_x"}));
    // worn now: the same button takes it off
    Open(1);
    calls.clear();
    Press("Scroll_1/grid_t_costume/equip_2/btn");
    EXPECT_EQ(GV::cur_armed_index_tugu, 0);
    EXPECT_EQ(GV::TOTAL_POWER_KIM, BigInt(1000));
    EXPECT_EQ(calls.front(), "ui_manager.scene_start_equip:투구_2,0");
}

TEST_F(DogamFixture, EquipRefusalsChangeNothing) {
    struct Case {
        std::string why;
        int item, bb;
        bool owned;
        int depth;
        int worn_before;
        std::string message;  // "" for a quiet refusal
    };
    // A depth of 1 is already underground, and taking off is refused there just as putting on is.
    // The rows with an empty message must make no call at all.
    const std::vector<Case> cases = {
        {"underground", 3, 1, true, 5, 0, "2,장비를 장착하려면, 밖으로 나와야 합니다"},
        {"underground take-off", 3, 0, true, 1, 3, "2,장비를 장착하려면, 밖으로 나와야 합니다"},
        {"not owned", 4, 1, false, 0, 0, ""},
        {"taking off one not worn", 2, 0, true, 0, 3, ""},
        {"index outside the table", 14, 1, true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        // Item 14 lies past the last item, 13, so it gets no ownership entry.
        if (c.item <= 13) GV::COSTUME[size_t(c.item)] = c.owned;
        GV::cur_meter = c.depth;
        GV::cur_armed_index_tugu = c.worn_before;
        // Helmet 3 is the one worn beforehand in two of the rows, so it is owned in every row.
        GV::COSTUME[3] = true;
        // The totals are worked out before power is read, so a difference afterwards can only come
        // from the refused command.
        AllTotals();
        const BigInt power = GV::TOTAL_POWER_KIM;
        audio.Clear();
        // Sent as a message because the button picks on or off from what is worn, and so could not
        // ask to take off a helmet that isn't worn.
        eng::Messages::Send(*scene, "Pop_Dogam", c.item <= 5 ? "equip_helet_" + std::to_string(c.item) : "equip_helet_14",
                            std::to_string(c.bb));
        EXPECT_EQ(GV::cur_armed_index_tugu, c.worn_before) << c.why;
        EXPECT_EQ(GV::TOTAL_POWER_KIM, power) << c.why;
        EXPECT_EQ(Count("ui_manager.Btn_Yumul_Icon_x"), 0) << c.why;
        EXPECT_EQ(Played("button"), 0) << c.why;
        if (c.message.empty()) {
            EXPECT_TRUE(calls.empty()) << c.why;
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{"ui_manager.ShowMessage:" + c.message}) << c.why;
        }
        TearDown();
    }
}

TEST_F(DogamFixture, TakingOffShoesEmptiesTheOxygenAndRefillsOnTheSurface) {
    GV::COSTUME[12] = true;
    GV::cur_armed_index_sinbal = 12;
    AllTotals();
    // The shoes add 50% to a base of 200, hence 300 with them and 200 without.
    EXPECT_EQ(GV::TOTAL_OX_KIM, BigInt(300));
    GV::current_ox = 300;
    // The message numbers shoes from 1 within their own kind, so equip_sinbal_2 is item 12.
    eng::Messages::Send(*scene, "Pop_Dogam", "equip_sinbal_2", "0");
    EXPECT_EQ(GV::cur_armed_index_sinbal, 0);
    EXPECT_EQ(GV::current_ox, BigInt(0));
    EXPECT_EQ(GV::TOTAL_OX_KIM, BigInt(200));
    EXPECT_EQ(Count("touch_gather.SetUpgrade_OX_amount"), 1);
    EXPECT_EQ(Count("touch_gather.Check_ox_charge"), 1);
}

TEST_F(DogamFixture, LevelUpPaysOneTreasureUpToLevelTwenty) {
    struct Case {
        int item;
        int level;
        int treasure;  // count of the item's treasure
        std::string message;
        int level_after, treasure_after;
    };
    // Each refusal has a single cause: the row at level 20 has treasures to spare, and the row
    // without treasure is only at level 4. Level 19 to 20 is the last step that pays.
    const std::vector<Case> cases = {
        {1, 1, 1, "1,투구 업그레이드 완료", 2, 0},
        {7, 19, 5, "1,마스크 업그레이드 완료", 20, 4},
        {13, 3, 2, "1,신발 업그레이드 완료", 4, 1},
        {1, 20, 9, "2,업그레이드 한계입니다", 20, 9},
        {6, 4, 0, "2,고대보물이 부족합니다", 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        const Equipment& e = *FindEquipment(c.item);
        GV::COSTUME[size_t(c.item)] = true;
        *e.level = c.level;
        GV::BOMUL[size_t(e.treasure)] = c.treasure;
        Open(1);
        // Drops whatever Open caused, so that the first call is the answer to the press.
        calls.clear();
        Press("Scroll_1/grid_t_costume/equip_" + std::to_string(c.item) + "/up_btn");
        EXPECT_EQ(*e.level, c.level_after) << c.item;
        EXPECT_EQ(GV::BOMUL[size_t(e.treasure)], c.treasure_after) << c.item;
        // Has to be an ASSERT, since front() on an empty vector is undefined.
        ASSERT_FALSE(calls.empty()) << c.item;
        EXPECT_EQ(calls.front(), "ui_manager.ShowMessage:" + c.message) << c.item;
        TearDown();
    }
}

TEST_F(DogamFixture, LevellingTheWornMaskRaisesHealthAndItsReadout) {
    GV::COSTUME[8] = true;
    GV::cur_armed_index_mask = 8;
    // Mask 8 is paid for with treasure 2, and this is the only one. Its level goes from 1 to 2, so
    // on a base of 100 the health rises from 150 to 180.
    GV::BOMUL[2] = 1;
    AllTotals();
    EXPECT_EQ(GV::TOTAL_HP_KIM, BigInt(150));
    Open(1);
    Press("Scroll_1/grid_t_costume/equip_8/up_btn");
    EXPECT_EQ(GV::MASK_3_LV, 2);
    EXPECT_EQ(GV::TOTAL_HP_KIM, BigInt(180));
    EXPECT_EQ(Count("touch_gather.SetUpgrade_HP_amount"), 1);
    EXPECT_EQ(Text("Scroll_1/grid_t_costume/equip_8/exp"), "체력\n80%증가");
    EXPECT_TRUE(Shown("Scroll_1/grid_t_costume/equip_8/upgrade_mak")) << "the last treasure is spent";
}

TEST_F(DogamFixture, DrillPageCountsPiecesAndStages) {
    struct Case {
        bool pieces[4];
        int drill_index;
        std::string count, power;
        int open_cells;
    };
    // With drill_index at 0 the four flags are counted. From 1 up the count is drill_index + 3 and
    // the power 50 + 20 * (drill_index - 1): 16 gives 19 pieces and 350%.
    const std::vector<Case> cases = {
        {{false, false, false, false}, 0, "0조각", "발동시 50% 이상 파워증가", 0},
        {{true, true, false, false}, 0, "2조각", "발동시 50% 이상 파워증가", 2},
        {{true, true, true, true}, 1, "4조각", "발동시 50% 파워증가", 4},
        {{true, true, true, true}, 3, "6조각", "발동시 90% 파워증가", 6},
        {{true, true, true, true}, 16, "19조각", "발동시 350% 파워증가", 19},
    };
    for (const Case& c : cases) {
        SetUp();
        GV::DRILL_1_1 = c.pieces[0], GV::DRILL_1_2 = c.pieces[1];
        GV::DRILL_1_3 = c.pieces[2], GV::DRILL_1_4 = c.pieces[3];
        GV::drill_index = c.drill_index;
        Open(2);
        EXPECT_EQ(Text("Scroll_2/drill_info_txt"), c.count);
        EXPECT_EQ(Text("Scroll_2/drill_besu_txt"), c.power);
        int open = 0, parts = 0;
        for (int n = 1; n <= 19; ++n) {
            // Shown is also false for a node that isn't found, so a missing lock would count as an
            // open cell; the first row, which expects none open, would then fail.
            open += Shown("Scroll_2/grid_t_drill/drill_cell_" + std::to_string(n) + "/lock") ? 0 : 1;
            parts += Shown("Scroll_2/drill/" + std::to_string(n)) ? 1 : 0;
        }
        EXPECT_EQ(open, c.open_cells) << c.count;
        EXPECT_EQ(parts, c.open_cells) << c.count;
        TearDown();
    }
}

TEST_F(DogamFixture, TreasurePageShowsCountsAndDimsMissingOnes) {
    // Treasures are numbered from 1, so slot 0 is not looked at. The largest 32-bit count must be
    // written out in full.
    GV::BOMUL = {0, 3, 0, 1, 2147483647, 0, 0};
    Open(3);
    for (int j = 1; j <= 6; ++j) {
        const std::string cell = "Scroll_3/grid_t_bomul/bomul_" + std::to_string(j);
        EXPECT_EQ(Text(cell + "/bg/num"), std::to_string(GV::BOMUL[size_t(j)]));
        EXPECT_EQ(At(cell + "/bg/kok")->color, GV::BOMUL[size_t(j)] >= 1 ? pop->color_bomul_on : pop->color_bomul_off) << j;
    }
}

TEST_F(DogamFixture, PickaxeCardNamesTheChoiceAndTakesItInHand) {
    struct Case {
        std::string ss;
        std::string name, bonus, sprite;
    };
    const std::vector<Case> cases = {
        {"1", "Lv.1 낫", "", "kok/kok_1"},
        {"19", "Lv.19 해머", "곡괭이파워 30%증가", "kok/kok_19"},
        {"20", "Lv.20 긴창 도끼", "곡괭이파워 40%증가", "kok/kok_20"},
        {"47", "Lv.47 슈퍼 세이턴", "곡괭이파워 40%증가", "kok/kok_47"},
    };
    GV::kok_index = 47;
    for (const Case& c : cases) {
        card_frame->SetActive(true);
        // Has to follow SetActive: showing the card by itself names the best owned pickaxe, and
        // this message then puts the chosen one in its place.
        eng::Messages::Send(card_frame, "OtherCall", c.ss);
        EXPECT_EQ(card->kok_name_txt->text, c.name);
        EXPECT_EQ(card->avil_txt->text, c.bonus) << c.ss;
        EXPECT_EQ(card->img->sprite, c.sprite);
        calls.clear();
        eng::Messages::SendCommand(*scene, card->dogame_btn_obj->on_press);
        EXPECT_EQ(calls, std::vector<std::string>{"ui_manager.kok_dogam_equip:" + c.ss});
        card_frame->SetActive(false);
    }
}

TEST_F(DogamFixture, PickaxeCardButtonFollowsTheEggDungeon) {
    for (int which : {0, 2}) {
        GV::WHICH = which;
        GV::kok_index = 9;
        card_frame->SetActive(true);
        // active_self is the button's own flag, so the check doesn't depend on whether its parents
        // are shown.
        EXPECT_EQ(card->egg_btn_obj->active_self(), which == 2);
        EXPECT_EQ(card->dogame_btn_obj->active_self(), which != 2);
        // No OtherCall was sent, so the name comes from kok_index.
        EXPECT_EQ(card->kok_name_txt->text, "Lv.9 미니 도끼");
        card_frame->SetActive(false);
    }
}

TEST(KokPopSprite, OnlyPickaxeNumbersHavePictures) {
    // Only 1 to 47 written plainly after "level_" give a picture; a leading zero, a sign, no
    // digits or another prefix gives an empty name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"level_1", "kok/kok_1"}, {"level_47", "kok/kok_47"}, {"level_0", ""},  {"level_48", ""},
        {"level_", ""},           {"level_05", ""},           {"level_-3", ""}, {"kok_5", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(KokPop::GetSprite(in), out) << in;
}

TEST(EquipmentRange, StoredValuesOutOfTheirTableFallBack) {
    struct Case {
        int tugu, mask, sinbal, level;
        int tugu_after, mask_after, sinbal_after, level_after;
    };
    // A slot takes only its own kind, helmets 1 to 5, masks 6 to 10, shoes 11 to 13, and anything
    // else becomes 0, nothing worn. A level is pulled to the nearer end of 1 to 20: -5 becomes 1
    // and 99 becomes 20.
    const std::vector<Case> cases = {
        {3, 8, 12, 7, 3, 8, 12, 7},        // all in range
        {7, 2, 14, -5, 0, 0, 0, 1},        // a mask in the helmet slot, a helmet in the mask slot
        {-1, 11, 10, 99, 0, 0, 0, 20},     // shoes in the mask slot, a mask in the shoe slot
        {0, 0, 0, 20, 0, 0, 0, 20},
    };
    for (const Case& c : cases) {
        GameVar::ResetToDefaults();
        GameVar::cur_armed_index_tugu = c.tugu;
        GameVar::cur_armed_index_mask = c.mask;
        GameVar::cur_armed_index_sinbal = c.sinbal;
        GameVar::SINBAL_3_LV = c.level;
        KeepEquipmentInRange();
        EXPECT_EQ(GameVar::cur_armed_index_tugu, c.tugu_after) << c.tugu;
        EXPECT_EQ(GameVar::cur_armed_index_mask, c.mask_after) << c.mask;
        EXPECT_EQ(GameVar::cur_armed_index_sinbal, c.sinbal_after) << c.sinbal;
        EXPECT_EQ(GameVar::SINBAL_3_LV, c.level_after) << c.level;
        // Worked out only after the fallback, so the power is computed from the corrected slots
        // and level.
        GameVar::calurate_power_total_kim();
        EXPECT_GE(GameVar::TOTAL_POWER_KIM, BigInt(5)) << "a fallback never spoils the power";
    }
    // GameVar is shared by the whole process, so the last row's values would otherwise stay for
    // whichever test runs next.
    GameVar::ResetToDefaults();
}

}  // namespace
