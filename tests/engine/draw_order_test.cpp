// The painter's order the renderer and the ray cast share, against a plain
// model of it: a node, then its children's subtrees by ascending order, ties
// in child order, hidden and destroyed subtrees left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_order.h"
#include "engine/raycast.h"
#include "engine/scene.h"

namespace {

// A tree with equal and unequal orders, negative orders, hidden and
// destroyed subtrees, several levels deep.
// Unsigned, so the generator wraps instead of overflowing.
void Grow(eng::Node& parent, int depth, uint32_t& seed) {
    for (int i = 0; i < 4; ++i) {
        auto n = std::make_unique<eng::Node>("n" + std::to_string(seed));
        seed = seed * 1103515245u + 12345u;
        n->order = static_cast<int>((seed >> 8) % 3) - 1;
        eng::Node* raw = parent.AddChild(std::move(n));
        if ((seed >> 12) % 7 == 0) raw->SetActive(false);
        if ((seed >> 14) % 11 == 0) raw->Destroy();
        if (depth > 0) Grow(*raw, depth - 1, seed);
    }
}

void Model(eng::Node& n, std::vector<eng::Node*>& out) {
    if (n.destroyed() || !n.active_self()) return;
    out.push_back(&n);
    std::vector<eng::Node*> kids;
    for (auto& c : n.children()) kids.push_back(c.get());
    std::stable_sort(kids.begin(), kids.end(), [](eng::Node* a, eng::Node* b) { return a->order < b->order; });
    for (eng::Node* c : kids) Model(*c, out);
}

TEST(DrawOrder, WalksBackToFrontAsThePainterWould) {
    for (uint32_t start : {1u, 7u, 42u, 1234u}) {
        eng::Scene scene("order");
        uint32_t seed = start;
        Grow(scene.world(), 3, seed);
        Grow(scene.canvas(), 2, seed);
        for (eng::Node* layer : {&scene.world(), &scene.canvas()}) {
            std::vector<eng::Node*> want;
            Model(*layer, want);
            EXPECT_EQ(eng::DrawOrder(*layer), want) << "seed " << start;
            EXPECT_GT(want.size(), 10u);
        }
    }
}

// Each node keeps its children sorted between walks: every way their order
// can change must show in the next walk.
TEST(DrawOrder, FollowsEveryChangeSinceTheLastWalk) {
    eng::Scene scene("again");
    eng::Node& c = scene.canvas();
    for (int i = 0; i < 5; ++i) {
        eng::Node* k = c.AddChild(std::make_unique<eng::Node>("k" + std::to_string(i)));
        k->order = i / 2;
        for (int j = 0; j < 3; ++j) k->AddChild(std::make_unique<eng::Node>("g" + std::to_string(j)))->order = -j;
    }
    auto kid = [&c](size_t i) { return c.children()[i % c.children().size()].get(); };
    struct Case {
        const char* why;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"an order raised", [&] { kid(0)->order = 7; }},
        {"an order lowered below the rest", [&] { kid(3)->order = -5; }},
        {"an order set to what it was", [&] { kid(1)->order = int(kid(1)->order); }},
        {"a grandchild's order", [&] { kid(2)->children().front()->order = 9; }},
        {"a child added", [&] { c.AddChild(std::make_unique<eng::Node>("late"))->order = 0; }},
        {"a child taken out", [&] { kid(1)->Detach(); }},
        {"a child moved under another, then reordered",
         [&] {
             eng::Node* to = kid(0);
             eng::Node* moved = to->AddChild(kid(1)->Detach());
             moved->order = -3;
         }},
        {"a child destroyed and gone",
         [&] {
             kid(2)->Destroy();
             scene.FlushDestroyed();
         }},
        {"a child reordered while out of the tree",
         [&] {
             std::unique_ptr<eng::Node> out = kid(0)->Detach();
             out->order = 4;
             c.AddChild(std::move(out));
         }},
    };
    for (const Case& k : cases) {
        eng::DrawOrder(c);  // a walk before the change
        k.change();
        std::vector<eng::Node*> want;
        Model(c, want);
        EXPECT_EQ(eng::DrawOrder(c), want) << k.why;
        std::vector<eng::Node*> kids;
        for (auto& kid : c.children()) kids.push_back(kid.get());
        std::stable_sort(kids.begin(), kids.end(), [](eng::Node* a, eng::Node* b) { return a->order < b->order; });
        EXPECT_EQ(c.ChildrenInDrawOrder(), kids) << k.why << ": none gone, none missing";
    }
}

// A lifted subtree leaves its place: it is drawn after the rest of the
// layer, lower lifts first, one lifted inside another after its holder, and
// the ray cast finds it first where it covers a node that is not lifted.
TEST(DrawOrder, LiftedSubtreesComeLastInTheOrderOfTheirLifts) {
    eng::Scene scene("lift");
    eng::Node& c = scene.canvas();
    auto add = [](eng::Node& parent, const char* name, int order, int lift) {
        eng::Node* n = parent.AddChild(std::make_unique<eng::Node>(name));
        n->order = order;
        n->lift = lift;
        n->size = {100, 100};
        n->touch = true;
        return n;
    };
    eng::Node* a = add(c, "a", 5, 0);
    add(*a, "a1", 0, 0);
    eng::Node* b = add(*a, "b", 0, 3);  // deep in a, lifted highest
    add(*b, "b1", 0, 1);                // lifted inside a lifted one
    add(c, "c", 9, 0);
    add(c, "d", 0, 2);
    add(c, "hidden", 0, 4)->SetActive(false);
    std::vector<std::string> names;
    for (eng::Node* n : eng::DrawOrder(c)) names.push_back(n->name);
    EXPECT_EQ(names, (std::vector<std::string>{"canvas", "a", "a1", "c", "d", "b", "b1"}));
    // All of them lie on the screen's middle: the last one drawn takes it.
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node->name, "b1");
    b->lift = 0;
    EXPECT_EQ(eng::Raycast(scene, {320, 480}).node->name, "d") << "put back, b is under c again";
}

}  // namespace
