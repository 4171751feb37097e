#pragma once
// The order nodes are drawn in, back to front; the renderer and the ray cast
// share it so that what is seen on top is what takes a touch.
// A node is drawn before its children; siblings' subtrees are drawn by
// ascending `order`, equal orders in sibling order (later on top). A lifted
// subtree (Node::lift above 0) is left out of its place and drawn after the
// rest of its layer, lower lifts first, equal lifts in the order met; a
// lifted node inside a lifted subtree comes after that subtree, and no
// clipping frame it lies in cuts it (engine/raycast.h). The world layer is
// drawn before the canvas layer.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scene;

namespace detail {

struct NoLeave {
    void operator()(Node&) const {}
};

template <class Visit, class Leave>
void WalkDrawOrder(Node& node, std::vector<Node*>& scratch, std::vector<Node*>& lifted, Visit& visit, Leave& leave) {
    if (!node.active_self() || node.destroyed()) return;
    if constexpr (std::is_same_v<decltype(visit(node)), bool>) {
        if (!visit(node)) return;
    } else {
        visit(node);
    }
    if (node.children().empty()) return leave(node);
    // The node keeps its children sorted while they and their orders stand
    // (a busy layer: a thousand flying pieces with a few boxes among them);
    // copied, so a visit may change the tree.
    const std::vector<Node*>& kids = node.ChildrenInDrawOrder();
    const size_t begin = scratch.size();
    scratch.insert(scratch.end(), kids.begin(), kids.end());
    const size_t end = scratch.size();
    for (size_t i = begin; i < end; ++i) {
        Node* k = scratch[i];
        if (k->lift > 0) {
            if (k->active_self() && !k->destroyed()) lifted.push_back(k);
            continue;
        }
        WalkDrawOrder(*k, scratch, lifted, visit, leave);
    }
    scratch.resize(begin);
    leave(node);
}

}  // namespace detail

// Visits the active, not destroyed nodes of one subtree back to front,
// without allocating once `scratch` has grown while siblings come in order
// (the renderer and the ray cast walk the whole scene every frame).
// `leave` is called for each visited node once its whole subtree is done
// (its lifted parts aside, which are walked on their own later). A visit
// that answers false passes by the rest of that node's subtree, lifted
// parts and `leave` included.
template <class Visit, class Leave = detail::NoLeave>
void ForEachInDrawOrder(Node& layer, std::vector<Node*>& scratch, Visit&& visit, Leave&& leave = {}) {
    if (!layer.active_in_hierarchy()) return;
    scratch.clear();
    std::vector<Node*> lifted;  // empty, and so free, while nothing is lifted
    detail::WalkDrawOrder(layer, scratch, lifted, visit, leave);
    while (!lifted.empty()) {
        // The lowest lift first; among equals the first met.
        auto low = std::min_element(lifted.begin(), lifted.end(),
                                    [](const Node* a, const Node* b) { return a->lift < b->lift; });
        Node* n = *low;
        lifted.erase(low);
        detail::WalkDrawOrder(*n, scratch, lifted, visit, leave);
    }
}

// The nearest of N and its parents that is lifted, null for none: two nodes
// with the same one are drawn in one run, nothing lifted between them.
inline const Node* LiftedRoot(const Node* n) {
    for (; n; n = n->parent())
        if (n->lift > 0) return n;
    return nullptr;
}

// Active, not destroyed nodes of one subtree, back to front.
std::vector<Node*> DrawOrder(Node& layer);
// World layer then canvas layer.
std::vector<Node*> DrawOrder(Scene& scene);

}  // namespace eng
