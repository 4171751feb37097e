#include "engine/press_dispatch.h"

#include <functional>

#include "engine/input.h"
#include "engine/raycast.h"
#include "engine/scene.h"

namespace eng {
namespace {
// The pressed node may have been deleted since; only trust a pointer that is
// still in the tree.
bool InTree(Node& root, const Node* n) {
    if (&root == n) return true;
    for (auto& c : root.children())
        if (InTree(*c, n)) return true;
    return false;
}
}  // namespace

void PressDispatcher::Send(Scene& scene, Node* n, const std::string& command) {
    if (command.empty()) return;
    last_.push_back({n, command, Messages::SendCommand(scene, command)});
}

void PressDispatcher::Dispatch(Scene& scene) {
    last_.clear();
    for (const Touch& t : Input::Touches()) {
        if (t.phase == TouchPhase::Began) {
            RayHit hit = Raycast(scene, t.pos);
            // Recorded before anything reacts: whoever looks at this finger
            // later in the frame sees the scene as the finger found it.
            Input::RecordPress(t.id, hit.node);
            if (!hit) continue;
            pressed_[t.id] = hit.node;
            Send(scene, hit.node, hit.node->on_press);
        } else if (t.phase == TouchPhase::Ended) {
            auto it = pressed_.find(t.id);
            if (it == pressed_.end()) continue;
            Node* n = it->second;
            pressed_.erase(it);
            if (InTree(scene.root(), n) && !n->destroyed()) Send(scene, n, n->on_release);
        }
    }
}

Node* PressTarget(Scene& scene, const Touch& t) {
    if (t.phase == TouchPhase::Began)
        if (std::optional<Node*> n = Input::PressedNode(t.id)) return *n;
    return Raycast(scene, t.pos).node;
}

bool TakenByHud(Scene& scene, const Touch& t) {
    const Node* n = PressTarget(scene, t);
    return n && n->space() == Space::Canvas;
}

}  // namespace eng
