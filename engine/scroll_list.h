#pragma once
// A list whose rows move under the finger. It sits on the node that holds the
// rows (its children, top to bottom, each with its height in `size`; rows
// that all stand at one height make a line, left to right, scrolled
// sideways); the parent is the frame: it clips everything in it and takes
// the drags. The
// arrow buttons "scroll_up" and "scroll_down" and a "scroll_thumb" on its
// track are found by name beside the frame (under the frame's parent), so
// they may stand outside the cut. A list joins with "behaviours": ["ScrollList"] on
// its rows' node in the layout, or ScrollList::Join in code.
//
// The rows follow the finger pixel by pixel, glide on after a quick release,
// and come to rest where a whole row meets the top (a line: the left edge)
// of the frame. The node
// answers "scroll_up" and "scroll_down" (one row), "ScrollTo N" (row N + 1 at
// the top, at once) and "first_row" (which row is at the top).
#include <vector>

#include "engine/drag_area.h"

namespace eng {

class ScrollList : public DragArea {
public:
    static ScrollList* Join(Node& rows);  // the list on that node, added when missing

    void Attached() override;
    void Created() override;
    void Shown() override;
    void Update(float dt) override;

    Node* DragBox() override;  // the frame, while the rows are taller than it
    void DragBy(Vec2 delta) override;
    void DragEnd(Vec2 step) override;

    void StepBy(int rows);  // the arrows: whole rows, at once
    void ScrollTo(int row);
    int first_row() const;       // the row nearest the top of the frame
    int last_first_row() const;  // the first row of the last whole page
    float offset() const { return offset_; }  // local units the rows have moved up (a line: left)
    bool across() const { return across_; }    // a line of rows side by side
    bool resting() const { return mode_ == Mode::Rest; }
    // The rows changed (added, removed, resized): measure them again.
    void Refresh();

private:
    enum class Mode { Rest, Drag, Glide, Settle };
    Node* frame() const;
    float ScreenToLocal() const;  // local units per screen unit
    float MaxOffset() const { return stops_.empty() ? 0.0f : stops_.back(); }
    int NearestStop(float at) const;
    void SettleNear(float at);
    void Place();

    std::vector<float> stops_;  // the offsets where a row meets the top, up to the last page
    float base_ = 0;            // the rows' place along the list as laid out
    bool measured_ = false, across_ = false;
    float offset_ = 0, velocity_ = 0, target_ = 0;
    Mode mode_ = Mode::Rest;
};

}  // namespace eng
