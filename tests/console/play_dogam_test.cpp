// The collection as a player meets it through the console: equipment put on
// through the close-up, levelled with treasures until short, taken off; the
// pickaxe card; locked pickaxes and pieces refused; stored indexes out of
// their table.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

TEST(PlayCollection, EquipmentGoesOnLevelsUpAndComesOff) {
    const Played p = Played::File("dogam_equipment.txt");
    p.ExpectAllOk();
    // Powers and totals are compared as strings, levels and worn indexes as numbers. The two kinds
    // never compare equal in JSON.
    EXPECT_EQ(p.Value("power_before"), "5");
    EXPECT_EQ(p.Field("tab", "hit"), "s_btn_1_img");
    EXPECT_TRUE(p.Shown("locked_row"));
    EXPECT_EQ(p.Text("row_button"), "장 착");

    EXPECT_EQ(p.Field("put_on", "hit"), "btn");
    EXPECT_EQ(p.Value("worn"), 1);
    EXPECT_EQ(p.Value("power_worn"), "7");  // 5 x 1.5, truncated
    // The close-up needs the collection out of the way, so the steps are: close, stop the miner,
    // show the new part, open again.
    EXPECT_FALSE(p.Shown("closed_for_close_up"));
    EXPECT_EQ(p.Value("miner_stopped"), true);
    EXPECT_TRUE(p.Shown("helmet_part")) << "the miner wears what was put on";
    EXPECT_FALSE(p.Shown("plain_helmet"));
    EXPECT_TRUE(play::Contains(p.Value("close_up_sounds"), "part"));
    EXPECT_TRUE(p.Shown("reopened")) << "the collection opens again after the close-up";
    EXPECT_EQ(p.Text("worn_button"), "장착중");
    EXPECT_EQ(p.Value("stored_worn"), 1) << "closing for the close-up saved";

    EXPECT_EQ(play::TextsOf(p.Value("level_up_messages")), std::vector<std::string>{"투구 업그레이드 완료"});
    EXPECT_EQ(p.Value("level"), 2);
    // The one upgrade used up all the treasure, which is why the next try is refused and the level
    // stays at 2.
    EXPECT_EQ(p.Value("treasure"), 0);
    EXPECT_EQ(p.Value("power_level_2"), "9");  // 5 x 1.8
    EXPECT_EQ(p.Text("effect_text"), "곡괭이파워\n80%증가");
    EXPECT_EQ(play::TextsOf(p.Value("short_messages")), std::vector<std::string>{"고대보물이 부족합니다"});
    EXPECT_EQ(p.Value("level_after_short"), 2);

    EXPECT_EQ(p.Field("locked_press", "hit"), "lock") << "the cover takes the finger";
    EXPECT_EQ(p.Value("locked_worn"), 1);
    // The same piece is asked for by a direct message, past the cover that stopped the finger. The
    // worn index stays 1, so ownership is checked behind the button as well.
    EXPECT_EQ(p.Value("sent_unowned"), 1);

    EXPECT_EQ(p.Value("taken_off"), 0);
    EXPECT_EQ(p.Value("power_off"), "5");
    EXPECT_TRUE(p.Shown("plain_helmet_back"));

    // The shoes add 100 to the plain 200. Once they are off, the tank starts from 0 and fills only
    // up to the smaller total.
    EXPECT_EQ(p.Value("ox_total_shoes"), "300");
    EXPECT_EQ(p.Value("ox_right_after"), "0") << "taking shoes off empties the oxygen";
    EXPECT_EQ(p.Value("ox_total_plain"), "200");
    EXPECT_EQ(p.Value("ox_refilled"), "200") << "and on the surface it refills";
}

TEST(PlayCollection, OnlyOwnedPickaxesGoInHand) {
    const Played p = Played::File("dogam_pickaxes.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("count"), "보유 곡괭이 12/47");
    EXPECT_TRUE(p.Shown("locked_cover"));
    EXPECT_EQ(p.Field("locked_press", "hit"), "lock");
    EXPECT_FALSE(p.Shown("card_after_locked"));

    EXPECT_TRUE(p.Shown("card"));
    EXPECT_EQ(p.Text("card_name"), "Lv.5 야구 방망이");
    EXPECT_EQ(p.Text("card_bonus"), "곡괭이파워 30%증가");
    // Number 5 lies below the 12 that are owned, so it is allowed even though better ones are at
    // hand.
    EXPECT_EQ(p.Value("in_hand"), 5) << "a weaker pickaxe can be taken";
    EXPECT_TRUE(p.Shown("hand_part"));
    EXPECT_FALSE(p.Shown("old_part"));
    EXPECT_EQ(p.Value("power"), "11");
    EXPECT_EQ(play::TextsOf(p.Value("taken_messages")), std::vector<std::string>{"곡괭이 장착"});
    EXPECT_FALSE(p.Shown("collection_closed"));
    // The index keeps the 5 from the accepted choice; a refused request must not change it or
    // reset it to 0.
    EXPECT_EQ(p.Value("sent_locked"), 5) << "a pickaxe past the best owned is refused";
}

TEST(PlayCollection, StoredIndexesOutOfTheirTableLoadAsNone) {
    const Played p = Played::File("dogam_bad_index.txt");
    p.ExpectAllOk();
    // A bad index becomes 0, which means nothing worn, while the stored level of 20 is kept.
    // Power, health and oxygen then show their plain values of 5, 100 and 200, so no bonus is
    // taken from outside the table.
    EXPECT_EQ(p.Value("tugu"), 0);
    EXPECT_EQ(p.Value("mask"), 0);
    EXPECT_EQ(p.Value("sinbal"), 0);
    EXPECT_EQ(p.Value("level"), 20);
    EXPECT_EQ(p.Value("power"), "5");
    EXPECT_EQ(p.Value("hp"), "100");
    EXPECT_EQ(p.Value("ox"), "200");
    // The menu still answers, so the game stayed usable after loading such a store.
    EXPECT_EQ(p.Field("open", "hit"), "menu_collection");
}

}  // namespace
