#include "engine/draw_order.h"

#include <algorithm>

#include "engine/scene.h"

namespace eng {
namespace {
void Append(Node& n, std::vector<Node*>& out) {
    if (n.destroyed() || !n.active_self()) return;
    out.push_back(&n);
    std::vector<Node*> kids;
    for (auto& c : n.children()) kids.push_back(c.get());
    std::stable_sort(kids.begin(), kids.end(), [](Node* a, Node* b) { return a->order < b->order; });
    for (Node* c : kids) Append(*c, out);
}
}  // namespace

std::vector<Node*> DrawOrder(Node& layer) {
    std::vector<Node*> out;
    if (layer.active_in_hierarchy()) Append(layer, out);
    return out;
}

std::vector<Node*> DrawOrder(Scene& scene) {
    std::vector<Node*> out = DrawOrder(scene.world());
    std::vector<Node*> canvas = DrawOrder(scene.canvas());
    out.insert(out.end(), canvas.begin(), canvas.end());
    return out;
}

}  // namespace eng
