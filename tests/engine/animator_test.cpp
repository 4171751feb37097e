/*
 * Drives an animator by hand over a small figure, kim with an arm that holds a pick, and checks
 * what Advance does: choose a state from the node's parameters, pose the parts the clip's paths
 * name, and fire the events the time has passed. Clips and states come from JSON, so a test can
 * swap the whole controller. What the animator keeps between frames is tested by changing the data
 * between two Advance calls. No loop runs the scene here, so destroyed nodes stay in the tree
 * until a test flushes them.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/messages.h"
#include "engine/scene.h"
#include "fresh_engine.h"

namespace {

using eng::AnimController;
using eng::Animator;
using eng::Node;
using nlohmann::json;

// States are tried from the top and the first whose condition holds wins; idle has none, so it
// stands last as the fallback. A 1 in the parameters meets true. The empty path means kim itself,
// the sprite keys switch without blending, and a clip loops unless loop is false.
const json kFigure = json::parse(R"({
  "clips": {
    "idle":  { "length": 1.0, "tracks": [ { "path": "arm", "property": "rotation", "keys": [[0, 0], [1, 0]] } ] },
    "swing": { "length": 0.6,
               "tracks": [ { "path": "arm", "property": "rotation", "interp": "linear",
                             "keys": [[0, 0], [0.3, -90], [0.6, 0]] },
                           { "path": "arm/pick", "property": "sprite", "keys": [[0, "pick_up"], [0.3, "pick_down"]] },
                           { "path": "", "property": "alpha", "keys": [[0, 1], [0.6, 0.5]] } ],
               "events": [ { "time": 0.3, "name": "Sound_kok" } ] },
    "skill": { "length": 1.0, "loop": false,
               "events": [ { "time": 0.2, "name": "Skill_Atack" }, { "time": 0.5, "name": "Skill_Atack" },
                           { "time": 1.0, "name": "skill_end" } ] }
  },
  "states": [
    { "name": "skill", "clip": "skill", "when": { "skill": true } },
    { "name": "swing", "clip": "swing", "when": { "kok": true } },
    { "name": "idle", "clip": "idle" }
  ]
})");

// The scene owns the nodes; kim, arm and pick are plain pointers into its tree, set in SetUp, and
// tests that replace parts move arm or pick to the new ones.
class Figure : public FreshEngine {
protected:
    void SetUp() override {
        FreshEngine::SetUp();
        kim = scene.world().AddChild(std::make_unique<Node>("kim"));
        arm = kim->AddChild(std::make_unique<Node>("arm"));
        pick = arm->AddChild(std::make_unique<Node>("pick"));
        anim = kim->Add<Animator>(AnimController::FromJson(kFigure));
        anim->OnEvent("Sound_kok", [this] { ++hits; });
        scene.Start();
    }
    void Swing(float speed) {
        kim->anim_params["kok"] = 1;
        kim->anim_speed = speed;
    }
    eng::Scene scene{"fig"};
    Node *kim, *arm, *pick;
    Animator* anim;
    int hits = 0;
};

TEST_F(Figure, StateFollowsParameters) {
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentState(), "idle");
    Swing(2);
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentState(), "swing");
    kim->anim_params["skill"] = 1;  // listed first, so it wins over the swing
    anim->Advance(0.01f);
    EXPECT_EQ(anim->CurrentState(), "skill");
    kim->anim_params.clear();
    anim->Advance(0.01f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
}

// The animator keeps where the conditions read their parameters: every way
// of changing the map must still choose what the parameters say then.
TEST_F(Figure, ChoiceFollowsEveryWayTheParametersChange) {
    auto& params = kim->anim_params;
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* want;
    };
    // The cases run in order on one map, each from what the last one left. The key "aaa" sorts
    // before "kok", so a kept position in the map could no longer be right; after the copy, kok
    // comes from another map's contents.
    const Case cases[] = {
        {"a parameter added", [&] { params["kok"] = 1; }, "swing"},
        {"its value written again", [&] { params["kok"] = 0; }, "idle"},
        {"written through find", [&] { params.find("kok")->second = 1; }, "swing"},
        {"another added first in the map", [&] { params["aaa"] = 1; }, "swing"},
        {"the parameter erased", [&] { params.erase("kok"); }, "idle"},
        {"added back", [&] { params["kok"] = 1; }, "swing"},
        {"a higher state's parameter", [&] { params["skill"] = 1; }, "skill"},
        {"the map cleared", [&] { params.clear(); }, "idle"},
        {"another map copied over", [&] {
             eng::AnimParams other;
             other["kok"] = 1;
             params = other;
         }, "swing"},
        {"the copied value written", [&] { params["kok"] = 0; }, "idle"},
    };
    anim->Advance(0.01f);
    for (const Case& c : cases) {
        c.change();
        anim->Advance(0.01f);
        EXPECT_EQ(anim->CurrentState(), c.want) << c.what;
    }
}

TEST_F(Figure, PosesFollowTheKeys) {
    Swing(1);
    anim->Advance(0.15f);
    EXPECT_NEAR(arm->rotation, -45, 1e-3);
    EXPECT_EQ(pick->sprite, "pick_up");
    // The time is now 0.35 s: the arm is 0.05 s into its way back, at -90 + 15 = -75, the pick has
    // switched at 0.3, and alpha is 1 - 0.5 * 0.35 / 0.6 = 0.708, stored as 181.
    anim->Advance(0.2f);
    EXPECT_NEAR(arm->rotation, -90 + 90 * (0.05f / 0.3f), 1e-3);
    EXPECT_EQ(pick->sprite, "pick_down");
    EXPECT_EQ(kim->color.a, uint8_t(std::lround((1 - 0.5 * 0.35 / 0.6) * 255)));
}

// A track's value comes from the same keys whichever key the search starts
// from: forward, back after a loop, on a jump (two keys at one time), out
// of range.
TEST(AnimTrack, ValueIsTheSameFromEveryRememberedKey) {
    eng::AnimTrack track;
    // Two keys share time 1: just before it the value runs up to 10 (9.99 at 0.999), from exactly
    // 1 on it starts at 20, so 1.5 gives 10 on the way down to 0. Times outside the keys hold the
    // nearest end.
    track.keys = {{0, 0}, {1, 10}, {1, 20}, {2, 0}};
    const struct {
        float t, want;
    } cases[] = {{0.5f, 5}, {1, 20}, {1.5f, 10}, {0.25f, 2.5f}, {2, 0}, {-1, 0}, {3, 0}, {0.999f, 9.99f}};
    size_t carried = 0;  // as the animator carries it from frame to frame
    for (auto& c : cases) {
        EXPECT_FLOAT_EQ(track.ValueAt(c.t, carried), c.want) << c.t;
        for (size_t from : {0, 1, 2, 3, 99}) {
            size_t at = from;
            EXPECT_FLOAT_EQ(track.ValueAt(c.t, at), c.want) << c.t << " from " << from;
        }
    }
    // Starts from key 1, whose value is 10, so the 0 shows that NaN leads back to the first key
    // and not to the remembered one.
    size_t at = 1;
    EXPECT_EQ(track.ValueAt(std::nanf(""), at), 0);  // a broken time holds the first key
}

// Tracks of one part pose it together, and each frame poses the part the
// path names then: one put in its place, renamed or gone since.
TEST_F(Figure, TracksOfOnePartPoseWhatThePathNamesNow) {
    // The tracks of arm and pick alternate, so a part's tracks are not neighbours in the list.
    // Both keys of a track are equal, so the expected values do not depend on the time.
    const json wave = json::parse(R"({
      "clips": { "wave": { "length": 1.0, "tracks": [
        { "path": "arm", "property": "rotation", "keys": [[0, 10], [1, 10]] },
        { "path": "arm/pick", "property": "x", "keys": [[0, 5], [1, 5]] },
        { "path": "arm", "property": "y", "keys": [[0, 7], [1, 7]] },
        { "path": "arm/pick", "property": "scale", "keys": [[0, 2], [1, 2]] } ] } },
      "states": [ { "name": "wave", "clip": "wave" } ]
    })");
    struct Case {
        const char* what;
        std::function<Node*()> change;  // returns the arm that must be posed now
    };
    const Case cases[] = {
        {"the same arm", [this] { return arm; }},
        {"another arm put in its place", [this] {
             // The arm is only marked here and nothing flushes it, so it still stands in the tree
             // before the new one of the same name; the path must pass it over.
             arm->Destroy();
             Node* other = kim->AddChild(std::make_unique<Node>("arm"));
             other->AddChild(std::make_unique<Node>("pick"));
             return other;
         }},
        {"the arm renamed, a second one named so", [this] {
             Node* second = kim->AddChild(std::make_unique<Node>("second"));
             second->AddChild(std::make_unique<Node>("pick"));
             arm->name = "old arm";
             second->name = "arm";
             return second;
         }},
    };
    anim->SetController(AnimController::FromJson(wave));
    for (const Case& c : cases) {
        anim->Advance(0.1f);
        Node* now = c.change();
        anim->Advance(0.1f);
        EXPECT_FLOAT_EQ(now->rotation, 10) << c.what;
        EXPECT_FLOAT_EQ(now->pos.y, 7) << c.what;
        Node* pick_now = now->Find("pick");
        EXPECT_FLOAT_EQ(pick_now->pos.x, 5) << c.what;
        EXPECT_FLOAT_EQ(pick_now->scale.x, 2) << c.what;
        arm = now;
    }
}

// The parts a figure keeps from frame to frame follow every change that
// moves what a path names: each case poses, changes the tree, and the next
// frame must pose the arm and pick the paths name then, and nothing else.
TEST_F(Figure, KeptPartsFollowEveryChangeOfTheTree) {
    const json wave = json::parse(R"({
      "clips": { "wave": { "length": 1.0, "tracks": [
        { "path": "arm", "property": "rotation", "keys": [[0, 10], [1, 10]] },
        { "path": "arm/pick", "property": "x", "keys": [[0, 5], [1, 5]] } ] } },
      "states": [ { "name": "wave", "clip": "wave" } ]
    })");
    struct Want {
        Node *arm, *pick;  // null: no such part now
    };
    struct Case {
        const char* what;
        std::function<Want()> change;
    };
    std::vector<Node*> seen;  // every arm and pick made, none freed before the end of a case
    auto made = [&](Node* n) {
        seen.push_back(n);
        return n;
    };
    const Case cases[] = {
        {"nothing changed", [&] { return Want{arm, pick}; }},
        {"the pick destroyed", [&] {
             pick->Destroy();
             return Want{arm, nullptr};
         }},
        {"a pick added where none was", [&] { return Want{arm, made(arm->AddChild(std::make_unique<Node>("pick")))}; }},
        {"the pick renamed", [&] {
             pick->name = "stick";
             return Want{arm, nullptr};
         }},
        {"another child renamed to pick", [&] {
             Node* other = made(arm->AddChild(std::make_unique<Node>("other")));
             other->name = "pick";
             return Want{arm, other};
         }},
        {"the pick taken away and put back", [&] {
             arm->AddChild(pick->Detach());
             return Want{arm, pick};
         }},
        {"the pick moved under another arm", [&] {
             Node* spare = made(kim->AddChild(std::make_unique<Node>("spare")));
             spare->AddChild(pick->Detach());
             return Want{arm, nullptr};
         }},
        {"the arm destroyed", [&] {
             arm->Destroy();
             return Want{nullptr, nullptr};
         }},
        {"a new arm with its pick", [&] {
             Node* a = made(kim->AddChild(std::make_unique<Node>("arm")));
             return Want{a, made(a->AddChild(std::make_unique<Node>("pick")))};
         }},
        {"the arm renamed, its pick kept", [&] {
             arm->name = "old arm";
             return Want{nullptr, nullptr};
         }},
        {"the arm named back", [&] {
             arm->name = "arm";
             return Want{arm, pick};
         }},
        {"the arm switched off", [&] {
             arm->SetActive(false);  // still found: posing ignores activity
             return Want{arm, pick};
         }},
    };
    anim->SetController(AnimController::FromJson(wave));
    seen = {arm, pick};
    for (const Case& c : cases) {
        anim->Advance(0.1f);
        const Want want = c.change();
        // Clears what the first Advance wrote, so that a 10 or a 5 found below comes from the
        // second one. Nodes destroyed by the change are still allocated here, as the flush comes
        // last.
        for (Node* n : seen) n->rotation = n->pos.x = 0;
        anim->Advance(0.1f);
        for (Node* n : seen) {
            EXPECT_EQ(n->rotation, n == want.arm ? 10 : 0) << c.what << ": " << n->name.str();
            EXPECT_EQ(n->pos.x, n == want.pick ? 5 : 0) << c.what << ": " << n->name.str();
        }
        // A null leaves the pointer on the last node, which "the arm named back" needs to reach
        // the renamed arm and its pick.
        if (want.arm) arm = want.arm;
        if (want.pick) pick = want.pick;
        // Climbs the parents, as a child of a destroyed node goes with it. This must come before
        // the flush, after which pointers left in seen would dangle and parent() would read freed
        // memory.
        std::erase_if(seen, [](const Node* n) {  // freed by the end of the frame
            for (; n; n = n->parent())
                if (n->destroyed()) return true;
            return false;
        });
        scene.FlushDestroyed();
    }
}

// Swings at the three tap speeds, stepped in chunks of every size: the hit
// fires once per loop whatever the frame length, as many times as fine steps give.
TEST_F(Figure, HitFiresOncePerSwingAtEverySpeedAndFrameLength) {
    struct Case {
        float speed;
        float frame;
    };
    const std::vector<Case> cases = {{2, 1 / 60.f}, {2, 0.25f}, {2, 1.3f},  {3, 1 / 60.f},
                                     {3, 0.33f},    {3, 2.0f},  {5, 0.1f}, {5, 0.75f}, {5, 3.0f}};
    const float total = 6.0f;
    for (const auto& c : cases) {
        hits = 0;
        // kok is still 1 from the last case; leaving the swing makes the next Advance enter it
        // from time 0, as the expected count assumes.
        anim->Play("idle");
        Swing(c.speed);
        int frames = int(std::lround(total / c.frame));
        for (int i = 0; i < frames; ++i) anim->Advance(c.frame);
        // Clip seconds really played, since whole frames need not add up to 6 s: at speed 2 and
        // frame 1.3 there are 5 frames, 13 s, and floor(12.7 / 0.6) + 1 = 22 hits.
        const double played = double(frames) * c.frame * c.speed;
        // event at 0.3 of a 0.6 s clip: passed at 0.3, 0.9, 1.5, ...
        const int want = int(std::floor((played - 0.3) / 0.6)) + 1;
        EXPECT_EQ(hits, want) << "speed " << c.speed << " frame " << c.frame;
    }
}

TEST_F(Figure, OneShotClipFiresEachEventOnceAndHolds) {
    int strikes = 0, ends = 0;
    anim->OnEvent("Skill_Atack", [&] { ++strikes; });
    // no handler for skill_end: it goes to the node's operation of that name
    eng::Messages::Register(kim, "skill_end", [&](const std::string&) {
        ++ends;
        return std::nullopt;
    });
    kim->anim_params["skill"] = 1;
    anim->Advance(0.3f);
    EXPECT_EQ(strikes, 1);
    // Passes the strike at 0.5 and skill_end, which lies exactly at the clip's end. The second
    // long step must add nothing: the clip does not loop and its time stays at 1.
    anim->Advance(5.0f);
    anim->Advance(5.0f);
    EXPECT_EQ(strikes, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(anim->StateTime(), 1.0f);
}

TEST_F(Figure, HandlerThatStopsTheSwingStopsTheRestOfTheFrame) {
    // Takes the place of the fixture's handler; with both, one hit would count two. At speed 5 the
    // step covers 10 s of clip, 17 hits, but the switch to idle drops the rest although kok is
    // still 1.
    anim->OnEvent("Sound_kok", [this] {
        ++hits;
        anim->Play("idle");
    });
    Swing(5);
    anim->Advance(2.0f);  // would cover many swings
    EXPECT_EQ(hits, 1);
}

TEST(AnimControllerJson, ErrorsNameWhatIsWrong) {
    struct Case {
        // mention is a part of the message that must appear, so the rest of its wording is free to
        // change.
        std::string doc, mention;
    };
    const std::vector<Case> cases = {
        {R"({"clips": {"a": {"length": 0}}, "states": [{"name": "a", "clip": "a"}]})", "clip \"a\": length"},
        {R"({"clips": {"a": {"length": 1, "tracks": [{"property": "colour", "keys": [[0, 1]]}]}}, "states": [{"name": "a", "clip": "a"}]})", "property"},
        {R"({"clips": {"a": {"length": 1, "events": [{"time": 2, "name": "x"}]}}, "states": [{"name": "a", "clip": "a"}]})", "within the clip"},
        {R"({"clips": {"a": {"length": 1}}, "states": [{"name": "s", "clip": "b"}]})", "unknown clip \"b\""},
        {R"({"clips": {"a": {"length": 1, "speed": 2}}, "states": [{"name": "a", "clip": "a"}]})", "unknown field \"speed\""},
        {R"({"clips": {"a": {"length": 1}}, "states": [{"name": "a", "clip": "a", "when": {"k": ["~", 1]}}]})", "comparison"},
    };
    for (const auto& c : cases) {
        try {
            AnimController::FromJson(json::parse(c.doc));
            // Reached only when no error was thrown; it records the failure and lets the loop go
            // on. An exception of another type is not caught here and fails the whole test.
            ADD_FAILURE() << "no error for " << c.doc;
        } catch (const eng::AnimError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

}  // namespace
