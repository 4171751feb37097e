#include "engine/drag_area.h"

#include <algorithm>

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

DragArea* DragArea::At(Scene& scene, Vec2 screen) {
    DragArea* found = nullptr;
    for (DragArea* a : All()) {
        Node* box = a->node ? a->DragBox() : nullptr;
        if (!box || box->scene() != &scene || !box->active_in_hierarchy() || box->destroyed()) continue;
        const Vec2 p = box->space() == Space::Canvas ? scene.ScreenToCanvas(screen) : scene.ScreenToWorld(screen);
        if (BoxContains(*box, p)) found = a;
    }
    return found;
}

}  // namespace eng
