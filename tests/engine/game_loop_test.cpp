/*
 * Steps a game loop by hand over small scenes and checks what a frame does and in which order:
 * updates, timers, routines, late updates, then as many fixed steps as its time holds, with the
 * scene switch and the dropping of touches at its end. The behaviours log or count their calls, so
 * a missed, doubled or misplaced one shows. LoadNow enters a scene at once, while Scenes::Load
 * waits for the end of the frame. The engine's services are shared by the process, so the fixture
 * clears them before and after each test.
 */
#include "engine/game_loop.h"

#include <gtest/gtest.h>

#include "engine/body.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "fresh_engine.h"

namespace {

using eng::GameLoop;
using eng::Node;

// Writes a word to the log from each phase. Timer and routine belong to this behaviour and start
// in Created; with a period equal to the frame, the timer fires once per frame of the test.
struct Phases : eng::Behaviour {
    std::vector<std::string>* log;
    explicit Phases(std::vector<std::string>* l) : log(l) {}
    void Created() override {
        eng::Timers().InvokeRepeating(this, "tick", 0, 1.0f / 60, [this] { log->push_back("timer"); });
        eng::StartRoutine(this, Loop());
    }
    // Waits before it writes, so starting the routine logs nothing and each entry belongs to a
    // frame that resumed it.
    eng::Routine Loop() {
        for (;;) {
            co_await eng::NextFrame{};
            log->push_back("routine");
        }
    }
    void Update(float) override { log->push_back("update"); }
    void LateUpdate(float) override { log->push_back("late"); }
    void FixedUpdate(float) override { log->push_back("fixed"); }
};

class Loop : public FreshEngine {
protected:
    GameLoop loop;
    std::vector<std::string> log;
    Node* Load(const std::string& name, std::function<void(eng::Scene&)> build) {
        eng::Scenes::Register(name, std::move(build));
        eng::Scenes::LoadNow(name);
        return &eng::Scenes::Current()->world();
    }
};

TEST_F(Loop, OneFrameRunsItsPhasesInOrder) {
    Load("s", [this](eng::Scene& s) { s.world().AddChild(std::make_unique<Node>("p"))->Add<Phases>(&log); });
    // A fixed step as long as the frame gives one fixed step per frame. The first frame, in which
    // timer and routine get going, is dropped from the log; the second shows the steady order.
    loop.fixed_step = 1.0f / 60;
    loop.Step(1.0f / 60);
    log.clear();
    loop.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "timer", "routine", "late", "fixed"}));
}

// The loop leaves out the hooks a class keeps as Behaviour's own; one a
// class takes from a base between, or overrides below such a base, must
// still be called every frame.
struct Counted : eng::Behaviour {
    int* calls;
    explicit Counted(int* c) : calls(c) {}
};
struct TicksItself : Counted {
    using Counted::Counted;
    void Update(float) override { ++*calls; }
};
// Declares no hook of its own, so Update must be found through its base.
struct TicksFromItsBase : TicksItself {
    using TicksItself::TicksItself;
};
// The class between it and Behaviour overrides none of the hooks, so the override must be found
// below it.
struct LateBelowAPlainBase : Counted {
    using Counted::Counted;
    void LateUpdate(float) override { ++*calls; }
};
struct StepsInPhysics : Counted {
    using Counted::Counted;
    void FixedUpdate(float) override { ++*calls; }
};

TEST_F(Loop, EveryHookAClassUsesIsCalledWhereverItIsDeclared) {
    int own = 0, inherited = 0, late = 0, fixed = 0;
    Load("s", [&](eng::Scene& s) {
        Node* n = s.world().AddChild(std::make_unique<Node>("p"));
        // The null is never followed, as Counted has no hook that touches calls.
        n->Add<Counted>(nullptr);  // uses none of the three
        n->Add<TicksItself>(&own);
        n->Add<TicksFromItsBase>(&inherited);
        n->Add<LateBelowAPlainBase>(&late);
        n->Add<StepsInPhysics>(&fixed);
    });
    loop.fixed_step = 1.0f / 60;
    for (int i = 0; i < 3; ++i) loop.Step(1.0f / 60);
    EXPECT_EQ(own, 3);
    EXPECT_EQ(inherited, 3);
    EXPECT_EQ(late, 3);
    EXPECT_EQ(fixed, 3);
}

// A behaviour whose node (or a parent) an earlier one of the same frame
// destroyed, switched off or moved under a switched off node is left out
// of the rest of that frame; every other one still runs.
TEST_F(Loop, ABehaviourWhoseNodeWentEarlierInTheFrameIsLeftOut) {
    struct Act : eng::Behaviour {
        std::function<void()> act;
        void Update(float) override {
            if (act) act();
            act = nullptr;
        }
    };
    struct Mark : eng::Behaviour {
        std::string* ran;
        explicit Mark(std::string* r) : ran(r) {}
        void Update(float) override { *ran += node->name; }
    };
    struct Nodes {
        Node *p, *x, *y, *z, *off;
    };
    struct Case {
        const char* what;
        std::function<void(Nodes&)> act;
        std::string ran;
    };
    // Updates run in tree order: act, x under p, y, z. The node act goes first, so its change
    // falls before the others' turn, and ran spells the names that still got theirs. A leaf
    // switched off and on again within that turn counts as on.
    const Case cases[] = {
        {"nothing goes", [](Nodes&) {}, "xyz"},
        {"its own leaf destroyed", [](Nodes& n) { n.y->Destroy(); }, "xz"},
        {"a sibling leaf destroyed", [](Nodes& n) { n.z->Destroy(); }, "xy"},
        {"its parent destroyed", [](Nodes& n) { n.p->Destroy(); }, "yz"},
        {"its parent switched off", [](Nodes& n) { n.p->SetActive(false); }, "yz"},
        {"its leaf switched off and on again", [](Nodes& n) {
             n.y->SetActive(false);
             n.y->SetActive(true);
         }, "xyz"},
        {"moved under a leaf switched off", [](Nodes& n) {
             n.off->SetActive(false);
             // x leaves p and goes under an inactive parent, so it is left out though its own
             // switch is on.
             n.off->AddChild(n.x->Detach());
         }, "yz"},
    };
    for (const Case& c : cases) {
        std::string ran;
        Nodes n;
        Act* act = nullptr;
        Load("s", [&](eng::Scene& s) {
            act = s.world().AddChild(std::make_unique<Node>("act"))->Add<Act>();
            n.p = s.world().AddChild(std::make_unique<Node>("p"));
            n.x = n.p->AddChild(std::make_unique<Node>("x"));
            n.y = s.world().AddChild(std::make_unique<Node>("y"));
            n.z = s.world().AddChild(std::make_unique<Node>("z"));
            n.off = s.world().AddChild(std::make_unique<Node>("off"));
            for (Node* m : {n.x, n.y, n.z}) m->Add<Mark>(&ran);
            n.off->Add<Act>();
        });
        loop.Step(1.0f / 60);
        ran.clear();
        act->act = [&] { c.act(n); };
        loop.Step(1.0f / 60);
        EXPECT_EQ(ran, c.ran) << c.what;
    }
}

TEST_F(Loop, TimeScaleZeroStopsTimersRoutinesAndPhysics) {
    int timer = 0, routine = 0;
    eng::Body* body = nullptr;
    Load("s", [&](eng::Scene& s) {
        Node* n = s.world().AddChild(std::make_unique<Node>("rock"));
        body = n->Add<eng::Body>();
        body->Push({100, 0});
    });
    eng::Timers().InvokeRepeating(&timer, "t", 0.1f, 0.1f, [&] { ++timer; });
    // The coroutine reaches its captures through the lambda object, so count must outlive the
    // routine's steps; a temporary lambda would leave it with a dangling reference.
    auto count = [&]() -> eng::Routine {
        for (;;) {
            co_await eng::WaitSeconds{0.1f};
            ++routine;
        }
    };
    eng::StartRoutine(&routine, count());
    eng::SetTimeScale(0);
    // Two seconds at scale 0 let no game time pass, and they are not made up for later: the next
    // second gives 10 ticks, not 30.
    loop.Run(2.0);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(routine, 0);
    EXPECT_FLOAT_EQ(body->node->pos.x, 0);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), 0);
    eng::SetTimeScale(1);
    loop.Run(1.0);
    EXPECT_EQ(timer, 10);
    EXPECT_EQ(routine, 10);
    EXPECT_NEAR(body->node->pos.x, 100, 2.5);  // 50 steps of 2 units
    EXPECT_LT(body->node->pos.y, -900);        // about ½ × 2000 × 1²
    // Half a real second at scale 2 is one game second, ten ticks more.
    eng::SetTimeScale(2);
    loop.Run(0.5);
    EXPECT_EQ(timer, 20);
}

// However the loop walks a frame's fixed steps, every body ends where
// stepping all of them once per step, in tree order, leaves it, to the last
// bit, and a stepper among them sees each step's heights.
TEST_F(Loop, FixedStepsMoveBodiesAsOneStepAfterAnotherWould) {
    struct Watch : eng::Behaviour {
        Node* watched = nullptr;
        std::vector<float>* seen = nullptr;
        void FixedUpdate(float) override { seen->push_back(watched->pos.y); }
    };
    struct Case {
        const char* what;
        int shared;  // bodies on the first node (the others have one each)
        bool watch;  // a stepper after the first node looks at its height
        int max_steps;
        float frame;
        int steps;  // the frame's steps taken
    };
    // With steps of 0.02 s, a frame of 0.07 holds 3 with 0.01 left over; 0.3 would hold 15, but
    // the cap of 2 ends it there.
    const Case cases[] = {
        {"bodies alone", 1, false, 8, 0.07f, 3},
        {"two bodies on one node", 2, false, 8, 0.07f, 3},
        {"a stepper looking at a body among them", 1, true, 8, 0.07f, 3},
        {"a stall past the cap", 1, false, 2, 0.3f, 2},
    };
    for (const Case& c : cases) {
        // The same nodes twice: in the scene, and beside it stepped by hand.
        auto build = [&c](Node& parent, std::vector<float>* seen) {
            for (int i = 0; i < 3; ++i) {
                Node* n = parent.AddChild(std::make_unique<Node>("n" + std::to_string(i)));
                // Odd fractions far from zero make the float sums round, so a changed order of
                // additions can show in the exact comparison.
                n->pos = {1000.1f * float(i + 1), -333.3f, 0};
                for (int k = 0; k < (i == 0 ? c.shared : 1); ++k) {
                    // Far apart speeds on one node: its sums come out otherwise
                    // in another order.
                    const float fast = k == 0 ? 1 : 200;
                    auto* b = n->Add<eng::Body>();
                    b->velocity = {123.457f * fast - 71.3f * float(i), 17.77f * fast + float(i)};
                    b->angular_velocity = 33.3f + float(i + k);
                }
                // The watcher is a child right after n0, so in each step it runs after n0's bodies
                // have moved and before n1's. Were a body moved through all its steps at once, the
                // watcher would see the last height three times.
                if (i == 0 && c.watch) {
                    auto* w = parent.AddChild(std::make_unique<Node>("watch"))->Add<Watch>();
                    w->watched = n;
                    w->seen = seen;
                }
            }
        };
        std::vector<float> seen, expected_seen;
        Node* world = Load("s", [&](eng::Scene& s) { build(s.world(), &seen); });
        // Stands outside any scene, so the loop does not touch it; the nested loops below step it
        // in tree order, one whole step after another, as the model.
        Node twin("twin");
        build(twin, &expected_seen);
        GameLoop fresh;  // no time left over from the case before
        fresh.fixed_step = 1.0f / 50;
        fresh.max_fixed_steps = c.max_steps;
        fresh.Step(c.frame);
        for (int s = 0; s < c.steps; ++s)
            for (auto& n : twin.children())
                for (auto& b : n->behaviours()) b->FixedUpdate(fresh.fixed_step);
        ASSERT_EQ(world->children().size(), twin.children().size()) << c.what;
        for (size_t i = 0; i < twin.children().size(); ++i) {
            const Node& got = *world->children()[i];
            const Node& want = *twin.children()[i];
            EXPECT_EQ(got.pos.x, want.pos.x) << c.what << ", " << want.name.str();
            EXPECT_EQ(got.pos.y, want.pos.y) << c.what << ", " << want.name.str();
            EXPECT_EQ(got.rotation, want.rotation) << c.what << ", " << want.name.str();
        }
        EXPECT_EQ(seen, expected_seen) << c.what;
        // Equal lists could both be empty; the size shows that the watcher ran once per step.
        EXPECT_EQ(seen.size(), c.watch ? size_t(c.steps) : 0u) << c.what;
    }
}

TEST_F(Loop, SmoothedFrameTimeFollowsTheFramesGradually) {
    Load("s", [](eng::Scene&) {});
    for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60);
    EXPECT_NEAR(loop.SmoothDeltaTime(), 1.0f / 60, 1e-6);
    // One long frame after even ones moves the smoothed time only part of the way, so it lies
    // between the two lengths.
    loop.Step(1.0f / 20);
    EXPECT_GT(loop.SmoothDeltaTime(), 1.0f / 60);
    EXPECT_LT(loop.SmoothDeltaTime(), 1.0f / 20);
    EXPECT_FLOAT_EQ(eng::SmoothDeltaTime(), loop.SmoothDeltaTime());
}

TEST_F(Loop, SceneSwitchHappensAtTheEndOfTheFrame) {
    std::vector<std::string> built;
    eng::Scenes::Register("logo", [&](eng::Scene& s) {
        built.push_back("logo");
        s.world().AddChild(std::make_unique<Node>("CtrLogo"));
    });
    eng::Scenes::Register("GameScene", [&](eng::Scene& s) {
        built.push_back("GameScene");
        s.world().AddChild(std::make_unique<Node>("Title"));
    });
    eng::Scenes::LoadNow("logo");
    bool old_timer = false;
    Node* logo = eng::Scenes::Current()->Find("CtrLogo");
    // Due at 0.5 s and owned by a node of the old scene; the full second run after the switch
    // would fire it had it outlived that scene.
    eng::Timers().Invoke(logo, "late", 0.5f, [&] { old_timer = true; });
    EXPECT_FALSE(eng::Scenes::Load("Nowhere"));
    EXPECT_TRUE(eng::Scenes::Load("GameScene"));
    EXPECT_EQ(eng::Scenes::Current()->name(), "logo");  // not yet
    loop.Step(1.0f / 60);
    EXPECT_EQ(eng::Scenes::Current()->name(), "GameScene");
    EXPECT_NE(eng::Scenes::Current()->Find("Title"), nullptr);
    loop.Run(1.0);
    EXPECT_FALSE(old_timer);  // the old scene's timers went with it
    EXPECT_EQ(built, (std::vector<std::string>{"logo", "GameScene"}));
}

TEST_F(Loop, TouchesAndTheTappedBackKeyLastOneFrame) {
    Load("s", [](eng::Scene&) {});
    eng::Input::Feed({{0, {10, 10}, eng::TouchPhase::Began}});
    // TapBack is a press for one frame, gone with the touches when Step ends; SetBack(true) below
    // lasts over both frames that follow.
    eng::Input::TapBack();
    EXPECT_EQ(eng::Input::Touches().size(), 1u);
    EXPECT_TRUE(eng::Input::BackHeld());
    loop.Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::Touches().empty());
    EXPECT_FALSE(eng::Input::BackHeld());
    eng::Input::SetBack(true);
    loop.Step(1.0f / 60);
    loop.Step(1.0f / 60);
    EXPECT_TRUE(eng::Input::BackHeld());
}

}  // namespace
