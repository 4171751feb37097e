// The door's refusals, where the water and the oil stop a dive, a blow too
// strong for 64 bits, and the rocket rising into the sky.
#include <algorithm>
#include <functional>

#include "tests/economy_scope.h"
#include "shell/message_log.h"
#include "tests/world/world_fixture.h"
#include "world/rocket.h"
#include "world/ui_manager_depth.h"

using namespace world_test;
using GV = GameVar;

namespace {

// Compared letter for letter with what in_rocket says, so a change to the wording there must be
// made here too.
constexpr const char* kAuto = "자동중에는 들어갈수 없습니다";
constexpr const char* kAway = "로켓에 들어가려면, 밖으로 나와야 합니다";

struct EntryCase {
    const char* name;
    std::function<void()> prepare;
    const char* message;  // nullptr: refused without a word
};

TEST_F(WorldScene, TheRocketRefusesEveryEntryButOneAtTheSurfaceWithTheGateOpen) {
    // When two reasons apply, the automatic one is told: the row at 50 m expects kAuto and not
    // kAway.
    const std::vector<EntryCase> cases = {
        {"gate shut", [] { GV::POP_UP = true; }, nullptr},
        {"miner stopped", [] { GV::KIM_STOP = true; }, nullptr},
        {"automatic at 0 m", [] { GV::AUTO = true; }, kAuto},
        {"automatic and deep", [] { GV::AUTO = true; GV::cur_meter = BigInt(50); }, kAuto},
        {"1 m down", [] { GV::cur_meter = BigInt(1); }, kAway},
        {"at the oil", [] { GV::cur_meter = Economy().oil_depth; }, kAway},
    };
    for (const EntryCase& c : cases) {
        // Each row starts from a state that would be let in, so only its own prepare can cause the
        // refusal.
        GV::POP_UP = GV::KIM_STOP = GV::AUTO = false;
        GV::cur_meter = BigInt(0);
        c.prepare();
        // Read after prepare, because one row shuts the gate itself. The check is that the call
        // leaves it unchanged, not that it is open.
        const bool gate = GV::POP_UP;
        MessageLog::Clear();
        ui->in_rocket();
        const auto said = MessageLog::Take();
        if (c.message) {
            // Stops the test here when nothing was said, since the next line reads the first
            // entry.
            ASSERT_EQ(said.size(), 1u) << c.name;
            EXPECT_EQ(said[0], (SaidMessage{"message2", c.message})) << c.name;
        } else {
            EXPECT_TRUE(said.empty()) << c.name;
        }
        EXPECT_FALSE(N("SCREEN_MOVE")->active_self()) << c.name;
        EXPECT_EQ(GV::WHICH, 0) << c.name;
        EXPECT_EQ(GV::POP_UP, gate) << c.name << ": a refusal leaves the gate as it was";
    }
    // The same call with nothing in the way goes through, so the refusals above come from their
    // rows and not from the setup.
    GV::POP_UP = GV::KIM_STOP = GV::AUTO = false;
    GV::cur_meter = BigInt(0);
    ui->in_rocket();
    EXPECT_TRUE(N("SCREEN_MOVE")->active_self());
    EXPECT_EQ(GV::WHICH, 1);
    EXPECT_TRUE(GV::POP_UP);
}

struct FindCase {
    bool end;
    BigInt before;      // the depth before one 1 m blow
    const char* found;  // the timer of the find, or nullptr
};

TEST_F(WorldScene, WaterStopsOnlyBeforeItIsFoundAndOilOnlyAtTheOilDepth) {
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::DOLPA_INDEX = 10;
    const BigInt water = Economy().water_depth, oil = Economy().oil_depth, one(1), two(2);
    // Each blow adds 1 m, so a row at water - 2 ends one short and water - 1 lands on the depth
    // exactly. Before END, even the oil depth brings the water find; after it, the water depth is
    // passed freely and the oil stops the dive at its depth or beyond.
    const std::vector<FindCase> cases = {
        {false, water - two, nullptr},     {false, water - one, "find_water"},
        {false, oil - one, "find_water"},  {true, water - one, nullptr},
        {true, oil - two, nullptr},        {true, oil - one, "find_girum"},
        {true, oil + water, "find_girum"},
    };
    for (const FindCase& c : cases) {
        // A find from the row before would still be pending and be taken for this row's.
        eng::Timers().Cancel(ui, "find_water");
        eng::Timers().Cancel(ui, "find_girum");
        GV::END = c.end;
        GV::KIM_STOP = GV::POP_UP = false;
        GV::kok_break_how_much = 0;
        GV::cur_meter = c.before;
        ui->NextMeter();
        // Built after the blow, so the label names the depth reached and not the one in the row.
        const std::string label = std::string(c.end ? "oil phase at " : "water phase at ") + GV::cur_meter.ToString();
        const bool found = c.found != nullptr;
        EXPECT_EQ(GV::KIM_STOP, found) << label;
        EXPECT_EQ(GV::POP_UP, found) << label;
        // Both timers are checked in every row, so starting the wrong find fails as well as
        // starting none.
        for (const char* timer : {"find_water", "find_girum"})
            EXPECT_EQ(eng::Timers().IsPending(ui, timer), found && std::string(timer) == c.found) << label << " " << timer;
    }
}

TEST_F(WorldScene, ABlowBeyondSixtyFourBitsStillGoesDown) {
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::DOLPA_INDEX = 10;
    GV::END = true;
    // END is set, so the oil would stop the dive; its depth is raised to 10^30, far beyond both
    // blows. The change lasts as long as this object.
    const EconomyScope deep_oil(
        [](EconomyTable& t) { t.oil_depth = BigInt::Parse("1000000000000000000000000000000").value(); });
    // Past the float's range the step follows the total power instead (tested with the full scene).
    for (float besu : {1e18f, 4e21f}) {
        // Ten times 1e18 is 1e19, already past the signed 64-bit limit of about 9.22e18, and the
        // second value goes far past the unsigned one. A result that wrapped to a negative or
        // stood still would fail the comparison with 1e18.
        GV::cur_meter = BigInt(0);
        GV::kok_break_how_much = 10;
        GV::power_besu = besu;
        ui->NextMeter();
        EXPECT_GT(GV::cur_meter, BigInt(int64_t(1e18))) << besu;
    }
}

}  // namespace

TEST(SpaceUp, RisesFromItsStartFadesAboveTheSkyAndThenRests) {
    // The behaviours must be registered before the layout is built, since it names them as text.
    world_test::RegisterOnce();
    eng::Timers().Clear();
    auto s = std::make_unique<eng::Scene>("GameScene");
    eng::Layout::FromText(R"({"nodes": [{"name": "SpaceUp", "behaviours": ["SpaceUp"], "space": "world",
                                          "color": [255, 255, 255, 0], "pos": [0, 0]}]})")
        ->BuildInto(*s);
    // Taken before the move, which leaves the unique_ptr empty.
    eng::Scene* scene = s.get();
    eng::Scenes::SetCurrent(std::move(s));
    scene->Start();
    eng::GameLoop loop;
    eng::Node* n = scene->Find("SpaceUp");
    auto* up = n->Get<SpaceUp>();
    ASSERT_NE(up, nullptr);
    loop.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(n->pos.y, 0.0f) << "at rest until started";

    up->Effect_Start();
    EXPECT_FLOAT_EQ(n->pos.x, 1531.0f);
    EXPECT_FLOAT_EQ(n->pos.y, 2212.0f);
    // The layout starts the picture with alpha 0, so it is the start of the effect that makes it
    // visible.
    EXPECT_EQ(n->color.a, 255);
    EXPECT_FALSE(up->CROW);
    loop.Step(1.0f / 60);
    EXPECT_GT(n->pos.y, 2212.0f);
    EXPECT_FLOAT_EQ(n->pos.z, 661.0f);
    // About 0.36 s to 2500, then 51 fade ticks of 0.01 s.
    for (int i = 0; i < 60 && !up->CROW; ++i) loop.Step(1.0f / 60);
    // The loop gives up after 60 frames, or 1 s, which leaves room for about 0.36 s of rising and
    // 0.51 s of fading.
    EXPECT_TRUE(up->CROW);
    EXPECT_EQ(n->color.a, 0);
    EXPECT_GE(n->pos.y, 2500.0f);
    const float rest = n->pos.y;
    for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(n->pos.y, rest) << "finished, it no longer moves";
    eng::Timers().Clear();
    eng::Scenes::SetCurrent(nullptr);
}

TEST(Gusher, SurgesWithItsSplashBaseKeptOnTheFloor) {
    world_test::RegisterOnce();
    eng::Timers().Clear();
    auto s = std::make_unique<eng::Scene>("GameScene");
    eng::Layout::FromText(R"({"nodes": [{"name": "Water_Obj", "behaviours": ["Gusher"], "space": "world",
                                          "active": false, "size": [300, 760], "pos": [40, 407]}]})")
        ->BuildInto(*s);
    eng::Scene* scene = s.get();
    eng::Scenes::SetCurrent(std::move(s));
    scene->Start();
    eng::GameLoop loop;
    eng::Node* n = scene->Find("Water_Obj");
    // The position is the middle of the picture, so its foot lies half of 760 below 407, at 27.
    const float base = 407.0f - 380.0f;
    // The second round shows that the effect starts again cleanly after being switched off,
    // without drifting from its place.
    for (int dive = 0; dive < 2; ++dive) {
        n->SetActive(true);
        float lowest = 10, highest = 0;
        for (int i = 0; i < 60; ++i) {
            loop.Step(1.0f / 60);
            // Scaling works around the middle, so the node has to rise by half of what it grows:
            // at a scale of 1.02 that is 7.6 for the foot to stay at 27.
            EXPECT_NEAR(n->pos.y - n->size.y * n->scale.y * 0.5f, base, 0.01f) << "frame " << i;
            lowest = std::min(lowest, n->scale.y);
            highest = std::max(highest, n->scale.y);
        }
        EXPECT_GT(highest - lowest, 0.03f) << "it surges";
        n->SetActive(false);
        EXPECT_FLOAT_EQ(n->pos.y, 407.0f) << "put back where the scene placed it";
        EXPECT_FLOAT_EQ(n->scale.y, 1.0f);
    }
    eng::Scenes::SetCurrent(nullptr);
}
