// Scenery that moves by itself: what a player would see go wrong with a bad
// constant (a bird that never comes back, a guard walking off the map, hills
// that move faster than the ground in front of them, a tractor that blinks
// on every launch).
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/protected_prefs.h"
#include "engine/game_loop.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/memory_prefs.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "../engine/fresh_engine.h"
#include "world/ambience_fx.h"
#include "world/ambience_pass.h"
#include "world/ambience_walk.h"
#include "world/register.h"

namespace {

class Ambience : public FreshEngine {
protected:
    eng::GameLoop loop;
    void SetUp() override {
        FreshEngine::SetUp();
        RegisterWorldBehaviours();
    }
    eng::Scene& Load(const std::string& layout) {
        auto l = eng::Layout::FromText(layout);
        eng::Scenes::Register("amb", [l](eng::Scene& s) { l->BuildInto(s); });
        eng::Scenes::LoadNow("amb");
        return *eng::Scenes::Current();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0f / 60);
    }
};

TEST_F(Ambience, BirdCrowsOncePerPassAndComesBackAfterWrapping) {
    eng::Scene& s = Load(R"({"nodes": [{"name": "b", "pos": [-800, 0], "behaviours": ["Bird"], "space": "world"}]})");
    Frames(1);
    eng::Node* b = s.Find("b");
    Bird* bird = b->Get<Bird>();
    EXPECT_FALSE(bird->crowed());
    Frames(20);  // 230 units a second passes -759 within a third of a second
    EXPECT_TRUE(bird->crowed());
    EXPECT_GT(b->pos.x, Bird::kCrowX);
    b->pos.x = Bird::kWrapAt - 1;
    Frames(2);
    EXPECT_LT(b->pos.x, -9000.0f);  // back at the far left, out of sight
    EXPECT_FALSE(bird->crowed());   // and may crow again on the next pass
}

TEST_F(Ambience, ParallaxMovesFarHillsLessThanNearOnes) {
    eng::Scene& s = Load(R"({"nodes": [
      {"name": "Front_gun_t", "pos": [-1448, 300], "behaviours": ["RollingBG"], "space": "world"},
      {"name": "far_1", "behaviours": ["Far_gun"], "space": "world"},
      {"name": "far_2", "behaviours": ["Far_gun"], "space": "world"},
      {"name": "far_3", "behaviours": ["Far_gun"], "space": "world"},
      {"name": "far_4", "behaviours": ["Far_gun"], "space": "world"},
      {"name": "cloud", "behaviours": ["Far_gun"], "space": "world"},
      {"name": "hill", "pos": [7, 8], "behaviours": ["Far_gun"], "space": "world"}]})");
    Frames(2);
    const char* names[] = {"far_1", "far_2", "far_3", "far_4", "cloud"};
    float before[5];
    for (int i = 0; i < 5; ++i) before[i] = s.Find(names[i])->pos.x;
    const float ref0 = s.Find("Front_gun_t")->pos.x;
    Frames(120);
    const float ref_moved = ref0 - s.Find("Front_gun_t")->pos.x;
    ASSERT_GT(ref_moved, 100.0f);
    float last = ref_moved;
    for (int i = 0; i < 5; ++i) {
        eng::Node* n = s.Find(names[i]);
        const float moved = before[i] - n->pos.x;
        EXPECT_GT(moved, 0.0f) << names[i];
        EXPECT_LT(moved, last) << names[i] << " moves no less than the nearer layer";
        last = moved;
        EXPECT_FLOAT_EQ(n->pos.y, 300) << names[i];
    }
    // A name without a divisor stays put rather than fly off to x / 0.
    EXPECT_FLOAT_EQ(s.Find("hill")->pos.x, 7);
    // The reference wraps and never runs away.
    s.Find("Front_gun_t")->pos.x = RollingBG::kWrapAt + 0.1f;
    Frames(2);
    EXPECT_GT(s.Find("Front_gun_t")->pos.x, -1500.0f);
}

TEST_F(Ambience, GuardWalksTenSecondsRestsTenAndStaysWithinItsLimits) {
    eng::Scene& s = Load(R"({"nodes": [{"name": "g", "behaviours": ["Security"], "space": "world",
        "children": [{"name": "stickman"}]}]})");
    Frames(1);
    eng::Node* g = s.Find("g");
    Security* sec = g->Get<Security>();
    float lo = 0, hi = 0;
    struct Phase {
        float at;
        bool walking;
    };
    // Sampled in the middle of each 10 s stretch.
    const Phase phases[] = {{5, true}, {15, false}, {25, true}, {35, false}, {45, true}, {55, false}, {65, true}};
    int frame = 1;
    for (const Phase& p : phases) {
        while (frame < int(p.at * 60)) {
            Frames(1);
            ++frame;
            lo = std::min(lo, g->pos.x);
            hi = std::max(hi, g->pos.x);
        }
        EXPECT_EQ(sec->walking(), p.walking) << "at " << p.at << " s";
        EXPECT_EQ(s.Find("g/stickman")->anim_params["idle"] != 0, !p.walking) << "at " << p.at << " s";
    }
    for (int i = 0; i < 60 * 300; ++i) {  // five more minutes
        Frames(1);
        lo = std::min(lo, g->pos.x);
        hi = std::max(hi, g->pos.x);
    }
    EXPECT_GE(lo, Security::kLeft);
    EXPECT_LE(hi, Security::kRight);
    EXPECT_GE(hi, -2.5f);  // each 10 s walk is 1500 units: back and forth from its start
    EXPECT_LE(lo, -1400.0f);                // 10 s at 2.5 a frame is 1500 units
}

TEST_F(Ambience, TractorDrivesOffOnceAndBlinksOnlyAtItsFirstEverAppearance) {
    eng::MemoryPrefStore store;
    ProtectedPrefs::SetStore(&store);
    const char* layout = R"({"nodes": [
      {"name": "tractor_1", "size": [100, 60], "behaviours": ["Tractor", "StuffBirth"], "space": "world"},
      {"name": "Boundary", "size": [40, 200], "pos": [400, 0], "space": "world"}]})";
    for (int launch = 0; launch < 2; ++launch) {
        eng::Scene& s = Load(layout);
        Frames(1);
        eng::Node* t = s.Find("tractor_1");
        ASSERT_NE(t, nullptr);
        bool hid = false;
        for (int i = 0; i < 120 && s.Find("tractor_1"); ++i) {
            Frames(1);
            if (s.Find("tractor_1") && !s.Find("tractor_1")->active_self()) hid = true;
        }
        EXPECT_EQ(hid, launch == 0) << "launch " << launch;
        EXPECT_EQ(store.GetInt("tractor_1", 0), 1);
        ASSERT_NE(s.Find("tractor_1"), nullptr);
        EXPECT_TRUE(s.Find("tractor_1")->active_self()) << "it ends shown";
        Frames(60 * 6);  // 80 units a second reaches the boundary within 5 s
        EXPECT_EQ(s.Find("tractor_1"), nullptr) << "launch " << launch;
    }
    ProtectedPrefs::SetStore(nullptr);
}

TEST_F(Ambience, PinchZoomNeverLeavesItsRange) {
    eng::Scene& s = Load(R"({"camera": {"height": 800}, "nodes": [{"name": "cam", "behaviours": ["PinchZoom"], "space": "world"}]})");
    Frames(1);
    PinchZoom* z = s.Find("cam")->Get<PinchZoom>();
    struct Case {
        float from, to;  // distance between the fingers, first and last frame
    };
    for (const Case c : {Case{600, 10}, Case{10, 700}, Case{300, 300}}) {
        for (int i = 0; i <= 30; ++i) {
            const float d = c.from + (c.to - c.from) * i / 30;
            eng::Input::Feed({{0, {320 - d / 2, 480}, eng::TouchPhase::Moved}, {1, {320 + d / 2, 480}, eng::TouchPhase::Moved}});
            Frames(1);
            EXPECT_GE(z->size(), PinchZoom::kMin);
            EXPECT_LE(z->size(), PinchZoom::kMax);
        }
    }
    for (int i = 0; i < 10; ++i) z->Zoom();
    EXPECT_FLOAT_EQ(z->size(), PinchZoom::kMin);
}

// Short-lived pieces go when they should: too early and nobody sees them,
// never and they pile up over a long session.
TEST_F(Ambience, ShortLivedPiecesLeaveOnTime) {
    struct Case {
        const char* behaviours;
        float still_there, gone;  // seconds after creation
    };
    const Case cases[] = {
        {R"(["Star1", "EffectHide"])", 0.9f, 1.05f},  // a sparkle: 0.5 s, then 49 fades of 0.01 s
        {R"(["Dust"])", 3.9f, 4.1f},
        {R"(["STrain"])", 14.9f, 15.1f},
        {R"(["peal"])", 2.4f, 2.6f},
        {R"(["Rain"])", 1.4f, 1.6f},
        {R"(["Line"])", 1.7f, 1.9f},
        {R"(["Arrow"])", 4.9f, 5.1f},
        {R"(["TeamDon"])", 1.9f, 2.1f},
        {R"(["pa"])", 0.2f, 0.7f},
        {R"(["TouchEffect"])", 0.45f, 0.55f},
    };
    for (const Case& c : cases) {
        eng::Scene& s = Load(std::string(R"({"nodes": [{"name": "piece", "space": "world", "behaviours": )") +
                             c.behaviours + "}]}");
        Frames(1);
        Frames(int(c.still_there * 60) - 1);
        EXPECT_NE(s.Find("piece"), nullptr) << c.behaviours << " at " << c.still_there << " s";
        Frames(int((c.gone - c.still_there) * 60) + 1);
        EXPECT_EQ(s.Find("piece"), nullptr) << c.behaviours << " at " << c.gone << " s";
    }
}

TEST_F(Ambience, WalkerStopsShortOfItsGoalAndStandsThere) {
    eng::Scene& s = Load(R"({"nodes": [{"name": "way", "scale": 0.1, "space": "world", "children": [
        {"name": "Jungein_t", "pos": [2000, 0]},
        {"name": "w", "pos": [4600, 0], "behaviours": ["Jungein"], "children": [{"name": "stickman"}]}]}]})");
    Frames(1);
    eng::Node* w = s.Find("w");
    EXPECT_NE(w->Find("stickman")->anim_params["idle"], 0.0f) << "stands until called";
    eng::Messages::Send(w, "Go_To_Kim");
    Frames(60);
    EXPECT_FLOAT_EQ(w->Find("stickman")->anim_params["idle"], 0.0f);
    EXPECT_NEAR(w->pos.x, 4600 - 5.5f * 60, 1.0f) << "5.5 units a frame, in its own space";
    Frames(600);
    EXPECT_FALSE(w->Get<Jungein>()->walking());
    EXPECT_NE(w->Find("stickman")->anim_params["idle"], 0.0f);
    EXPECT_GE(w->pos.x - 2000, 494.5f);
    EXPECT_LT(w->pos.x - 2000, Jungein::kNear);
}

}  // namespace
