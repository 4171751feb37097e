#pragma once
// A list or page that scrolls under the finger. A touch that begins inside
// a drag area's box is a press only while it stays within kSlop of where it
// began: then it presses what it began on when it lifts. Moved farther, it
// drags the area and presses nothing (engine/press_dispatch.h).
#include <vector>

#include "engine/node.h"

namespace eng {

class DragArea : public Behaviour {
public:
    static constexpr float kSlop = 12;  // screen units a press may wander

    DragArea();
    ~DragArea() override;
    DragArea(const DragArea&) = delete;
    DragArea& operator=(const DragArea&) = delete;

    // The node whose box is the area; null while it takes no drags.
    virtual Node* DragBox() { return node; }
    // The finger moved by `delta` screen units (y down) while dragging.
    virtual void DragBy(Vec2 delta) = 0;
    // It lifted, moving `step` screen units in its last frame.
    virtual void DragEnd(Vec2 step) {}

    // The topmost live area of the scene whose box holds a screen point,
    // unless `hit` (what the touch found) lies in front of it and outside it:
    // a popup opened over a list keeps its drags from it.
    static DragArea* At(Scene& scene, Vec2 screen, Node* hit);
    static bool Alive(const DragArea* area);

private:
    static std::vector<DragArea*>& All();
};

}  // namespace eng
