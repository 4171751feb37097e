#include "engine/press_dispatch.h"

#include <cmath>
#include <functional>

#include "engine/drag_area.h"
#include "engine/draw_order.h"
#include "engine/input.h"
#include "engine/raycast.h"
#include "engine/scene.h"
#include "engine/time.h"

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
            // Inside a list that scrolls, the press waits to see whether the
            // finger drags; not where something lifted above the list took it.
            DragArea* area = DragArea::At(scene, t.pos, hit.node);
            if (area && LiftedRoot(area->DragBox()) != LiftedRoot(hit.node)) area = nullptr;
            if (area) {
                held_[t.id] = Held{hit.node, area, t.pos, t.pos, {}, FrameCount(), FrameCount(), false};
                continue;
            }
            if (!hit) continue;
            pressed_[t.id] = hit.node;
            Send(scene, hit.node, hit.node->on_press);
        } else if (auto h = held_.find(t.id); h != held_.end()) {
            Held& d = h->second;
            const bool alive = DragArea::Alive(d.area);
            if (!d.dragging && std::hypot(t.pos.x - d.start.x, t.pos.y - d.start.y) >= DragArea::kSlop) {
                d.dragging = true;
                d.last = d.start;
            }
            if (d.dragging && (t.pos.x != d.last.x || t.pos.y != d.last.y)) {
                d.step = {t.pos.x - d.last.x, t.pos.y - d.last.y};
                d.moved_frame = FrameCount();
                if (alive) d.area->DragBy(d.step);
                d.last = t.pos;
            }
            if (t.phase != TouchPhase::Ended) continue;
            // A finger that rested before it lifted lets go without a push.
            if (FrameCount() > d.moved_frame + 1) d.step = {};
            const Held done = d;
            held_.erase(h);
            if (done.dragging) {
                if (alive) done.area->DragEnd(done.step);
            } else if (done.hit && InTree(scene.root(), done.hit) && !done.hit->destroyed()) {
                // A press that stayed put: it presses and lifts now.
                Send(scene, done.hit, done.hit->on_press);
                if (InTree(scene.root(), done.hit) && !done.hit->destroyed()) Send(scene, done.hit, done.hit->on_release);
            }
        } else if (t.phase == TouchPhase::Ended) {
            auto it = pressed_.find(t.id);
            if (it == pressed_.end()) continue;
            Node* n = it->second;
            pressed_.erase(it);
            if (InTree(scene.root(), n) && !n->destroyed()) Send(scene, n, n->on_release);
        }
    }
    // A finger resting on a hold button in a list: it is a press from now on.
    for (auto h = held_.begin(); h != held_.end();) {
        const Held& d = h->second;
        // Looked at only once it is known to be still there.
        const bool hold = !d.dragging && d.hit && FrameCount() >= d.began_frame + kHoldFrames &&
                          InTree(scene.root(), d.hit) && !d.hit->destroyed() && !d.hit->on_release.empty();
        if (!hold) {
            ++h;
            continue;
        }
        pressed_[h->first] = d.hit;
        Send(scene, d.hit, d.hit->on_press);
        h = held_.erase(h);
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
