// What a box costs, how often one comes out and how often it holds a star,
// and what the appearance roll takes from the player over many breaks.
#include <gtest/gtest.h>

#include "app/register_all.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "draws/arti_box.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "tests/engine/fresh_engine.h"

namespace {

using GV = GameVar;

struct Switches {
    // The rows below fill these by position, so the order matters: the appearance switch, the
    // three star switches, then the blessing that lets boxes hold stars.
    bool yumul, s1, s2, s3, third_blessing;
};

// Writes all five switches, the false ones too, so nothing set by one row reaches the next.
void Apply(const Switches& s) {
    GV::YUMUL_RATE = s.yumul;
    GV::STAR_RATE_1 = s.s1;
    GV::STAR_RATE_2 = s.s2;
    GV::STAR_RATE_3 = s.s3;
    GV::BISUK_3_DESTROY = s.third_blessing;
}

// The switches and the money are global, so they are reset on both sides of each test: before it
// for a known start, and after it so that no other suite inherits them.
class BoxRules : public FreshEngine {
protected:
    void SetUp() override {
        FreshEngine::SetUp();
        GV::ResetToDefaults();
    }
    void TearDown() override {
        GV::ResetToDefaults();
        FreshEngine::TearDown();
    }
};

// The cost starts at 1 and each switch adds its own share: 2 for yumul, then 1, 2 and 10 for the
// three star switches, 16 together. The star chance is no such sum: it is 4, 8, 12 or 50 only when
// the star switches are set in order without a gap.
TEST_F(BoxRules, CostAppearanceAndStarChanceFollowTheSwitches) {
    struct Case {
        Switches sw;
        int cost, appear, star;
    };
    const Case cases[] = {
        {{false, false, false, false, true}, 1, 4, 4},
        {{true, false, false, false, true}, 3, 10, 4},
        {{false, true, false, false, true}, 2, 4, 8},
        {{false, true, true, false, true}, 4, 4, 12},
        {{true, true, true, true, true}, 16, 10, 50},
        // the store never makes these: no star at all
        {{false, false, true, false, true}, 3, 4, 0},
        {{false, true, false, true, true}, 12, 4, 0},
        {{false, false, false, true, true}, 11, 4, 0},
        // before the third blessing no box holds a star, whatever the switches
        {{false, false, false, false, false}, 1, 4, 0},
        {{true, true, true, true, false}, 16, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yumul " << c.sw.yumul << " stars " << c.sw.s1 << c.sw.s2 << c.sw.s3
                                        << " third " << c.sw.third_blessing);
        Apply(c.sw);
        EXPECT_EQ(Artifact::BoxCost(), c.cost);
        EXPECT_EQ(Artifact::AppearRate(), c.appear);
        EXPECT_EQ(Artifact::StarChance(), c.star);
    }
}

// A bare scene with just the box template and the break point.
struct RollScene {
    // Declared before the pointer into it. Its box template names no behaviours, so the roll can
    // be counted without a GameManager.
    eng::Scene scene{"boxes"};
    eng::Node* at = nullptr;
    RollScene() {
        eng::Layout::FromText(R"({
          "templates": {"Artifact_pref": {"tag": "arti"}},
          "nodes": [{"name": "crush_t", "pos": [80, 68], "space": "world"}]})")
            ->BuildInto(scene);
        at = scene.Find("crush_t");
    }
    std::vector<eng::Node*> Boxes() { return scene.FindAllWithTag("arti"); }
};

// A roll that fails must cost nothing, and a roll the player cannot pay for must produce nothing.
// Boxes in the scene, YUMUL_OPEN_NUM and the gold spent are therefore checked against the same
// count.
TEST_F(BoxRules, TheRollChargesOnlyForBoxesThatComeOut) {
    struct Case {
        const char* name;
        bool show_on, second_blessing, yumul;
        int gold;
        // Limits around the expected number: 4 % of 4000 is 160 and 10 % is 400. With gold for one
        // box the count is exact, because the first box takes all 3 and every later roll falls
        // short.
        int boxes_min, boxes_max;  // out of 4000 breaks
    };
    const Case cases[] = {
        {"switch off", false, true, true, 100000, 0, 0},
        {"before the second blessing", true, false, true, 100000, 0, 0},
        {"one ruby short", true, true, true, 2, 0, 0},
        {"normal rate 4 %", true, true, false, 100000, 110, 210},
        {"raised rate 10 %", true, true, true, 100000, 340, 460},
        {"exactly one box's cost", true, true, true, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GV::ResetToDefaults();
        GV::ARTIFACT_SHOW_ON = c.show_on;
        GV::BISUK_2_DESTROY = c.second_blessing;
        GV::YUMUL_RATE = c.yumul;
        GV::GOLD = BigInt(c.gold);
        // A fixed seed for each row, so its count is the same in every run and does not depend on
        // the rows before it.
        eng::Random::Seed(11);
        RollScene rs;
        int ord = 1, made = 0;
        for (int i = 0; i < 4000; ++i)
            if (Artifact::AppearanceRoll(rs.scene, rs.at, ord, nullptr)) ++made;
        const int cost = Artifact::BoxCost();
        EXPECT_GE(made, c.boxes_min);
        EXPECT_LE(made, c.boxes_max);
        EXPECT_EQ(int(rs.Boxes().size()), made);
        EXPECT_EQ(GV::YUMUL_OPEN_NUM, made) << "every box that came out was paid for";
        EXPECT_EQ(GV::GOLD, BigInt(c.gold - made * cost));
        // Each box flips ord between 1 and 2, so an even number of boxes brings it back to 1. A
        // roll without a box must leave it alone.
        EXPECT_EQ(ord, made % 2 == 0 ? 1 : 2);
    }
}

// Throw reads the side from ord and flips it for the next box; a negative x velocity means left.
// The start stays at the break point's x of 80, so the side comes from the velocity alone.
TEST_F(BoxRules, BoxesAreThrownToAlternateSidesTheFirstToTheLeft) {
    RollScene rs;
    int ord = 1;
    std::vector<float> sideways;
    for (int i = 0; i < 4; ++i) {
        eng::Node* box = Artifact::Throw(rs.scene, rs.at, ord);
        ASSERT_NE(box, nullptr);
        const auto* body = box->Get<eng::Body>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->velocity.y, 0) << "thrown up";
        EXPECT_FLOAT_EQ(box->pos.x, 80);
        sideways.push_back(body->velocity.x);
    }
    EXPECT_LT(sideways[0], 0);
    EXPECT_GT(sideways[1], 0);
    EXPECT_LT(sideways[2], 0);
    EXPECT_GT(sideways[3], 0);
}

// A box adds itself to KimUp when it starts, and raising the event must cope with boxes destroyed
// since then. Two of the three are removed, so one listener more than before remains.
TEST_F(BoxRules, BoxesThatAreGoneLeaveTheSurfaceEvent) {
    // Has to come before the layout is built, since its template and nodes name behaviours.
    RegisterAllBehaviours();
    eng::Scene scene("boxes");
    eng::Layout::FromText(R"({
      "templates": {"Artifact_pref": {"tag": "arti", "behaviours": ["Artifact"]}},
      "nodes": [{"name": "gm", "tag": "gamemanager", "behaviours": ["GameManager"]},
                {"name": "crush_t", "pos": [80, 68], "space": "world"}]})")
        ->BuildInto(scene);
    scene.Start();
    auto* gm = scene.FindWithTag("gamemanager")->Get<GameManager>();
    ASSERT_NE(gm, nullptr);
    // Listeners present before any box is thrown are not part of the question, so the checks count
    // from here.
    const size_t before = gm->KimUp.size();
    int ord = 1;
    std::vector<eng::Node*> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(Artifact::Throw(scene, scene.Find("crush_t"), ord));
    // Thrown boxes are new nodes whose start is still pending; until this call they have not
    // joined the event.
    scene.StartPending();
    ASSERT_EQ(gm->KimUp.size(), before + 3);
    boxes[0]->Destroy();
    boxes[1]->Destroy();
    // Destroy only marks a node; the flush removes it. The event is raised afterwards, when the
    // two boxes are really gone.
    scene.FlushDestroyed();
    // The size is read after this call, so the test does not ask the list to shrink at the moment
    // a box is destroyed.
    gm->KimUp.Raise();
    EXPECT_EQ(gm->KimUp.size(), before + 1) << "only the box still in the scene listens";
}

}  // namespace
