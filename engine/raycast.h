#pragma once
// Which node a screen point touches: the topmost in draw order
// (engine/draw_order.h) among active nodes that take touches, whose size box
// — centred on its WorldPos, scaled by its WorldScale, rotation ignored —
// holds the point. Canvas nodes are above world nodes. A node that takes
// touches covers what lies under it, whether or not it has an on_press, so a
// popup's touchable backdrop keeps presses from the scene behind it. A node
// inside a clipping frame (Node::clip) takes only the points inside it.
#include <string>

#include "engine/node.h"

namespace eng {

class Scene;

enum class RayTargets {
    Touchable,          // nodes with touch = true
    TouchableOrTagged,  // also nodes with a non-empty tag
};

struct RayHit {
    Node* node = nullptr;
    std::string tag;  // the hit node's tag
    explicit operator bool() const { return node != nullptr; }
};

RayHit Raycast(Scene& scene, Vec2 screen_point, RayTargets targets = RayTargets::Touchable);
bool BoxContains(const Node& n, Vec2 layer_point);
// Whether a layer point lies inside every clipping frame above the node.
bool InsideClips(const Node& n, Vec2 layer_point);

}  // namespace eng
