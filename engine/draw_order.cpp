/*
 * Collects the shared back-to-front walk into lists; the scene version appends the canvas after
 * the world, so canvas nodes come out on top.
 */
#include "engine/draw_order.h"

#include "engine/scene.h"

namespace eng {

std::vector<Node*> DrawOrder(Node& layer) {
    std::vector<Node*> out, scratch;
    ForEachInDrawOrder(layer, scratch, [&](Node& n) { out.push_back(&n); });
    return out;
}

std::vector<Node*> DrawOrder(Scene& scene) {
    std::vector<Node*> out = DrawOrder(scene.world());
    std::vector<Node*> canvas = DrawOrder(scene.canvas());
    out.insert(out.end(), canvas.begin(), canvas.end());
    return out;
}

}  // namespace eng
