#include "engine/raycast.h"

#include <cmath>

#include "engine/draw_order.h"
#include "engine/scene.h"

namespace eng {
namespace {

bool Takes(const Node& n, RayTargets t) {
    return n.touch || (t == RayTargets::TouchableOrTagged && !n.tag.empty());
}

// The last one drawn that takes the touch is the one on top.
Node* LastHit(Node& layer, Vec2 p, RayTargets t) {
    static std::vector<Node*> scratch;
    Node* top = nullptr;
    const Node* shut = nullptr;  // the outermost clipping frame the point lies outside of
    ForEachInDrawOrder(
        layer, scratch,
        [&](Node& n) {
            if (shut) return;
            if (Takes(n, t) && BoxContains(n, p)) top = &n;
            if (n.clip && !BoxContains(n, p)) shut = &n;
        },
        [&](Node& n) {
            if (shut == &n) shut = nullptr;
        });
    return top;
}

// The same draw order walked front to back, while nothing is lifted: the
// first node found that takes the touch is the one drawn last, and what lies
// behind it is never looked at. A frame the point lies outside of hides
// its whole subtree.
Node* FrontHit(Node& n, Vec2 p, RayTargets t) {
    if (!n.active_self() || n.destroyed() || !n.TargetsBelow(t == RayTargets::TouchableOrTagged)) return nullptr;
    if (n.clip && !BoxContains(n, p)) return nullptr;
    if (!n.children().empty()) {
        const std::vector<Node*>& kids = n.ChildrenInDrawOrder();
        for (size_t i = kids.size(); i-- > 0;)
            if (Node* hit = FrontHit(*kids[i], p, t)) return hit;
    }
    return Takes(n, t) && BoxContains(n, p) ? &n : nullptr;
}

// Whether the walk of this active layer meets a lifted node: one inside it
// whose parents up to the layer are all on and none destroyed. Messages and
// popups stay lifted while hidden, and a hidden one changes no order.
bool MeetsLifted(const Node& layer) {
    for (const Node* n : NodeLift::Lifted()) {
        const Node* a = n;
        for (; a && a != &layer; a = a->parent())
            if (!a->active_self() || a->destroyed()) break;
        if (a == &layer) return true;
    }
    return false;
}

// A touch or three per frame look through the whole scene.
Node* TopHit(Node& layer, Vec2 p, RayTargets t) {
    if (!layer.active_in_hierarchy()) return nullptr;
    if (MeetsLifted(layer)) return LastHit(layer, p, t);
    return FrontHit(layer, p, t);
}

}  // namespace

bool BoxContains(const Node& n, Vec2 p) {
    const Vec3 c = n.WorldPos();
    const Vec2 s = n.WorldScale();
    const Vec2 size = n.ShownSize();
    const float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

bool InsideClips(const Node& n, Vec2 p) {
    // A lifted node is drawn on its own, above every frame it lies in.
    for (const Node* a = &n; a && a->lift <= 0; a = a->parent())
        if (a->parent() && a->parent()->clip && !BoxContains(*a->parent(), p)) return false;
    return true;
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
