#pragma once
// The behaviour on the node a scene tags with a name, the way the rooms find
// each other's managers ("ui_manager", "front_manager", ...).
#include <string>

#include "engine/node.h"
#include "engine/scene.h"

namespace eng {

// Null when there is no scene, no node with the tag, or no T on it.
template <class T>
T* Tagged(Scene* s, const std::string& tag) {
    Node* n = s ? s->FindWithTag(tag) : nullptr;
    return n ? n->Get<T>() : nullptr;
}

// The same, in the scene the node is in.
template <class T>
T* Tagged(const Node* from, const std::string& tag) {
    return Tagged<T>(from ? from->scene() : nullptr, tag);
}

}  // namespace eng
