#pragma once
// Touch input and the back key, as one frame sees them. A platform (or the
// console) feeds the touches of a frame before the frame runs; the loop
// clears them at the end of the frame. Screen points are design units from
// the window's top-left, y down (eng::Screen).
#include <map>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;  // finger
    Vec2 pos;    // screen point
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static void Feed(const Touch& t);
    static void Feed(const std::vector<Touch>& touches);
    // This frame's touches in feed order; with multi-touch off, only the
    // touches of the first finger fed this frame.
    static std::vector<Touch> Touches();
    static void SetMultiTouch(bool on);
    static bool MultiTouch();

    // The back key: held until released. TapBack() holds it for one frame.
    static void SetBack(bool held);
    static void TapBack();
    static bool BackHeld();

    // The touchable node the press dispatch found under a finger that went
    // down this frame (null: nothing), read before anything reacted to the
    // press. nullopt when no dispatch looked at that finger this frame.
    static void RecordPress(int id, Node* hit);
    static std::optional<Node*> PressedNode(int id);

    // Called by the loop after every frame.
    static void EndFrame();
    static void Reset();
};

}  // namespace eng
