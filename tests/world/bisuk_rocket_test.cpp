// Tombstones coming up, the blessings they grant, the surface tombstone and
// the investor; the rocket's door.
#include "tests/economy_scope.h"
#include "tests/world/world_fixture.h"
#include "world/bisuk_message.h"
#include "world/rocket.h"
#include "world/ui_manager_bisuk.h"
#include "world/ui_manager_rocket.h"

using namespace world_test;
using GV = GameVar;

namespace {

bisuk_message* Message(eng::Scene* s) { return s->Find("Bisuk_Messsage")->Get<bisuk_message>(); }

}  // namespace

// Break class 9 digs 10 m a blow, so 60 blows make 600 m and pass the 500 m where the second
// tombstone could come up. It must stay hidden because the first has not been broken.
TEST_F(WorldScene, ADeepDiveBeforeTheFirstTombstoneIsBrokenBringsOnlyTheFirst) {
    GV::kok_break_how_much = 9;
    for (int i = 0; i < 60; ++i) ui->NextMeter();  // 600 m
    EXPECT_EQ(GV::BISUK_SORT, 1);
    EXPECT_TRUE(GV::BISUK_1_SHOW);
    EXPECT_FALSE(GV::BISUK_2_SHOW);
    EXPECT_TRUE(front->getisBisuk());

    // Broken on a later dive, the second one comes up once 500 m is reached.
    front->SetTopPosition();
    GV::BISUK_1_DESTROY = true;
    // From the surface, 49 blows make 490 m, one step short; the fiftieth reaches exactly 500 m.
    // The limit is therefore inclusive, and the count holds only while a blow is worth 10 m.
    for (int i = 0; i < 49; ++i) ui->NextMeter();
    EXPECT_FALSE(GV::BISUK_2_SHOW);
    ui->NextMeter();
    EXPECT_TRUE(GV::BISUK_2_SHOW);
    EXPECT_EQ(GV::BISUK_SORT, 2);
}

// d1 to d3 say which tombstones are broken before the message is confirmed, and timer names the
// timer that the confirmation must start. The blessing number only labels a failure.
struct BlessingCase {
    bool d1, d2, d3;
    int blessing;
    const char* timer;
};

TEST_F(WorldScene, ConfirmingAMessageGrantsTheNextBlessingOnce) {
    const std::vector<BlessingCase> cases = {{true, false, false, 1, "bisuk_1"},
                                             {true, true, false, 2, "bisuk_2"},
                                             {true, true, true, 3, "bisuk_3"}};
    // The order of the cases matters. Nothing is reset between rounds, so each confirmation builds
    // on the blessings granted before it, and ALL_BISUK_CLEAR is checked only after the third.
    for (const BlessingCase& c : cases) {
        GV::BISUK_1_DESTROY = c.d1;
        GV::BISUK_2_DESTROY = c.d2;
        GV::BISUK_3_DESTROY = c.d3;
        ui->bisuk_message_ok();
        EXPECT_TRUE(eng::Timers().IsPending(ui, c.timer)) << c.blessing;
        // Long enough for the timer just checked to run out and open the dialogue. The dialogue is
        // then closed by hand, or the next round would find it already open and prove nothing.
        Seconds(2.6f);
        EXPECT_TRUE(N("ConPop")->active_self()) << "the blessing's dialogue opens";
        N("ConPop")->SetActive(false);
    }
    EXPECT_TRUE(GV::ALL_BISUK_CLEAR);
    // Shown again by another path, the third message grants nothing more.
    N("Bisuk_Messsage")->SetActive(true);
    // The sort is set directly because every blessing is already granted. Confirming must still
    // close the message, but no blessing timer may start, nor the "wow" one.
    Message(scene)->SetSort("bisuk_3");
    ui->bisuk_message_ok();
    EXPECT_FALSE(N("Bisuk_Messsage")->active_self());
    for (const char* t : {"bisuk_1", "bisuk_2", "bisuk_3", "wow"}) EXPECT_FALSE(eng::Timers().IsPending(ui, t)) << t;
}

TEST(PickBlessing, NothingWithoutABrokenTombstone) {
    // There is no fixture here, and the game variables are global, so the test clears what an
    // earlier one may have left in them.
    GV::ResetToDefaults();
    EXPECT_EQ(PickBlessing(), 0);
    EXPECT_FALSE(GV::ALL_BISUK_CLEAR);
}

TEST_F(WorldScene, SurfaceTombstoneGivesTheFirstPickaxeOnceAndLaterTheOilText) {
    // Without this flag the touch is ignored, as
    // SurfaceTombstoneIgnoresTouchesUntilTheStoryAllowsThem checks.
    GV::BISUK_TOUCH_IMPASS = true;
    ui->bisuk_touch();
    EXPECT_TRUE(N("Bisuk_Messsage")->active_self());
    EXPECT_TRUE(GV::BISUK_FRONT_TOUCH);
    // The expected depth is formatted from the economy table, so the check still holds when the
    // water depth is retuned.
    EXPECT_NE(N("message_txt")->text.find(GV::Get_km(Economy().water_depth)), std::string::npos);
    ui->bisuk_message_ok();
    EXPECT_EQ(GV::kok_index, 1);
    EXPECT_EQ(GV::cur_kok_index, 1);
    EXPECT_TRUE(GV::FIRST_BISUK_READ);

    // Index 5 stands for a player who has moved on. A second gift would put it back to 1, which
    // the last check would notice. END switches the quoted depth from water to oil.
    GV::kok_index = GV::cur_kok_index = 5;
    GV::END = true;
    // Gives the first confirmation time to play out, then clears its dialogue and POP_UP so that
    // the second touch starts with nothing open.
    Seconds(1.2f);
    N("ConPop")->SetActive(false);
    GV::POP_UP = false;
    ui->bisuk_touch();
    EXPECT_FALSE(GV::BISUK_FRONT_TOUCH);
    EXPECT_NE(N("message_txt")->text.find(GV::Get_km(Economy().oil_depth)), std::string::npos);
    ui->bisuk_message_ok();
    EXPECT_EQ(GV::kok_index, 5) << "the pickaxe is given only once";
}

TEST_F(WorldScene, InvestorAsksForTheTombstoneOnlyUntilItIsTouched) {
    GV::TUZAZA_TOUCH_IMPASS = GV::BISUK_TOUCH_IMPASS = true;
    ui->tuzaza_touch();
    EXPECT_TRUE(N("ConPop")->active_self());
    N("ConPop")->SetActive(false);
    ui->bisuk_touch();
    // The message is closed, not confirmed: the touch alone is enough to silence the investor's
    // request.
    ui->bisuk_message_close();
    ui->tuzaza_touch();
    EXPECT_FALSE(N("ConPop")->active_self());
}

TEST_F(WorldScene, SurfaceTombstoneIgnoresTouchesUntilTheStoryAllowsThem) {
    ui->bisuk_touch();
    EXPECT_FALSE(N("Bisuk_Messsage")->active_self());
}

// confirm tells which single button shows: enter_b when true, close when false. contains is a
// fragment of the message, so the rest of the wording may change freely.
struct SortCase {
    const char* sort;
    bool confirm;
    const char* contains;
};

TEST_F(WorldScene, WarningsOfferOnlyCloseAndQuoteTheirLimits) {
    const std::vector<SortCase> cases = {{"bisuk_1", true, "첫번째 축복"},     {"egg_alert_1", false, "50개"},
                                         {"egg_alert_2", false, "150개"},      {"egg_alert_3_1", false, "고대드릴조각을 최소한 3개"},
                                         {"egg_alert_6", false, "최소한 7개"}, {"skill_alert", false, "200개"}};
    for (const SortCase& c : cases) {
        front->show_bisuk_message_alert(c.sort);
        EXPECT_EQ(N("enter_b")->active_self(), c.confirm) << c.sort;
        EXPECT_EQ(N("close")->active_self(), !c.confirm) << c.sort;
        EXPECT_NE(N("message_txt")->text.find(c.contains), std::string::npos) << c.sort;
    }
    // This is the text left by the last case. A sort without a message, such as "bisuk_4", must
    // leave it standing rather than blank it.
    const std::string before = N("message_txt")->text;
    Message(scene)->SetSort("bisuk_4");
    EXPECT_EQ(N("message_txt")->text, before);
}

TEST_F(WorldScene, RocketRefusesAwayFromTheSurfaceOrWhileAutomatic) {
    // The two refusals are tried one at a time: first automatic mode alone, then, with that off, a
    // depth of 3 m alone. Either must be enough to keep the door shut.
    GV::AUTO = true;
    ui->in_rocket();
    EXPECT_FALSE(N("SCREEN_MOVE")->active_self());
    GV::AUTO = false;
    GV::cur_meter = BigInt(3);
    ui->in_rocket();
    EXPECT_FALSE(N("SCREEN_MOVE")->active_self());
    EXPECT_EQ(GV::WHICH, 0);
}

TEST_F(WorldScene, DoorTakesTheCameraIntoTheRocketAndBackOut) {
    ui->in_rocket();
    EXPECT_TRUE(N("SCREEN_MOVE")->active_self());
    EXPECT_EQ(GV::WHICH, 1);
    // POP_UP is cleared by hand so that it cannot be what turns the next two calls away; the
    // running transition has to do so itself. WHICH already changed when the door was pressed, not
    // when the camera arrives.
    GV::POP_UP = false;
    ui->in_rocket();  // pressed again while the door moves
    ui->out_ground();
    EXPECT_EQ(GV::WHICH, 1) << "one transition at a time";
    Seconds(2.5f);
    EXPECT_FALSE(N("SCREEN_MOVE")->active_self());
    EXPECT_FLOAT_EQ(scene->camera.pos.x, kRocketCamera.x);
    EXPECT_FLOAT_EQ(scene->camera.pos.y, 514.0f);

    ui->out_ground();
    EXPECT_EQ(GV::WHICH, 0);
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(scene->camera.pos.x, 0.0f);
    EXPECT_FLOAT_EQ(scene->camera.pos.y, 300.0f);
    EXPECT_FALSE(GV::POP_UP);
}

TEST_F(WorldScene, WaterStopsTheMinerOnceAndTheEndingLeadsOnToOil) {
    const EconomyScope depths([](EconomyTable& t) {
        t.water_depth = BigInt(1000);
        t.oil_depth = BigInt(2000);
    });
    // A blow digs at least 1 m, so the next one reaches the shortened water depth of 1000 m.
    GV::cur_meter = BigInt(999);
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::DOLPA_INDEX = 10;
    ui->NextMeter();
    EXPECT_TRUE(GV::KIM_STOP && GV::POP_UP);
    Seconds(2.1f);
    EXPECT_TRUE(N("ConPop")->active_self());
    // Digging again is what sets END, and it also returns the miner to 0 m and releases POP_UP.
    ui->ReDig();
    EXPECT_TRUE(GV::END);
    EXPECT_EQ(GV::cur_meter, BigInt(0));
    EXPECT_FALSE(GV::POP_UP);
    // 1500 m lies past the water at 1000 m and short of the oil at 2000 m, so neither depth has a
    // reason to stop him now.
    GV::cur_meter = BigInt(1500);
    N("ConPop")->SetActive(false);
    ui->NextMeter();
    // The same wait that was long enough for the dialogue to open the first time, so its absence
    // means something.
    Seconds(2.1f);
    EXPECT_FALSE(N("ConPop")->active_self()) << "the water depth no longer stops him";
}
