// The front scene: its own scroll and the hand-over, cracks, debris, the
// tombstone, the ball boosts and the reset at the surface.
#include <set>
#include <string>
#include <vector>

#include "engine/body.h"
#include "engine/random.h"
#include "tests/world/world_fixture.h"
#include "world/bisuk_message.h"
#include "world/ground.h"
#include "world/rock.h"

using namespace world_test;
using GV = GameVar;

namespace {

struct CrackCase {
    float deep;
    const char* sprite;
};

// The mapping is not a plain count: 0 gives ground_gum_4, 1 already gives gum_big_6 and 2 the name
// without a number. From 3 to 8 the number is the class minus 2, so 7 gives gum_big_5, and 10
// still gives gum_big_6.
TEST(FrontManagerNames, BigCrackFollowsTheBreakClass) {
    const std::vector<CrackCase> cases = {{0, "ground_gum_4"}, {1, "gum_big_6"}, {2, "gum_big"},   {3, "gum_big_1"},
                                          {4, "gum_big_2"},    {5, "gum_big_3"}, {6, "gum_big_4"}, {7, "gum_big_5"},
                                          {8, "gum_big_6"},    {10, "gum_big_6"}};
    for (const CrackCase& c : cases) EXPECT_EQ(FrontManager::GumBigSprite(c.deep), c.sprite) << c.deep;
}

TEST(FrontManagerNames, TombstoneCrackFollowsTheBlows) {
    // The rows sit on the borders between cracks: 3 is still the first and 4 the second, 11 the
    // third and 12 the fourth. A negative count falls to the last crack, the same as 16 and 19.
    const std::vector<std::pair<int, const char*>> cases = {{0, "bisuk_m_1"},  {3, "bisuk_m_1"},  {4, "bisuk_m_2"},
                                                            {11, "bisuk_m_3"}, {12, "bisuk_m_4"}, {16, "bisuk_m_5"},
                                                            {19, "bisuk_m_5"}, {-1, "bisuk_m_5"}};
    for (auto [e, s] : cases) EXPECT_EQ(FrontManager::BisukSprite(e), s) << e;
}

TEST(FrontManagerNames, PickaxeNamesCoverOneToFortySeven) {
    EXPECT_EQ(FrontManager::GetKokName(1), "낫");
    EXPECT_EQ(FrontManager::GetKokName(20), "긴창 도끼");
    EXPECT_EQ(FrontManager::GetKokName(34), "점멸자 1");
    EXPECT_EQ(FrontManager::GetKokName(47), "슈퍼 세이턴");
    // The numbering starts at 1, so 0 and 48 are the nearest values outside it. Both must give an
    // empty name and not a neighbour's.
    EXPECT_EQ(FrontManager::GetKokName(0), "");
    EXPECT_EQ(FrontManager::GetKokName(48), "");
}

}  // namespace

// What TouchGather.BreakGround does with a broken block.
class Blows : public WorldScene {
protected:
    // GROUND_MOVE picks which part scrolls before anything moves, so a blow that raises the flag
    // itself still counts as a front step. GUL_MOVE is read afterwards, so walls released by this
    // blow move with it.
    void Blow() {
        if (GV::GROUND_MOVE)
            gm->Step_Start();
        else
            front->step_higher();
        if (GV::GUL_MOVE) gm->Step_StartGul();
        Frames(6);  // long enough for one step's glide
    }
};

TEST_F(Blows, FrontSceneTakesSeventeenBlowsAndTheWallsStartOnTheFourth) {
    int walls_from = 0, ground_from = 0;
    const float gul_rest = N("gul")->pos.y;
    for (int blow = 1; blow <= 25; ++blow) {
        // Kept from before the blow, so that ground_from names the blow that raised the flag. The
        // strip itself first scrolls one blow later.
        const bool ground_before = GV::GROUND_MOVE;
        Blow();
        if (!walls_from && N("gul")->pos.y > gul_rest) walls_from = blow;
        if (!ground_before && GV::GROUND_MOVE) ground_from = blow;
    }
    EXPECT_EQ(walls_from, 4);
    EXPECT_EQ(ground_from, 17);
    // The front moves 100 a blow and stops after 17 of them. The other 8 of the 25 go to the
    // ground strip, hence the 8 * 100 below.
    EXPECT_FLOAT_EQ(N("FrontManager")->pos.y, 763 + 1700);
    // From the 18th blow the ground strip scrolls and breaks the blocks.
    EXPECT_NEAR(N("ground")->pos.y, 1004.822f + 8 * 100, 0.01f);
    // The depth grows by 1 with each blow, whether the front or the ground took it, so the
    // hand-over neither skips nor repeats a metre.
    EXPECT_EQ(GV::cur_meter, BigInt(25));
}

TEST_F(Blows, GroundWrapsAndLetsTheDecorationsWaitAgain) {
    GV::GROUND_MOVE = true;
    N("ground")->pos.y = 7104.822f;
    N("ground")->Get<Ground>()->Init();
    auto* u = N("ulluk_1_1")->Get<Ulluck>();
    Frames(1);
    // The decoration must be marked before the wrap. Otherwise the check that the wrap clears the
    // mark would pass without proving anything.
    EXPECT_TRUE(u->marked);
    Blow();
    // A step of 100 without the wrap would have ended at 7204.822.
    EXPECT_FLOAT_EQ(N("ground")->pos.y, 2311.0f);
    EXPECT_FALSE(u->marked);
    EXPECT_EQ(N("ulluk_1_1")->order, Ulluck::kOrderWaiting);
}

TEST_F(Blows, TombstoneRisesWithTheGroundAndMeetsTheMiner) {
    GV::GROUND_MOVE = true;
    front->Show_Bisuk();
    Frames(1);
    EXPECT_FLOAT_EQ(N("Bisuk")->pos.y, StoneObj::kStartHeight);
    // Blow 18 is the last without a meeting and blow 19 brings it, at exactly kMeetHeight. A
    // change to the step or to either height moves this count.
    for (int i = 0; i < 18; ++i) Blow();
    EXPECT_FALSE(GV::STONE_MEET);
    Blow();
    EXPECT_TRUE(GV::STONE_MEET);
    EXPECT_FLOAT_EQ(N("Bisuk")->pos.y, StoneObj::kMeetHeight);
}

TEST_F(WorldScene, CracksGoOnTheSpriteOfTheShaftWidth) {
    front->Gum_big(1);
    EXPECT_EQ(N("gum_sprite")->sprite, "fx/gum_big_6");
    front->Check_Gum(3);
    EXPECT_EQ(N("gum_sprite")->sprite, "fx/ground_gum_3");
    GV::kok_index = 33;
    // The new pickaxe index has no effect on the cracks by itself here: Gul_Change turns it into
    // GUL_SORT 2, and the next crack then lands on gum_wide_sprite instead of gum_sprite.
    front->Gul_Change();
    EXPECT_EQ(GV::GUL_SORT, 2);
    front->Check_Gum(2);
    EXPECT_EQ(N("gum_wide_sprite")->sprite, "fx/ground_gum_2");
    EXPECT_EQ(N("gul_1_sprite")->sprite, "world/grrrr_total_wide_muni");
    EXPECT_FALSE(N("line_1")->active_self());
    EXPECT_FLOAT_EQ(N("hit_ani")->pos.x, 97.9023f);
    EXPECT_FLOAT_EQ(N("Bisuk")->pos.x, 352.66f);
}

struct WidthCase {
    bool drill;
    int drill_index;
    int kok;
    int sort;
};

TEST_F(WorldScene, ShaftWidthFollowsTheDrillOrThePickaxe) {
    // Wide pickaxes are not one range: 20 is wide, 21 and 32 are narrow, and 33 is wide again. In
    // drill mode the drill index decides, so drill 13 gives 2 even with pickaxe 0.
    const std::vector<WidthCase> cases = {{false, 0, 19, 1}, {false, 0, 20, 2}, {false, 0, 21, 1}, {false, 0, 32, 1},
                                          {false, 0, 33, 2}, {true, 12, 40, 1}, {true, 13, 0, 2}};
    for (const WidthCase& c : cases) {
        GV::DRILL_MODE = c.drill;
        GV::drill_index = c.drill_index;
        GV::kok_index = c.kok;
        front->Gul_Change();
        EXPECT_EQ(GV::GUL_SORT, c.sort) << c.drill << " " << c.drill_index << " " << c.kok;
    }
}

TEST_F(WorldScene, BurstsFlyAsFallingBodiesAndAreGoneWithinASecondAndAHalf) {
    // Destroyed nodes can still be among the children, so they are left out of the count.
    auto count = [&] {
        int n = 0;
        for (auto& c : scene->world().children())
            if (!c->destroyed() && c->Get<eng::Body>()) ++n;
        return n;
    };
    front->_deep = 6;  // three bursts
    front->CrushDummy();
    // Three bursts of seven chips each.
    EXPECT_EQ(count(), 21);
    const eng::Vec3 start = N("crush_t")->WorldPos();
    Seconds(0.25f);
    float highest = -1e9f;
    for (auto& c : scene->world().children())
        if (c->Get<eng::Body>()) highest = std::max(highest, c->pos.y);
    EXPECT_GT(highest, start.y + 50) << "the strongest pushes throw fragments up";
    EXPECT_LT(highest, start.y + 400) << "but not off the top of the screen";
    Seconds(1.5f);
    EXPECT_EQ(count(), 0);
}

// The chips of a burst whose life ended wait on the scene's shelf and are
// used again by the next burst, each set out as a new one would be: the
// same draws give the same chips. One that was changed meanwhile is freed.
TEST_F(WorldScene, LaterBurstsReuseTheChipsOfEarlierOnesAsNew) {
    struct Extra : eng::Behaviour {};
    // A copy of the values, since the nodes themselves are used again and would change under the
    // comparison. Floats are compared exactly, which holds because the same seed gives the same
    // draws. The number of behaviours shows whether something added to a chip was left on it.
    struct Chip {
        std::string sprite;
        float x, y, rotation, size, vx, vy, spin, mass, gravity_scale, life;
        int order;
        size_t behaviours;
        bool operator==(const Chip&) const = default;
    };
    auto chips = [&] {
        std::vector<Chip> out;
        for (auto& c : scene->world().children()) {
            auto* b = c->Get<eng::Body>();
            if (!b || c->destroyed()) continue;
            out.push_back({c->sprite, c->pos.x, c->pos.y, c->rotation, c->size.x, b->velocity.x, b->velocity.y,
                           b->angular_velocity, b->mass, b->gravity_scale, c->Get<Debris>()->life, c->order,
                           c->behaviours().size()});
        }
        return out;
    };
    // Addresses tell whether a later burst got the very same nodes, which equal values alone could
    // not show.
    auto nodes = [&] {
        std::set<eng::Node*> out;
        for (auto& c : scene->world().children())
            if (c->Get<eng::Body>() && !c->destroyed()) out.insert(c.get());
        return out;
    };
    GV::GROUND_LEVEL_2 = true;  // chips of the second layer
    // The seed is set again right before each burst, so draws made while the frames ran cannot
    // shift the next one.
    eng::Random::Seed(7);
    front->CrushDummy();
    const std::vector<Chip> fresh = chips();
    ASSERT_EQ(fresh.size(), 7u);
    const std::set<eng::Node*> first = nodes();
    Seconds(1.6f);
    EXPECT_TRUE(nodes().empty());

    eng::Random::Seed(7);
    front->CrushDummy();
    EXPECT_EQ(chips(), fresh);
    EXPECT_EQ(nodes(), first) << "the same nodes, back from the shelf";
    (*first.begin())->Add<Extra>();
    // The chip with the added behaviour has to live out its time like the others, since only then
    // is it decided whether it can be used again.
    Seconds(1.6f);

    eng::Random::Seed(7);
    front->CrushDummy();
    EXPECT_EQ(chips(), fresh) << "the changed chip is built anew";
    Seconds(0.25f);
    for (const Chip& c : chips()) EXPECT_NE(c.y, fresh[0].y) << "and they fly";
}

TEST_F(WorldScene, DestroyingATombstoneGrantsItsFlagAndShowsItsMessage) {
    // The sort chooses both the flag that is granted and the message, so 2 leads to
    // BISUK_2_DESTROY and "bisuk_2".
    GV::BISUK_SORT = 2;
    GV::stone_energy = 20;
    front->Show_Bisuk();
    front->Destroy_Bisuk();
    EXPECT_TRUE(GV::BISUK_2_DESTROY);
    EXPECT_FALSE(front->getisBisuk());
    EXPECT_EQ(N("bisuk_sprite")->sprite, "world/bisuk_m_1");
    // The three flags are up at once, while the message itself appears only later, so the player
    // is already held during the wait.
    EXPECT_TRUE(GV::KIM_STOP && GV::POP_UP && GV::READY_TIME);
    EXPECT_FALSE(N("Bisuk_Messsage")->active_self());
    Seconds(1.6f);
    EXPECT_TRUE(N("Bisuk_Messsage")->active_self());
    EXPECT_EQ(N("Bisuk_Messsage")->Get<bisuk_message>()->sort, "bisuk_2");
}

TEST_F(WorldScene, BlackBallWhileRedRunsDoesNothing) {
    front->RedBall_1();
    EXPECT_TRUE(GV::RED_TIME);
    EXPECT_EQ(GV::RED_BALL, 0);
    front->BlackBall();
    EXPECT_FALSE(GV::BLACK_TIME);
    // The refused ball is not spent, so it is still there for the second try below.
    EXPECT_EQ(GV::BLACK_BALL, 1);
    Seconds(12.5f);
    EXPECT_FALSE(GV::RED_TIME);
    EXPECT_EQ(front->red_time, 0);
    // The same call works once the red time is over, which shows that the red boost was what held
    // it back.
    front->BlackBall();
    EXPECT_TRUE(GV::BLACK_TIME);
}

TEST_F(WorldScene, NoBallsRefusesAndChangesNothing) {
    GV::RED_BALL = 0;
    front->RedBall_1();
    EXPECT_FALSE(GV::RED_TIME);
    // The count stays at 0 and does not go negative, and no end timer is left to fire for a boost
    // that never began.
    EXPECT_EQ(GV::RED_BALL, 0);
    EXPECT_FALSE(eng::Timers().IsPending(front, "redball_time"));
}

TEST_F(WorldScene, ResetAtTheSurfaceRestoresTheSceneAndRemovesUnopenedBoxes) {
    // Everything the reset must undo is first moved away from its surface value, so a field it
    // forgets shows up below.
    GV::GROUND_MOVE = GV::GUL_MOVE = GV::STONE_MEET = GV::BISUK_1_SHOW = true;
    GV::cur_meter = BigInt(321);
    GV::current_ox_somo = BigInt(9);
    N("ground")->pos.y = 5000;
    N("gul")->pos.y = 2000;
    front->Show_Bisuk();
    front->Check_Gum(3);
    front->SetTopPosition();
    Frames(1);
    EXPECT_TRUE(scene->FindAllWithTag("arti").empty());
    // Two different heights: the node stands at kResetHeight while its end height is already
    // kRestHeight.
    EXPECT_FLOAT_EQ(N("FrontManager")->pos.y, FrontManager::kResetHeight);
    EXPECT_FLOAT_EQ(front->pos_end_y, FrontManager::kRestHeight);
    EXPECT_FLOAT_EQ(N("ground")->pos.y, 1004.822f);
    // The stored end height must go back together with the node, or the two would disagree after
    // the reset.
    EXPECT_FLOAT_EQ(N("ground")->Get<Ground>()->pos_end_y, 1004.822f);
    EXPECT_FLOAT_EQ(N("gul")->pos.y, 1060.94f);
    EXPECT_FALSE(GV::GROUND_MOVE || GV::GUL_MOVE || GV::STONE_MEET || GV::BISUK_1_SHOW);
    EXPECT_FALSE(front->getisBisuk());
    EXPECT_EQ(GV::cur_meter, BigInt(0));
    EXPECT_EQ(N("gum_sprite")->sprite, "fx/none_ui");
    EXPECT_EQ(N("deep_ox_somo_txt")->text, "산소소모 1");
}

// The same names exist under two parents, so each is looked up by its path. WIFE_OUT puts the wife
// under FrontManager and hides her in the rocket; the son, whose flag is not set here, is the
// other way round.
TEST_F(WorldScene, FamilyStandsInsideUntilItJoins) {
    GV::WIFE_OUT = true;
    GV::BED = true;
    front->SetRocketIn();
    EXPECT_TRUE(N("FrontManager/WIFE")->active_self());
    EXPECT_FALSE(N("rocket_t/WIFE")->active_self());
    EXPECT_FALSE(N("FrontManager/SUN")->active_self());
    EXPECT_TRUE(N("rocket_t/SUN")->active_self());
    EXPECT_TRUE(N("rocket_t/bed")->active_self());
}
