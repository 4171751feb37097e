#include "engine/raycast.h"

#include <cmath>
#include <vector>

#include "engine/scene.h"

namespace eng {
namespace {

bool Takes(const Node& n, RayTargets t) {
    return n.touch || (t == RayTargets::TouchableOrTagged && !n.tag.empty());
}

// The draw order walked front to back (engine/draw_order.h, reversed): the
// first node found that takes the touch is the one drawn last, on top, and
// what lies behind it is never looked at.
Node* FrontHit(Node& n, Vec2 p, RayTargets t) {
    if (!n.active_self() || n.destroyed()) return nullptr;
    if (!n.children().empty()) {
        const std::vector<Node*>& kids = n.ChildrenInDrawOrder();
        for (size_t i = kids.size(); i-- > 0;)
            if (Node* hit = FrontHit(*kids[i], p, t)) return hit;
    }
    return Takes(n, t) && BoxContains(n, p) ? &n : nullptr;
}

Node* TopHit(Node& layer, Vec2 p, RayTargets t) {
    return layer.active_in_hierarchy() ? FrontHit(layer, p, t) : nullptr;
}

}  // namespace

bool BoxContains(const Node& n, Vec2 p) {
    const Vec3 c = n.WorldPos();
    const Vec2 s = n.WorldScale();
    const Vec2 size = n.ShownSize();
    const float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

RayHit Raycast(Scene& scene, Vec2 screen, RayTargets targets) {
    Node* hit = TopHit(scene.canvas(), scene.ScreenToCanvas(screen), targets);
    if (!hit) hit = TopHit(scene.world(), scene.ScreenToWorld(screen), targets);
    RayHit r;
    r.node = hit;
    if (hit) r.tag = hit->tag;
    return r;
}

}  // namespace eng
