// What a star gives: the ancient chance at its edges, the shares of each
// outcome over many seeded draws, and every fallback when the drawn item is
// already complete.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>

#include "core/game_var.h"
#include "draws/star_draw.h"
#include "engine/random.h"

namespace {

using GV = GameVar;
using Kind = StarPrize::Kind;

// Prizes go straight into global state, so each test starts from defaults and puts them back. The
// fixed seed makes the share tests give the same counts in every run. The helpers set up and
// measure what is owned.
class StarDraw : public ::testing::Test {
protected:
    void SetUp() override {
        GV::ResetToDefaults();
        eng::Random::Seed(20261224);
    }
    void TearDown() override { GV::ResetToDefaults(); }
    // Sums the stock of treasures 1 to 6. A treasure can be owned several times, so one more prize
    // raises the sum by exactly 1, whichever was drawn.
    static int Treasures() {
        int n = 0;
        for (int k = 1; k <= 6; ++k) n += GV::BOMUL[size_t(k)];
        return n;
    }
    // Pieces are numbered 1 to 13; slot 0 stays false because no piece has that number.
    static void OwnAllCostumes() {
        for (int i = 1; i <= 13; ++i) GV::COSTUME[size_t(i)] = true;
    }
    // Sets the first n of the four separate piece flags, with n from 0 to 4. The pieces after them
    // have no flags and are counted by drill_index.
    static void OwnFirstPieces(int n) {
        bool* p[4] = {&GV::DRILL_1_1, &GV::DRILL_1_2, &GV::DRILL_1_3, &GV::DRILL_1_4};
        for (int k = 0; k < n; ++k) *p[k] = true;
    }
};

// The rate reached from 10 in 0.1 steps up to 40, as the upgrade popup adds it.
float TopRate() {
    // The loop tests before it adds, so a rate at or just under 40 gets one more step and the
    // result is about 40.1. Repeated float addition is kept on purpose: the value carries the same
    // rounding as one built up step by step.
    float r = 10.0f;
    while (r <= 40.0f) r += 0.1f;
    return r;
}

// The roll counts in tenths of a per cent, so it is ancient when it is at most the rate times ten.
// At 10.0, roll 100 is in and 101 is out; at rate 0 even the lowest roll, 1, fails.
TEST_F(StarDraw, AncientChanceComparesTheRateTimesTenWithTheRoll) {
    struct Case {
        float rate;
        int roll;
        bool ancient;
    };
    const float top = TopRate();
    ASSERT_NEAR(top, 40.1f, 0.01f);
    for (const Case& c : std::vector<Case>{{10.0f, 1, true}, {10.0f, 100, true}, {10.0f, 101, false},
                                           {top, 400, true}, {top, 401, false}, {0.0f, 1, false},
                                           {100.0f, 1000, true}}) {
        GV::ancient_rate = c.rate;
        EXPECT_EQ(IsAncientRoll(c.roll), c.ancient) << "rate " << c.rate << ", roll " << c.roll;
    }
}

// The split happens in two stages: the rate decides between ancient and normal, then each side is
// divided on its own. The normal shares of 0.5, 0.3 and 0.2 are therefore measured against normal
// draws, and the thirds against ancient ones.
TEST_F(StarDraw, OutcomeSharesOverManyDraws) {
    struct Case {
        float rate;
        double ancient;  // share of ancient items
    };
    constexpr int kDraws = 30000;
    for (const Case& c : std::vector<Case>{{10.0f, 0.10}, {TopRate(), 0.40}}) {
        GV::ResetToDefaults();
        // Set after the reset, which would otherwise put the rate back to its default.
        GV::ancient_rate = c.rate;
        std::map<Kind, int> seen;
        int ancient = 0;
        for (int i = 0; i < kDraws; ++i) {
            // Nothing owned before each star, so every kind can come out as itself.
            GV::COSTUME = {};
            // Together with the costumes cleared above, this keeps each kind incomplete. A
            // fallback would turn one kind into another and bend the thirds.
            GV::DRILL_1_1 = GV::DRILL_1_2 = GV::DRILL_1_3 = GV::DRILL_1_4 = false;
            GV::drill_index = 0;
            const StarPrize p = DrawStarPrize();
            ASSERT_GE(p.roll, 1);
            ASSERT_LE(p.roll, 1000);
            EXPECT_EQ(p.ancient(), IsAncientRoll(p.roll));
            ancient += p.ancient();
            ++seen[p.kind];
        }
        SCOPED_TRACE(testing::Message() << "rate " << c.rate);
        EXPECT_NEAR(double(ancient) / kDraws, c.ancient, 0.012);
        const double normal = kDraws - ancient;
        EXPECT_NEAR(seen[Kind::Coin] / normal, 0.5, 0.02);
        EXPECT_NEAR(seen[Kind::Ruby] / normal, 0.3, 0.02);
        EXPECT_NEAR(seen[Kind::RedBall] / normal, 0.2, 0.02);
        // The tolerance is wider because there are fewer samples: at the 10 % rate about 3000 of
        // the 30000 draws are ancient, some 1000 of each kind.
        for (Kind k : {Kind::Equipment, Kind::Drill, Kind::Treasure})
            EXPECT_NEAR(seen[k] / double(ancient), 1.0 / 3, 0.035) << int(k);
    }
}

// With no costume owned, each of the 13 pieces should come about 1000 times in 13000 draws, and
// each of the 6 treasures about 2167 times.
TEST_F(StarDraw, TreasuresAndPiecesAreDrawnEvenly) {
    constexpr int kDraws = 13000;
    std::array<int, 14> costume{};
    std::array<int, 7> treasure{};
    for (int i = 0; i < kDraws; ++i) {
        GV::COSTUME = {};
        ++costume[size_t(GiveCostume().index)];
        ++treasure[size_t(GiveBomul().index)];
    }
    for (int i = 1; i <= 13; ++i) EXPECT_NEAR(costume[size_t(i)] / double(kDraws), 1.0 / 13, 0.012) << i;
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(treasure[size_t(k)] / double(kDraws), 1.0 / 6, 0.015) << k;
    // Numbering starts at 1, so a count in slot 0 would mean a draw returned an index that names
    // nothing.
    EXPECT_EQ(costume[0] + treasure[0], 0);
}

// Of the ten values, 1 to 3 give rubies, 4 to 8 coins and 9 to 10 a red ball, which matches the
// shares 0.3, 0.5 and 0.2. The rows take both ends of each range. Each prize must credit its own
// currency and leave the other two as they were.
TEST_F(StarDraw, NormalPrizesCreditWhatTheyName) {
    GV::TOTAL_EARN_KIM = BigInt(123456789);
    struct Case {
        int n;
        Kind kind;
        // Null for coins, because that text depends on the amount and is built in the loop.
        const char* name;
    };
    const std::vector<Case> cases = {
        {1, Kind::Ruby, "<일반아이템>\n루비 X8"},     {3, Kind::Ruby, "<일반아이템>\n루비 X8"},
        {4, Kind::Coin, nullptr},                      {8, Kind::Coin, nullptr},
        {9, Kind::RedBall, "<일반아이템>\n레드볼 X1"}, {10, Kind::RedBall, "<일반아이템>\n레드볼 X1"}};
    for (const Case& c : cases) {
        const BigInt coin = GV::COIN, gold = GV::GOLD;
        const int balls = GV::RED_BALL;
        const StarPrize p = GiveNormal(c.n);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_TRUE(p.title.empty());
        // The coin prize is ten times the current earning: 123456789 * 10 = 1234567890.
        const BigInt coins = GV::TOTAL_EARN_KIM * 10;
        EXPECT_EQ(GV::COIN, c.kind == Kind::Coin ? coin + coins : coin);
        EXPECT_EQ(GV::GOLD, c.kind == Kind::Ruby ? gold + BigInt(8) : gold);
        EXPECT_EQ(GV::RED_BALL, c.kind == Kind::RedBall ? balls + 1 : balls);
        EXPECT_EQ(p.name, c.name ? std::string(c.name) : "<일반아이템>\n코인 " + GV::GetGoldText(coins));
    }
}

// Each row: what is owned, the ancient kind drawn, and what the star gives.
TEST_F(StarDraw, AncientItemsFallBackWhenTheirKindIsComplete) {
    struct Case {
        const char* what;
        std::function<void()> owned;
        // Kind that was drawn: 1 for equipment, 2 for the drill, 3 for a treasure. The kind given
        // can differ when the drawn one is complete.
        int sort;
        Kind kind;
        int index;  // 0: any of its kind
        const char* name;
        // Value expected after the prize, not before it.
        int drill_index;
        bool drill_avail;
    };
    // Leaves one gap, so a random equipment draw has a single possible result and its name can be
    // checked.
    auto all_but_7 = [] {
        OwnAllCostumes();
        GV::COSTUME[7] = false;
    };
    // Drill pieces 1 to 4 come from the flags, and the fourth sets drill_index to 1 and makes the
    // drill available. From then on the next piece is drill_index + 4: 1 gives piece 5 and 15
    // gives piece 19. At 16 the drill is complete and the star turns to equipment, and from there
    // to a treasure. Four flags with index 0 are treated as index 1.
    const std::vector<Case> cases = {
        {"equipment, one piece missing", all_but_7, 1, Kind::Equipment, 7, "무지개마스크", 0, false},
        {"equipment, all owned", [] { OwnAllCostumes(); }, 1, Kind::Treasure, 0, nullptr, 0, false},
        {"first drill piece", [] {}, 2, Kind::Drill, 1, "1번째 드릴조각", 0, false},
        {"fourth piece starts the drill", [] { OwnFirstPieces(3); }, 2, Kind::Drill, 4, "4번째 드릴조각", 1, true},
        {"piece after the fourth", [] { OwnFirstPieces(4); GV::drill_index = 1; GV::DRILL_AVAIL = true; }, 2,
         Kind::Drill, 5, "5번째 드릴조각", 2, true},
        {"last piece", [] { OwnFirstPieces(4); GV::drill_index = 15; GV::DRILL_AVAIL = true; }, 2, Kind::Drill, 19,
         "19번째 드릴조각", 16, true},
        {"four pieces stored without their index", [] { OwnFirstPieces(4); }, 2, Kind::Drill, 5, "5번째 드릴조각",
         2, true},
        {"drill complete gives equipment", [] { OwnFirstPieces(4); GV::drill_index = 16; GV::DRILL_AVAIL = true; },
         2, Kind::Equipment, 0, nullptr, 16, true},
        {"drill and equipment complete give a treasure",
         [] { OwnFirstPieces(4); GV::drill_index = 16; GV::DRILL_AVAIL = true; OwnAllCostumes(); }, 2,
         Kind::Treasure, 0, nullptr, 16, true},
        {"drill complete, one piece of equipment missing",
         [=] { OwnFirstPieces(4); GV::drill_index = 16; GV::DRILL_AVAIL = true; all_but_7(); }, 2, Kind::Equipment,
         7, "무지개마스크", 16, true},
        {"treasure", [] {}, 3, Kind::Treasure, 0, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        GV::ResetToDefaults();
        // Runs after the reset and before the snapshots below, so they hold exactly the state the
        // star is drawn against.
        c.owned();
        const int treasures = Treasures();
        // A copy of the ownership before the draw. It is needed to tell a new piece from one
        // already owned, as the draw sets the flag itself.
        const auto costumes = GV::COSTUME;
        const StarPrize p = GiveAncient(c.sort);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_TRUE(p.ancient());
        if (c.index) { EXPECT_EQ(p.index, c.index); }
        if (c.name) { EXPECT_EQ(p.name, c.name); }
        EXPECT_EQ(GV::drill_index, c.drill_index);
        EXPECT_EQ(GV::DRILL_AVAIL, c.drill_avail);
        switch (c.kind) {
            case Kind::Treasure:
                EXPECT_EQ(p.title, "<고대보물>");
                // Exactly one treasure more, while the other branches demand an unchanged sum, so
                // a fallback cannot hand out two prizes.
                EXPECT_EQ(Treasures(), treasures + 1);
                EXPECT_GE(GV::BOMUL[size_t(p.index)], 1);
                break;
            case Kind::Equipment:
                EXPECT_EQ(p.title, "<고대장비>");
                EXPECT_FALSE(costumes[size_t(p.index)]) << "a piece already owned came again";
                EXPECT_TRUE(GV::COSTUME[size_t(p.index)]);
                EXPECT_EQ(Treasures(), treasures);
                break;
            default:
                EXPECT_EQ(p.title, "<고대드릴>");
                EXPECT_EQ(Treasures(), treasures);
                break;
        }
    }
}

// A draw skips owned pieces, so thirteen draws collect all thirteen without a repeat. The
// fourteenth finds nothing left and becomes a treasure.
TEST_F(StarDraw, ThirteenEquipmentDrawsOwnEveryPieceOnce) {
    std::set<int> got;
    for (int i = 0; i < 13; ++i) {
        const StarPrize p = GiveCostume();
        ASSERT_EQ(p.kind, Kind::Equipment);
        // insert reports false in second when the number is already in the set, which is how a
        // repeat is caught on the draw that made it.
        EXPECT_TRUE(got.insert(p.index).second) << "piece " << p.index << " twice";
    }
    EXPECT_EQ(got.size(), 13u);
    EXPECT_EQ(GiveCostume().kind, Kind::Treasure);
}

// The text rounds to one decimal, so the small error TopRate has gathered by repeated addition
// does not show: it reads 40.1%.
TEST_F(StarDraw, RateTextShowsOneDecimal) {
    struct Case {
        float rate;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{10.0f, "고대아이템 확률: 10.0%"}, {TopRate(), "고대아이템 확률: 40.1%"},
                                           {12.3f, "고대아이템 확률: 12.3%"}}) {
        GV::ancient_rate = c.rate;
        EXPECT_EQ(AncientRateText(), c.text);
    }
}

}  // namespace
