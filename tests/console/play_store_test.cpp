// The workshop store as a player meets it: every item bought once through
// its button, every refusal, the rate switches, the automations, the family's
// furniture and saves the store cannot make sense of.
#include <functional>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// Gives digits for either form of value: a string comes back without quotes, a number is dumped as
// text. Callers can then pass the result to std::stoll.
std::string Str(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

TEST(PlayStore, EveryItemIsBoughtOnceThroughItsButton) {
    const Played p = Played::File("store_buy_all.txt");
    p.ExpectAllOk();
    EXPECT_FALSE(p.Shown("auto_before"));

    struct Case {
        // Prefix of the labels the script prints, so bed is read back as bed_press, bed_said,
        // bed_BED, bed_coin, bed_gold, bed_open and bed_sold. Renaming an item here means renaming
        // its labels in the script.
        const char* item;
        const char* message;  // what the player is told
        // The json type matters, since a number never equals a string in this comparison: PILL_NUM
        // is compared as 1, TOTAL_EARN_KIM as "1500". Earnings build on earlier purchases, going
        // from 1500 to 2250 with the dish and 4050 with the table.
        std::vector<std::pair<const char*, json>> fields;
        // The balance after this purchase in one continuous run, so a price is the difference from
        // the row before. The bed takes 772500000123 - 771000000123 = 1500000000. Moving or
        // removing a row changes what the later ones must expect.
        const char* coins_after;
        const char* rubies_after;
        // True just for the pill; the other purchases close the store.
        bool stays_open;
    };
    // In the order of the script: the page-1 items, the pill, then page 0.
    const std::vector<Case> cases = {
        {"cycle", "교환완료", {{"RED_BALL", 0}, {"BLACK_BALL", 2}}, "1022500000123", "1647", false},
        {"auto_kok", "자동곡괭이 버튼 활성화", {{"AUTO_KOK_BUY", true}}, "1022500000123", "647", false},
        {"auto_open", "유물상자 자동오픈", {{"AUTO_OPEN_BUY", true}}, "1022500000123", "47", false},
        {"pill", "파워알약 구매", {{"PILL_NUM", 1}, {"egg_index", 1}}, "1022500000123", "7", true},
        {"health", "근돼세트 장착", {{"HEALTH", true}}, "1002500000123", "7", false},
        {"health_gray", "근돼티셔츠 그레이 장착", {{"HEALTH_GRAY", true}}, "922500000123", "7", false},
        {"health_red", "근돼티셔츠 레드 장착", {{"HEALTH_RED", true}}, "822500000123", "7", false},
        {"ox_tong", "산소통 장착 : 산소량 증가", {{"OX_TONG", true}, {"TOTAL_OX_KIM", "1800"}}, "772500000123", "7",
         false},
        {"bed", "침대 제작", {{"BED", true}}, "771000000123", "7", false},
        {"chair", "흔들의자 제작", {{"CHAIR", true}}, "721000000123", "7", false},
        {"desk", "책상 제작", {{"DESK", true}}, "621000000123", "7", false},
        {"board", "스케이트보드 제작 : 버는돈 증가", {{"BOARD", true}, {"TOTAL_EARN_KIM", "1500"}}, "620000000123",
         "7", false},
        {"dish", "나무그릇 제작 : 버는돈 증가", {{"DISH", true}, {"TOTAL_EARN_KIM", "2250"}}, "600000000123", "7",
         false},
        {"table", "나무식탁 제작 : 버는돈 증가", {{"TABLE", true}, {"TOTAL_EARN_KIM", "4050"}}, "520000000123", "7",
         false},
        {"ot", "나무옷걸이 제작 : 버는돈 증가", {{"OT", true}, {"TOTAL_EARN_KIM", "7290"}}, "420000000123", "7",
         false},
        {"box", "나무상자 제작 : 체력 증가", {{"BOX", true}, {"TOTAL_HP_KIM", "1500"}}, "370000000123", "7", false},
        {"ball", "나무공 제작 : 체력 증가", {{"BALL", true}, {"TOTAL_HP_KIM", "2250"}}, "270000000123", "7", false},
        {"block", "나무블럭 제작 : 회복력 증가", {{"BLOCK", true}, {"TOTAL_RESTORE_KIM", "1500"}}, "200000000123",
         "7", false},
        {"gabage", "쓰레기통 제작 : 회복력 증가", {{"GABAGE", true}, {"TOTAL_RESTORE_KIM", "2250"}}, "100000000123",
         "7", false},
        {"skill", "번개스킬 활성화", {{"SKILL_AVAIL", true}}, "123", "7", false},
    };
    for (const Case& c : cases) {
        const std::string l = c.item;
        EXPECT_TRUE(p.Field(l + "_press", "hit").get<std::string>().rfind("btn (", 0) == 0)
            << l << ": the press lands on the buy button";
        const auto said = play::TextsOf(p.Value(l + "_said"));
        EXPECT_NE(std::find(said.begin(), said.end(), c.message), said.end()) << l;
        for (const auto& [field, value] : c.fields) EXPECT_EQ(p.Value(l + "_" + field), value) << l << " " << field;
        EXPECT_EQ(p.Value(l + "_coin"), c.coins_after) << l;
        EXPECT_EQ(p.Value(l + "_gold"), c.rubies_after) << l;
        EXPECT_EQ(p.Shown(l + "_open"), c.stays_open) << l;
        // A sold-once item leaves no button to press; pills and the exchange repeat.
        const bool again = l == "pill" || l == "cycle";
        EXPECT_EQ(p.Field(l + "_sold", "active"), again) << l;
    }

    // What the purchases show: the button, the outfits and tank on the miner,
    // the lightning gauge, the furniture in the rocket; closing saved it all.
    for (const char* l : {"auto_after", "look_muscle", "look_shirt", "look_red", "look_tank", "skill_gage"})
        EXPECT_TRUE(p.Shown(l)) << l;
    for (const char* l : {"rocket_bed", "rocket_gabage"}) EXPECT_EQ(p.Field(l, "active"), true) << l;
    EXPECT_EQ(p.Value("saved_gabage"), 1);
}

// Each case starts from a rich game on the surface with nothing bought; its
// own lines then take away what the refusal is about. A refused purchase
// says so, takes nothing and leaves its flag as it was.
TEST(PlayStore, RefusalsSaySoAndTakeNothing) {
    struct Case {
        const char* name;
        const char* setup;  // "set" lines, ';' between them
        const char* op;
        const char* message;
        const char* field;  // what the purchase would have changed
        // The value the case itself starts with, not a default: it is 1 for BLACK_BALL and true
        // for a switch that refuses to go off.
        json unchanged;
    };
    // Several rows sit one unit below a price, such as 39 rubies for a pill that costs 40. Rows
    // that break two conditions fix the order of the checks: health_poor_underground lacks coins
    // and is below ground, and must hear about the coins. In the same way gray_poor and skill_poor
    // put coins ahead of the missing set and the missing blessing.
    const std::vector<Case> cases = {
        {"pill_poor", "GOLD 39", "eat_peal", "루비가 부족합니다", "PILL_NUM", 0},
        {"health_early", "kok_index 14", "equip_health", "아직 살필요가 없습니다", "HEALTH", false},
        {"health_poor_underground", "COIN 19999999999;cur_meter 5", "equip_health", "코인이 부족합니다", "HEALTH", false},
        {"health_underground", "cur_meter 5", "equip_health", "근돼세트를 장착하려면, 밖으로 나와야 합니다", "HEALTH",
         false},
        {"gray_early", "kok_index 27", "equip_health_gray", "아직 살필요가 없습니다", "HEALTH_GRAY", false},
        {"gray_poor", "COIN 79999999999", "equip_health_gray", "코인이 부족합니다", "HEALTH_GRAY", false},
        {"gray_before_set", "", "equip_health_gray", "근돼 티셔츠를 입으려면, 우선 근돼세트를 장착해야합니다",
         "HEALTH_GRAY", false},
        {"gray_underground", "HEALTH true;cur_meter 5", "equip_health_gray", "셔츠를 장착하려면, 밖으로 나와야 합니다",
         "HEALTH_GRAY", false},
        {"red_early", "kok_index 34;HEALTH_GRAY true", "equip_health_red", "아직 살필요가 없습니다", "HEALTH_RED", false},
        {"red_before_gray", "HEALTH true", "equip_health_red", "우선 근돼티셔츠 그레이를 입은 상태여야 합니다",
         "HEALTH_RED", false},
        {"red_underground", "HEALTH_GRAY true;cur_meter 5", "equip_health_red", "셔츠를 장착하려면, 밖으로 나와야 합니다",
         "HEALTH_RED", false},
        {"tank_poor", "COIN 49999999999", "ox_tong", "코인이 부족합니다", "OX_TONG", false},
        {"tank_underground", "cur_meter 5", "ox_tong", "산소통을 장착하려면, 밖으로 나와야 합니다", "OX_TONG", false},
        {"skill_poor", "COIN 99999999999;BISUK_3_DESTROY false", "skill", "코인이 부족합니다", "SKILL_AVAIL", false},
        {"skill_unblessed", "BISUK_3_DESTROY false", "skill", "세번째 축복을 받은후에, 번개스킬을 배울수 있습니다",
         "SKILL_AVAIL", false},
        {"bed_unwanted", "BED_WANT false", "bed", "아직 살 때가 아닙니다", "BED", false},
        {"bed_poor", "COIN 1499999999", "bed", "코인이 부족합니다", "BED", false},
        {"chair_unwanted", "CHAIR_WANT false", "chair", "아직 살 때가 아닙니다", "CHAIR", false},
        {"desk_unwanted", "DESK_WANT false", "desk", "아직 살 때가 아닙니다", "DESK", false},
        {"board_poor", "COIN 999999999", "skate_board", "코인이 부족합니다", "BOARD", false},
        {"dish_before_board", "", "dish", "스케이트 보드를 먼저 제작하세요", "DISH", false},
        {"table_before_dish", "BOARD true", "table", "나무그릇을 먼저 제작하세요", "TABLE", false},
        {"ot_before_table", "DISH true", "ot", "나무식탁을 먼저 제작하세요", "OT", false},
        {"box_poor", "COIN 49999999999", "box", "코인이 부족합니다", "BOX", false},
        {"ball_before_table", "BOX true", "ball", "나무식탁을 먼저 구입하세요", "BALL", false},
        {"block_before_desk", "", "block", "책상을 먼저 구입하세요", "BLOCK", false},
        {"bin_poor", "COIN 99999999999", "gabage", "코인이 부족합니다", "GABAGE", false},
        {"cycle_ten", "RED_BALL 10", "cycle", "레드볼이 부족합니다", "BLACK_BALL", 1},
        {"auto_kok_timed", "AUTO_KOK true", "buy_auto_kok", "이미 자동곡괭이 버튼이 활성화되어있습니다", "AUTO_KOK_BUY",
         false},
        {"auto_kok_poor", "GOLD 999", "buy_auto_kok", "루비가 부족합니다", "AUTO_KOK_BUY", false},
        {"auto_open_unblessed", "BISUK_2_DESTROY false", "buy_auto_open", "두번재 축복을 받은후에 가능합니다",
         "AUTO_OPEN_BUY", false},
        {"auto_open_poor", "GOLD 599", "buy_auto_open", "루비가 부족합니다", "AUTO_OPEN_BUY", false},
        {"rate_underground", "cur_meter 5", "rate_1", "적용하려면, 김만석이 땅위로 나와야 합니다", "YUMUL_RATE", false},
        {"star_2_before_1", "", "rate_3", "차례대로 해야합니다", "STAR_RATE_2", false},
        {"star_3_before_2", "STAR_RATE_1 true", "rate_4", "차례대로 해야합니다", "STAR_RATE_3", false},
        {"star_1_off_before_2", "STAR_RATE_1 true;STAR_RATE_2 true", "rate_2", "높은순서대로 꺼야합니다", "STAR_RATE_1",
         true},
        {"star_2_off_before_3", "STAR_RATE_1 true;STAR_RATE_2 true;STAR_RATE_3 true", "rate_3", "높은순서대로 꺼야합니다",
         "STAR_RATE_2", true},
    };
    // Written again before each case, because all cases run in one game and a setup line such as
    // cur_meter 5 would otherwise carry over to the next.
    const char* const base[] = {
        "COIN 1000000000000000", "GOLD 100000", "cur_meter 0", "kok_index 47", "RED_BALL 11", "BLACK_BALL 1",
        "PILL_NUM 0", "BISUK_2_DESTROY true", "BISUK_3_DESTROY true", "YUMUL_OPEN_NUM 500", "AUTO_KOK false",
        "BED_WANT true", "CHAIR_WANT true", "DESK_WANT true"};
    // Cleared for each case, so a purchase flag set by one setup, such as DISH true in
    // ot_before_table, is gone before the next.
    const char* const owned[] = {"HEALTH", "HEALTH_GRAY", "HEALTH_RED", "OX_TONG", "SKILL_AVAIL", "BED", "CHAIR",
                                 "DESK", "BOARD", "DISH", "TABLE", "OT", "BOX", "BALL", "BLOCK", "GABAGE",
                                 "AUTO_KOK_BUY", "AUTO_OPEN_BUY", "YUMUL_RATE", "STAR_RATE_1", "STAR_RATE_2",
                                 "STAR_RATE_3"};

    // The store is opened once and stays open through all the cases, which works because a refusal
    // does not close it.
    std::string s = "set STORY_SEE true\nwait 2\npress title_bg\nwait 0.6\npress menu_store\nwait 0.3\n";
    // The order matters: base, then the cleared flags, then the case's own lines, so that the last
    // set wins and STAR_RATE_1 true survives the clearing.
    for (const Case& c : cases) {
        for (const char* b : base) s += std::string("set ") + b + "\n";
        for (const char* f : owned) s += std::string("set ") + f + " false\n";
        std::string setup = c.setup;
        // Splits at each semicolon: HEALTH true;cur_meter 5 gives two set lines. An empty setup
        // skips the loop, so no bare set line is written. For the last piece find returns npos,
        // and substr clamps the oversized length to what is left.
        for (size_t at = 0; !setup.empty();) {
            const size_t end = setup.find(';', at);
            s += "set " + setup.substr(at, end - at) + "\n";
            if (end == std::string::npos) break;
            at = end + 1;
        }
        const std::string n = c.name;
        // The balances are read after the setup, since many cases change them. The unlabelled
        // messages line takes what came before, leaving the labelled read after the send with the
        // refusal alone.
        s += "#> " + n + "_coin_before\nget COIN\n#> " + n + "_gold_before\nget GOLD\nmessages\n";
        s += std::string("send Pop_Store ") + c.op + "\nframes 1\n";
        s += "#> " + n + "_said\nmessages\n#> " + n + "_field\nget " + c.field + "\n";
        s += "#> " + n + "_coin\nget COIN\n#> " + n + "_gold\nget GOLD\n#> " + n + "_open\nnode Pop_Store\n";
    }
    const Played p(s);
    p.ExpectAllOk();
    for (const Case& c : cases) {
        const std::string n = c.name;
        // An exact list, so a second message or a silent refusal fails too.
        EXPECT_EQ(play::TextsOf(p.Value(n + "_said")), std::vector<std::string>{c.message}) << n;
        EXPECT_EQ(p.Value(n + "_field"), c.unchanged) << n;
        EXPECT_EQ(p.Value(n + "_coin"), p.Value(n + "_coin_before")) << n << ": no coins taken";
        EXPECT_EQ(p.Value(n + "_gold"), p.Value(n + "_gold_before")) << n << ": no rubies taken";
        EXPECT_TRUE(p.Shown(n + "_open")) << n << ": a refusal leaves the store open";
    }
}

TEST(PlayStore, TheSkillBeforeTwoHundredBoxesShowsTheStoryNoticeAndTakesNothing) {
    // Sets up a purchase that is one box short, at 199, with exactly the 100000000000 coins the
    // skill costs in the buy-all run (100000000123 down to 123). Neither the coins nor the third
    // blessing can then be what stops it.
    const Played p(
        "set STORY_SEE true\nset COIN 100000000000\nset BISUK_3_DESTROY true\nset YUMUL_OPEN_NUM 199\n"
        "wait 2\npress title_bg\nwait 0.6\npress menu_store\nwait 0.3\nsend Pop_Store ScrollTo 6\n"
        "messages\n#> press\npress \"grid_t/7/bg/btn (6)\"\n#> said\nmessages\n#> notice\nnode Bisuk_Messsage\n"
        "#> skill\nget SKILL_AVAIL\n#> coin\nget COIN\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("press", "hit"), "btn (6)");
    // No message is expected, because the notice node carries the refusal. That is why this case
    // stands apart from the table above, where each row expects one message.
    EXPECT_EQ(p.Value("said"), json::array());
    EXPECT_TRUE(p.Shown("notice"));
    EXPECT_EQ(p.Value("skill"), false);
    EXPECT_EQ(p.Value("coin"), "100000000000");
}

TEST(PlayStore, RateSwitchesGoOnInOrderAndOffInReverse) {
    const Played p = Played::File("store_rates.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("locked_title"), "축복을 받고 해금하세요");
    EXPECT_EQ(p.Field("locked_press", "hit"), "lock_1") << "the lock takes the press";
    EXPECT_EQ(p.Value("locked_rate"), false);
    EXPECT_FALSE(p.Shown("lock_1_gone"));
    // The title gives the ruby cost of a box: 1 with the switches off, 16 with all on. Reading it
    // again after they go off checks that the cost returns to 1.
    EXPECT_EQ(p.Text("title_all_off"), "현재 유물상자 1개당 루비소모 1개");
    EXPECT_EQ(p.Text("off_label"), "OFF");
    EXPECT_EQ(p.Field("off_colour", "color"), "#C8C8C8FF");
    EXPECT_EQ(p.Value("on_1_sounds"), json::array({"auto"}));
    EXPECT_EQ(p.Text("on_1_label"), "ON");
    EXPECT_EQ(p.Field("on_1_colour", "color"), "#FFFF00FF");
    // Covers switching on too early. The same check for switching off too early follows, and
    // still_on then confirms that the refused switch stayed on.
    for (const char* l : {"star_3_first_said", "star_4_first_said"})
        EXPECT_EQ(play::TextsOf(p.Value(l)), std::vector<std::string>{"차례대로 해야합니다"}) << l;
    EXPECT_EQ(p.Text("title_all_on"), "현재 유물상자 1개당 루비소모 16개");
    EXPECT_EQ(p.Value("all_on_said"), json::array());
    for (const char* l : {"star_1_off_early_said", "star_2_off_early_said"})
        EXPECT_EQ(play::TextsOf(p.Value(l)), std::vector<std::string>{"높은순서대로 꺼야합니다"}) << l;
    EXPECT_EQ(p.Value("still_on"), true);
    EXPECT_EQ(p.Text("title_all_off_again"), "현재 유물상자 1개당 루비소모 1개");
    EXPECT_EQ(p.Value("off_in_order_said"), json::array());
    EXPECT_TRUE(p.Shown("popup_open")) << "switching keeps the store open";
    EXPECT_EQ(play::TextsOf(p.Value("underground_said")),
              std::vector<std::string>{"적용하려면, 김만석이 땅위로 나와야 합니다"});
    EXPECT_EQ(p.Value("underground_rate"), false);
}

TEST(PlayStore, TheAutomationsWorkAtOnceAndStayBought) {
    const Played p = Played::File("store_automations.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("buy_kok", "hit"), "btn (6)");
    EXPECT_TRUE(p.Shown("auto_button"));
    EXPECT_EQ(p.Field("auto_press", "hit"), "auto");
    EXPECT_EQ(p.Value("auto_on"), true);
    // Converted to numbers first, because as strings "1000" would sort below "999".
    EXPECT_GT(std::stoll(Str(p.Value("coin_after"))), std::stoll(Str(p.Value("coin_before"))))
        << "the automatic pickaxe earns without a tap";
    EXPECT_EQ(p.Value("gold"), "0");
    for (const char* l : {"kok_saved", "open_saved"}) EXPECT_EQ(p.Value(l), 1) << l;
    for (const char* l : {"kok_loaded", "open_loaded"}) EXPECT_EQ(p.Value(l), true) << l;
}

// Each family member asks for a piece of furniture; once the store has made
// it the member's story ends with them joining the dig.
TEST(PlayStore, FurnitureBoughtLetsTheFamilyMemberJoin) {
    struct Case {
        const char* who;
        // The state the earlier rows lead to, given as set lines: the son's row starts with the
        // wife joined and 2 diggers. It lets each row run as its own game.
        const char* before;  // who has joined already
        const char* touch;
        // How many times ok is pressed in the wish dialogue, 8 for the wife and 5 for the others,
        // so a change in that story's length needs a change here.
        int wish_pages;
        const char* wish;
        int row;
        const char* piece;
        const char* joined;
        int diggers;
    };
    const std::vector<Case> cases = {
        {"wife", "", "wife_touch", 8, "BED_WANT", 8, "BED", "WIFE_OUT", 2},
        {"son", "set WIFE_OUT true\nset KOK_MAN_NUM 2\n", "sun_touch", 5, "CHAIR_WANT", 9, "CHAIR", "SUN_OUT", 3},
        {"daughter", "set WIFE_OUT true\nset SUN_OUT true\nset KOK_MAN_NUM 3\n", "ddal_touch", 5, "DESK_WANT", 10,
         "DESK", "DDAL_OUT", 4},
    };
    for (const Case& c : cases) {
        std::string s = std::string("set STORY_SEE true\nset COIN 1000000000000\n") + c.before +
                        "wait 2\npress title_bg\nwait 0.6\n";
        // Quoted because the node name contains a space.
        const std::string button = "\"grid_t/" + std::to_string(c.row) + "/bg/btn (5)\"";
        // ScrollTo gets one less than the row number in the path: row 8 scrolls to 7. The string
        // is used twice, since the store is opened before and after the wish.
        const std::string open = "press menu_store\nwait 0.3\nsend Pop_Store ScrollTo " + std::to_string(c.row - 1) + "\n";
        // A first attempt before the wish, which must be refused. It shows that the later purchase
        // succeeds because of the story and not because of the coins, which are set from the
        // start.
        s += open + "messages\npress " + button + "\n#> early\nmessages\npress Pop_Store/close_btn\nwait 0.3\n";
        s += std::string("send UIManager ") + c.touch + "\nwait 0.8\n";
        for (int i = 0; i < c.wish_pages; ++i) s += "press ok\nwait 0.8\n";
        s += std::string("#> wish\nget ") + c.wish + "\nwait 0.5\n";
        s += open + "press " + button + "\nwait 0.5\n#> piece\nget " + c.piece + "\n";
        // Touching the member again after the purchase starts the closing dialogue, which gets
        // three presses of ok whoever the member is.
        s += std::string("send UIManager ") + c.touch + "\nwait 0.8\n";
        for (int i = 0; i < 3; ++i) s += "press ok\nwait 0.8\n";
        s += std::string("#> joined\nget ") + c.joined + "\n#> diggers\nget KOK_MAN_NUM\n";
        const Played p(s);
        p.ExpectAllOk();
        EXPECT_EQ(play::TextsOf(p.Value("early")), std::vector<std::string>{"아직 살 때가 아닙니다"}) << c.who;
        EXPECT_EQ(p.Value("wish"), true) << c.who;
        EXPECT_EQ(p.Value("piece"), true) << c.who;
        EXPECT_EQ(p.Value("joined"), true) << c.who;
        EXPECT_EQ(p.Value("diggers"), c.diggers) << c.who;
    }
}

// A save whose star switches are on without the one before them (damaged,
// or edited) opens as the consistent part of it, and the box price agrees.
TEST(PlayStore, ASaveWithSwitchesOutOfOrderOpensConsistently) {
    struct Case {
        const char* name;
        const char* saved;  // "set" lines before the boot
        // What is left after loading: switches count only up to the first gap. First and third
        // saved gives true, false, false, and a box then costs 2 rubies, as with the first alone.
        bool star_1, star_2, star_3;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"second alone", "set STAR_RATE_2 true\n", false, false, false, "현재 유물상자 1개당 루비소모 1개"},
        {"third alone", "set STAR_RATE_3 true\n", false, false, false, "현재 유물상자 1개당 루비소모 1개"},
        {"first and third", "set STAR_RATE_1 true\nset STAR_RATE_3 true\n", true, false, false,
         "현재 유물상자 1개당 루비소모 2개"},
        {"all three and the artifact", "set YUMUL_RATE true\nset STAR_RATE_1 true\nset STAR_RATE_2 true\nset STAR_RATE_3 true\n",
         true, true, true, "현재 유물상자 1개당 루비소모 16개"},
    };
    for (const Case& c : cases) {
        // The switches are read once after the boot and again with the store open, to tell a save
        // corrected on loading from one corrected by opening the store. The final press on the
        // first star switch then tests what the game believes about the second.
        const std::string s = std::string("set STORY_SEE true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\n") +
                              c.saved +
                              "wait 2\npress title_bg\nwait 0.6\n#> boot_s2\nget STAR_RATE_2\n#> boot_s3\n"
                              "get STAR_RATE_3\npress menu_store\nwait 0.3\n"
                              "#> title\nnode grid_t/1/bg/title\n#> s1\nget STAR_RATE_1\n#> s2\nget STAR_RATE_2\n"
                              "#> s3\nget STAR_RATE_3\n#> label_3\nnode \"grid_t/1/bg/btn (8)/num\"\n"
                              "#> off_again\npress \"grid_t/1/bg/btn (6)\"\n#> said\nmessages\n";
        const Played p(s);
        p.ExpectAllOk();
        EXPECT_EQ(p.Text("title"), c.title) << c.name;
        EXPECT_EQ(p.Value("s1"), c.star_1) << c.name;
        EXPECT_EQ(p.Value("s2"), c.star_2) << c.name;
        EXPECT_EQ(p.Value("s3"), c.star_3) << c.name;
        // The third switch's label has to agree with the flag, so that a dropped switch does not
        // go on showing ON.
        EXPECT_EQ(p.Text("label_3"), c.star_3 ? "ON" : "OFF") << c.name;
        EXPECT_EQ(p.Value("boot_s2"), c.star_2) << c.name << ": consistent from the start, before the store opens";
        EXPECT_EQ(p.Value("boot_s3"), c.star_3) << c.name;
        // The first star switch goes off unless a higher one is really on.
        EXPECT_EQ(p.Value("said").empty(), !c.star_2) << c.name;
    }
}

// The two video rows ask for a rewarded video of their own reward number.
TEST(PlayStore, TheVideoRowsAskForTheirVideo) {
    struct Case {
        const char* name;
        const char* row;
        // Extra run arguments; the last row uses them to make both videos unavailable.
        std::string args;
        bool plays;
        // The reward number asked for, matching the row: 1 for ads_1, 2 for ads_2. With no video
        // it must be 0, so a refused request leaves no reward number behind.
        int sort;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"automatic pickaxe", "ads_1", "", true, 1, {}},
        {"automatic opening", "ads_2", "", true, 2, {}},
        {"no video loaded", "ads_1", "--setting video_ready_1=false --setting video_ready_2=false", false, 0,
         {"로딩중입니다"}},
    };
    for (const Case& c : cases) {
        // s_btn_1 is pressed first because the video rows are under grid_t_1, while the furniture
        // and switch rows used above are under grid_t.
        const Played p(std::string("set STORY_SEE true\nwait 2\npress title_bg\nwait 0.6\npress menu_store\nwait 0.3\n"
                                   "press s_btn_1\nmessages\n#> press\npress \"grid_t_1/") +
                           c.row + "/bg/btn (5)\"\n#> said\nmessages\n#> sort\nget ads_sort\n#> video\nnode AdStandIn\n",
                       c.args);
        p.ExpectAllOk();
        EXPECT_EQ(p.Field("press", "hit"), "btn (5)") << c.name;
        EXPECT_EQ(play::TextsOf(p.Value("said")), c.said) << c.name;
        EXPECT_EQ(p.Value("sort"), c.sort) << c.name;
        EXPECT_EQ(p.Shown("video"), c.plays) << c.name;
    }
}
