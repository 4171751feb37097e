#pragma once
// The order nodes are drawn in, back to front; the renderer and the ray cast
// share it so that what is seen on top is what takes a touch.
// A node is drawn before its children; siblings' subtrees are drawn by
// ascending `order`, equal orders in sibling order (later on top). The world
// layer is drawn before the canvas layer.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scene;

namespace detail {

struct NoLeave {
    void operator()(Node&) const {}
};

template <class Visit, class Leave>
void WalkDrawOrder(Node& node, std::vector<Node*>& scratch, Visit& visit, Leave& leave) {
    if (!node.active_self() || node.destroyed()) return;
    visit(node);
    const auto& kids = node.children();
    if (kids.empty()) return leave(node);
    const size_t begin = scratch.size();
    bool sorted = true;
    for (const auto& k : kids) {
        sorted = sorted && (scratch.size() == begin || scratch.back()->order <= k->order);
        scratch.push_back(k.get());
    }
    // Mostly in order already; a busy layer (a thousand flying pieces with a
    // few boxes among them) is sorted in n log n, not by insertion.
    if (!sorted)
        std::stable_sort(scratch.begin() + std::ptrdiff_t(begin), scratch.end(),
                         [](const Node* a, const Node* b) { return a->order < b->order; });
    const size_t end = scratch.size();
    for (size_t i = begin; i < end; ++i) WalkDrawOrder(*scratch[i], scratch, visit, leave);
    scratch.resize(begin);
    leave(node);
}

}  // namespace detail

// Visits the active, not destroyed nodes of one subtree back to front,
// without allocating once `scratch` has grown while siblings come in order
// (the renderer and the ray cast walk the whole scene every frame).
// `leave` is called for each visited node once its whole subtree is done.
template <class Visit, class Leave = detail::NoLeave>
void ForEachInDrawOrder(Node& layer, std::vector<Node*>& scratch, Visit&& visit, Leave&& leave = {}) {
    if (!layer.active_in_hierarchy()) return;
    scratch.clear();
    detail::WalkDrawOrder(layer, scratch, visit, leave);
}

// Active, not destroyed nodes of one subtree, back to front.
std::vector<Node*> DrawOrder(Node& layer);
// World layer then canvas layer.
std::vector<Node*> DrawOrder(Scene& scene);

}  // namespace eng
