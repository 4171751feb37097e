/*
 * Checks which node of a scene a screen point picks, and that a press on a node sends its
 * messages. The tests build small trees of boxes, change them through node fields and calls, cast
 * at a point, and compare the hit with a node known beforehand or found by a plain search in the
 * test. Many cast both before and after a change, because what a cast keeps from earlier ones has
 * to follow the tree. The last test feeds touch phases frame by frame through a dispatcher instead
 * of casting directly.
 */
#include "engine/raycast.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/draw_order.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/press_dispatch.h"
#include "engine/scene.h"
#include "fresh_engine.h"

namespace {

using eng::Node;
using eng::Vec2;

// The parent owns the new node; the returned pointer only observes it. The position is the box's
// centre, relative to the parent, so size {50, 50} at {0, 0} reaches 25 units each way.
Node* Box(Node& parent, const std::string& name, Vec2 at, Vec2 size, bool touch = true) {
    Node* n = parent.AddChild(std::make_unique<Node>(name));
    n->pos = {at.x, at.y, 0};
    n->size = size;
    n->touch = touch;
    return n;
}

// Canvas origin is the screen centre (320, 480); y grows upward.
class Picking : public FreshEngine {
protected:
    // Members are initialised in declaration order, so the scene has to stay above the nodes built
    // in it.
    eng::Scene scene{"pick"};
    Node* investor = Box(scene.world(), "investor", {0, 0}, {200, 200});
    Node* artibox = Box(scene.world(), "box", {0, 0}, {50, 50});  // later sibling: on top
    // The bar's centre lands at screen y 480 - 400 = 80, so it covers y 0 to 160 across the full
    // width. The coin inside it is centred at x 320 - 200 = 120 and covers x 70 to 170, y 50 to
    // 110.
    Node* hud = Box(scene.canvas(), "hud", {0, 400}, {640, 160});
    Node* coin = Box(*hud, "coin", {-200, 0}, {100, 60});
};

TEST_F(Picking, TopmostTouchableUnderThePointWins) {
    struct Case {
        std::string why;
        Vec2 screen;
        std::string want;  // empty: nothing
    };
    const std::vector<Case> cases = {
        {"a box lying in front of the investor takes the press", {320, 480}, "box"},
        {"the investor around the box", {320 + 80, 480}, "investor"},
        {"canvas above world, child above parent", {120, 80}, "coin"},
        {"the bar itself", {500, 80}, "hud"},
        {"empty space", {10, 700}, ""},
    };
    for (const auto& c : cases) {
        const eng::RayHit hit = eng::Raycast(scene, c.screen);
        // A miss converts to false, and testing that first keeps the name from being read through
        // a hit without a node.
        EXPECT_EQ(hit ? hit.node->name.str() : "", c.want) << c.why;
    }
}

TEST_F(Picking, HiddenAndNonTouchNodesDoNotCover) {
    artibox->SetActive(false);
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node, investor);
    artibox->SetActive(true);
    // Unlike the step above, the box is still active here and only refuses touches; the press has
    // to fall through to the investor all the same.
    artibox->touch = false;
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node, investor);
    investor->touch = false;
    // With touch off, a tag alone does not make a node a target for the default cast; the wider
    // target set has to be asked for, and the hit then carries the tag.
    investor->tag = "UI";
    EXPECT_FALSE(eng::Raycast(scene, {320, 480}));
    const eng::RayHit tagged = eng::Raycast(scene, {320, 480}, eng::RayTargets::TouchableOrTagged);
    EXPECT_EQ(tagged.node, investor);
    EXPECT_EQ(tagged.tag, "UI");
}

TEST_F(Picking, SortOrderBeatsSiblingOrderAndScaleGrowsTheBox) {
    investor->order = 5;  // now drawn after the box
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node, investor);
    investor->order = 0;
    // Half of 150 is 75, so a point 70 from the centre is inside only because of the scale;
    // unscaled, the box ends at 25 and the investor would be hit.
    artibox->scale = {3, 3};  // 150 x 150
    EXPECT_EQ(eng::Raycast(scene, {320 + 70, 480}).node, artibox);
}

// Overlapping boxes in many orders, equal orders, nested and switched off:
// the pick is always the last node of the draw order that takes the point.
TEST_F(Picking, ThePickIsTheLastTakerOfTheDrawOrder) {
    eng::Scene tree{"stack"};
    uint32_t seed = 7;
    // Gives 0 to n - 1 from a fixed seed, so the number sequence repeats on every run. The high
    // bits are used because the low bits of such a generator repeat after short cycles.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(n));
    };
    // The canvas sits at index 0, so it can be drawn as a parent below, while the rounds skip it
    // by starting at index 1.
    std::vector<Node*> nodes{&tree.canvas()};
    for (int i = 0; i < 120; ++i) {
        Node* parent = nodes[size_t(next(int(nodes.size())))];
        Node* n = Box(*parent, "n" + std::to_string(i), {float(next(40) - 20), float(next(40) - 20)},
                      {float(20 + next(60)), float(20 + next(60))}, next(3) != 0);
        n->order = next(4) - 1;  // many ties
        if (next(9) == 0) n->SetActive(false);
        if (next(6) == 0) n->clip = true;
        nodes.push_back(n);
    }
    // Each round after the first reorders, adds and moves some of them: what
    // a cast keeps between casts must follow. Rounds 2 and 3 lift a few
    // (drawn above the rest, out of their frames); round 4 switches off half
    // of them (themselves or a frame they lie in), round 5 all of them, and
    // round 6 switches them on and puts them back.
    std::vector<Node*> lifted;
    // Steps by two: from 1 takes entries 1, 3, 5 and from 0 takes 0, 2, 4. Entries 2 and 3 switch
    // their parent instead of themselves, unless that parent is the canvas, which would hide the
    // whole tree.
    auto switch_lifted = [&](size_t from, bool on) {
        for (size_t i = from; i < lifted.size(); i += 2) {
            Node* n = lifted[i];
            Node* off = i % 4 < 2 || n->parent() == &tree.canvas() ? n : n->parent();
            off->SetActive(on);
        }
    };
    for (int round = 0; round < 7; ++round) {
        for (int k = 0; round > 0 && (round < 4 || round == 6) && k < 30; ++k) {
            Node* n = nodes[1 + size_t(next(int(nodes.size()) - 1))];
            if (k % 3 == 0) n->order = next(4) - 1;
            if (k % 3 == 1) nodes.push_back(Box(*n, "late", {0, 0}, {30, 30}));
            // Moves the node with everything under it to the top level. Ownership passes straight
            // from the old parent to the canvas, so the pointers in the list stay valid.
            if (k % 3 == 2 && !n->IsAncestorOf(nodes[0])) tree.canvas().AddChild(n->Detach());
            if (k % 5 == 4) n->touch = !n->touch;
            if (k % 7 == 3) n->tag = n->tag.empty() ? "t" : "";
            // Holds for k = 0, 10 and 20, so each of the two rounds records three entries; the
            // same node may be recorded twice.
            if ((round == 2 || round == 3) && k % 10 == 0) {
                n->lift = 1 + next(3);
                lifted.push_back(n);
            }
        }
        if (round == 4) switch_lifted(1, false);
        if (round == 5) switch_lifted(0, false);
        if (round == 6) {
            switch_lifted(0, true);
            for (Node* n : lifted) n->lift = 0;
        }
        for (int x = -40; x <= 40; x += 8)
            for (int y = -40; y <= 40; y += 8) {
                const Vec2 canvas{float(x), float(y)};
                Node *want = nullptr, *want_tagged = nullptr;
                // The reference answer: walk the whole draw order and let each later taker
                // overwrite the earlier one. There is no test for active nodes here, so leaving
                // out switched-off ones rests on the draw order itself.
                for (Node* n : eng::DrawOrder(tree.canvas())) {
                    if (!eng::BoxContains(*n, canvas) || !eng::InsideClips(*n, canvas)) continue;
                    if (n->touch) want = n;
                    if (n->touch || !n->tag.empty()) want_tagged = n;
                }
                // The grid is in canvas units but a cast takes a screen point, hence the
                // conversion.
                const eng::RayHit hit = eng::Raycast(tree, tree.CanvasToScreen(canvas));
                EXPECT_EQ(hit.node, want) << "round " << round << " at " << x << ", " << y;
                const eng::RayHit tagged =
                    eng::Raycast(tree, tree.CanvasToScreen(canvas), eng::RayTargets::TouchableOrTagged);
                EXPECT_EQ(tagged.node, want_tagged) << "round " << round << " at " << x << ", " << y;
            }
    }
}

// Counts takers in the subtree by full recursion, the node itself included. A node that is both
// touchable and tagged counts once, and a switched-off one still counts.
uint32_t Takers(const Node& n, bool tagged_too) {
    uint32_t count = n.touch || (tagged_too && !n.tag.empty());
    for (auto& c : n.children()) count += Takers(*c, tagged_too);
    return count;
}

// The cast passes by branches that hold nothing to take: every way a
// branch gains or loses a taker must be seen by the next cast.
TEST_F(Picking, BranchesGainingOrLosingTakersAreSeen) {
    const Vec2 at{120, 80};  // on the coin, inside the bar
    struct Case {
        std::string why;
        std::function<void(eng::Scene&, Node& hud, Node& coin)> change;
        eng::RayTargets targets;
        std::string want;  // empty: nothing
    };
    auto bare = [](Node& hud, Node& coin) {  // nothing under the point takes it
        hud.touch = false;
        coin.touch = false;
    };
    const std::vector<Case> cases = {
        {"the coin switched back on", [&](eng::Scene&, Node& h, Node& c) { bare(h, c), c.touch = true; },
         eng::RayTargets::Touchable, "coin"},
        {"a tag set", [&](eng::Scene&, Node& h, Node& c) { bare(h, c), c.tag = "UI"; },
         eng::RayTargets::TouchableOrTagged, "coin"},
        {"a tag cleared again",
         [&](eng::Scene&, Node& h, Node& c) {
             bare(h, c);
             c.tag = "UI";
             c.tag = "";
         },
         eng::RayTargets::TouchableOrTagged, ""},
        {"a branch with a button added below",
         [&](eng::Scene&, Node& h, Node& c) {
             bare(h, c);
             auto branch = std::make_unique<Node>("branch");
             // The button joins the branch before the branch joins the tree, so its count has to
             // arrive with the whole subtree.
             Box(*branch, "late", {0, 0}, {20, 20});
             c.AddChild(std::move(branch));
         },
         eng::RayTargets::Touchable, "late"},
        {"a button moved in from another layer",
         [&](eng::Scene& s, Node& h, Node& c) {
             bare(h, c);
             // The button starts in the world layer; once moved, its {0, 0} is relative to the
             // coin, which puts it under the cast point.
             Node* far = Box(s.world(), "far", {0, 0}, {20, 20});
             c.AddChild(far->Detach());
         },
         eng::RayTargets::Touchable, "far"},
        {"the only button taken out", [&](eng::Scene&, Node& h, Node& c) { h.touch = false, c.Detach(); },
         eng::RayTargets::Touchable, ""},
        {"the only button destroyed and gone",
         [&](eng::Scene& s, Node& h, Node& c) {
             h.touch = false;
             c.Destroy();
             s.FlushDestroyed();
         },
         eng::RayTargets::Touchable, ""},
        {"a button under a destroyed one's sibling stays",
         [&](eng::Scene& s, Node& h, Node& c) {
             h.touch = false;
             // The twin has the coin's place and size, so the same point must find it once the
             // coin has been flushed.
             Box(h, "twin", {-200, 0}, {100, 60});
             c.Destroy();
             s.FlushDestroyed();
         },
         eng::RayTargets::Touchable, "twin"},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps changes from leaking into the next; the boxes repeat the
        // fixture's layout so that the point still lies on the coin.
        eng::Scene s{"branches"};
        Node* h = Box(s.canvas(), "hud", {0, 400}, {640, 160});
        Node* coin = Box(*h, "coin", {-200, 0}, {100, 60});
        Raycast(s, at);  // a first cast before the change
        // Some cases free the coin, so its pointer must not be used after this call.
        c.change(s, *h, *coin);
        const eng::RayHit hit = eng::Raycast(s, at, c.targets);
        EXPECT_EQ(hit ? hit.node->name.str() : "", c.want) << c.why;
        // Compares the kept count with a fresh one for both target sets, which catches a wrong
        // count even where the pick happens to be right.
        for (bool tagged : {false, true})
            EXPECT_EQ(s.root().TargetsBelow(tagged), Takers(s.root(), tagged)) << c.why;
    }
}

TEST_F(Picking, WorldBoxesFollowTheCamera) {
    scene.camera.pos = {1000, 0};
    EXPECT_FALSE(eng::Raycast(scene, {320, 480}));
    // Moving the investor to the camera's new x brings it back to the screen centre, while the box
    // stays behind at 0.
    investor->pos.x = 1000;
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node, investor);
}

TEST_F(Picking, PressSendsOnPressAndLiftSendsOnReleaseOnce) {
    std::vector<std::string> got;
    Node* target = scene.canvas().AddChild(std::make_unique<Node>("Pop_Upgrade"));
    // The text after the colon in the press string reaches the handler as its argument, so
    // "down:1" records "down1".
    eng::Messages::Register(target, "down", [&](const std::string& a) {
        got.push_back("down" + a);
        return std::nullopt;
    });
    eng::Messages::Register(target, "up", [&](const std::string&) {
        got.push_back("up");
        return std::nullopt;
    });
    coin->on_press = "Pop_Upgrade.down:1";
    coin->on_release = "Pop_Upgrade.up";
    eng::PressDispatcher d;
    // One frame of a single finger, always with id 7. The touch must be fed before the dispatch
    // that reads it, and the frame closed before the next one is fed.
    auto frame = [&](eng::TouchPhase ph, Vec2 at) {
        eng::Input::Feed({{7, at, ph}});
        d.Dispatch(scene);
        eng::Input::EndFrame();
    };
    frame(eng::TouchPhase::Began, {120, 80});
    // Holding still must not send the press again, and sliding off the coin must not send the
    // release early.
    frame(eng::TouchPhase::Stationary, {120, 80});
    frame(eng::TouchPhase::Moved, {500, 900});
    EXPECT_EQ(got, std::vector<std::string>{"down1"});
    frame(eng::TouchPhase::Ended, {500, 900});  // lifted elsewhere: still the pressed button's release
    EXPECT_EQ(got, (std::vector<std::string>{"down1", "up"}));
    // The release has already gone out, so another end, even on the coin itself, adds nothing.
    frame(eng::TouchPhase::Ended, {120, 80});
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
