#include "engine/drag_area.h"

#include <algorithm>

#include "engine/draw_order.h"
#include "engine/raycast.h"
#include "engine/scene.h"

namespace eng {

// Never destroyed: an area owned by a static (a fuzz target's game) may go
// after the function statics at exit, and must still find the list.
std::vector<DragArea*>& DragArea::All() {
    static auto* all = new std::vector<DragArea*>;
    return *all;
}

DragArea::DragArea() { All().push_back(this); }

DragArea::~DragArea() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool DragArea::Alive(const DragArea* area) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), area) != all.end();
}

DragArea* DragArea::At(Scene& scene, Vec2 screen, Node* hit) {
    std::vector<Node*> boxes;
    std::vector<DragArea*> areas;
    for (DragArea* a : All()) {
        Node* box = a->node ? a->DragBox() : nullptr;
        if (!box || box->scene() != &scene || !box->active_in_hierarchy() || box->destroyed()) continue;
        const Vec2 p = box->space() == Space::Canvas ? scene.ScreenToCanvas(screen) : scene.ScreenToWorld(screen);
        if (!BoxContains(*box, p) || !InsideClips(*box, p)) continue;
        boxes.push_back(box);
        areas.push_back(a);
    }
    if (areas.empty()) return nullptr;
    // Back to front: the last area drawn wins, and a pressable drawn after it
    // outside it (a popup above the list) takes the touch for itself.
    DragArea* found = nullptr;
    Node* found_box = nullptr;
    for (Node* n : DrawOrder(scene)) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == n) {
                found = areas[i];
                found_box = n;
            }
        if (n == hit && found_box && !found_box->IsAncestorOf(hit)) {
            found = nullptr;
            found_box = nullptr;
        }
    }
    return found;
}

}  // namespace eng
