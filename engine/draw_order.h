#pragma once
// The order nodes are drawn in, back to front; the renderer and the ray cast
// share it so that what is seen on top is what takes a touch.
// A node is drawn before its children; siblings' subtrees are drawn by
// ascending `order`, equal orders in sibling order (later on top). The world
// layer is drawn before the canvas layer.
#include <vector>

#include "engine/node.h"

namespace eng {

class Scene;

// Active, not destroyed nodes of one subtree, back to front.
std::vector<Node*> DrawOrder(Node& layer);
// World layer then canvas layer.
std::vector<Node*> DrawOrder(Scene& scene);

}  // namespace eng
