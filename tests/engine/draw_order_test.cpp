// The painter's order the renderer and the ray cast share, against a plain
// model of it: a node, then its children's subtrees by ascending order, ties
// in child order, hidden and destroyed subtrees left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw_order.h"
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

}  // namespace
