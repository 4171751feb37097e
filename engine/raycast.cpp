#include "engine/raycast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene.h"

namespace eng {
namespace {

bool Takes(const Node& n, RayTargets t) {
    return n.touch || (t == RayTargets::TouchableOrTagged && !n.tag.empty());
}

// Sibling i in drawing position: by `order`, equal orders in sibling order.
struct DrawKey {
    int order;
    uint32_t index;
    bool operator<(const DrawKey& o) const { return order != o.order ? order < o.order : index < o.index; }
};

// The draw order walked front to back (engine/draw_order.h, reversed): the
// first node found that takes the touch is the one drawn last, on top, and
// what lies behind it is never looked at. `scratch` and `keys` are kept
// between calls, so a touch allocates nothing.
Node* FrontHit(Node& n, Vec2 p, RayTargets t, std::vector<Node*>& scratch, std::vector<DrawKey>& keys) {
    if (!n.active_self() || n.destroyed()) return nullptr;
    const auto& kids = n.children();
    if (!kids.empty()) {
        const size_t begin = scratch.size();
        bool sorted = true;
        for (const auto& k : kids) {
            sorted = sorted && (scratch.size() == begin || scratch.back()->order <= k->order);
            scratch.push_back(k.get());
        }
        if (!sorted) {
            keys.clear();
            for (uint32_t i = 0; i < kids.size(); ++i) keys.push_back({kids[i]->order, i});
            std::sort(keys.begin(), keys.end());
            for (size_t j = 0; j < keys.size(); ++j) scratch[begin + j] = kids[keys[j].index].get();
        }
        const size_t end = scratch.size();
        for (size_t i = end; i-- > begin;)
            if (Node* hit = FrontHit(*scratch[i], p, t, scratch, keys)) {
                scratch.resize(begin);
                return hit;
            }
        scratch.resize(begin);
    }
    return Takes(n, t) && BoxContains(n, p) ? &n : nullptr;
}

Node* TopHit(Node& layer, Vec2 p, RayTargets t) {
    static std::vector<Node*> scratch;  // a touch or three per frame walk the scene
    static std::vector<DrawKey> keys;
    if (!layer.active_in_hierarchy()) return nullptr;
    scratch.clear();
    return FrontHit(layer, p, t, scratch, keys);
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
