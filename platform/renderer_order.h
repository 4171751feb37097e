#pragma once
// The painter's order walk, without allocating once `scratch` has grown:
// a node, then its children's subtrees by ascending `order`, ties in child
// order; inactive and destroyed subtrees skipped. Same order as
// eng::DrawOrder, which the ray cast uses, so what is seen on top is what
// takes a touch.
#include <vector>

#include "engine/node.h"

namespace plat {

namespace detail {

template <class Visit>
void WalkDrawOrder(eng::Node& node, std::vector<eng::Node*>& scratch, Visit& visit) {
    if (!node.active_self() || node.destroyed()) return;
    visit(node);
    const auto& kids = node.children();
    if (kids.empty()) return;
    const size_t begin = scratch.size();
    for (const auto& k : kids) scratch.push_back(k.get());
    for (size_t i = begin + 1; i < scratch.size(); ++i) {  // insertion sort: stable, no buffer
        eng::Node* n = scratch[i];
        size_t j = i;
        while (j > begin && scratch[j - 1]->order > n->order) {
            scratch[j] = scratch[j - 1];
            --j;
        }
        scratch[j] = n;
    }
    const size_t end = scratch.size();
    for (size_t i = begin; i < end; ++i) WalkDrawOrder(*scratch[i], scratch, visit);
    scratch.resize(begin);
}

}  // namespace detail

template <class Visit>
void ForEachInDrawOrder(eng::Node& layer, std::vector<eng::Node*>& scratch, Visit&& visit) {
    if (!layer.active_in_hierarchy()) return;
    scratch.clear();
    detail::WalkDrawOrder(layer, scratch, visit);
}

}  // namespace plat
