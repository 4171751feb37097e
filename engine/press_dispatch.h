#pragma once
// Turns this frame's touches into button messages: a touch that begins on a
// touchable node (engine/raycast.h) sends its on_press; when that finger
// lifts, the node it pressed sends its on_release, wherever the finger is.
// Holding a finger sends nothing more. Inside a list that scrolls
// (engine/drag_area.h) a touch presses only when it lifts without dragging,
// or, on a button that acts while held (it has an on_release, like the
// upgrade buttons' repeat), once it has rested there for kHoldFrames.
#include <map>
#include <string>

#include "engine/messages.h"
#include "engine/node.h"

namespace eng {

class Scene;
class DragArea;
struct Touch;

class PressDispatcher {
public:
    static constexpr uint64_t kHoldFrames = 15;  // a quarter of a second at 60 fps

    // Handles the touches of this frame (Input::Touches()).
    void Dispatch(Scene& scene);
    void Reset() {
        pressed_.clear();
        held_.clear();
    }

    // Every message sent, for the console and tests.
    struct Sent {
        Node* node;
        std::string command;
        SendResult result;
    };
    const std::vector<Sent>& last_frame() const { return last_; }

private:
    void Send(Scene& scene, Node* n, const std::string& command);
    std::map<int, Node*> pressed_;  // finger -> node it pressed
    struct Held {  // a finger down in a drag area: a press or a drag, not known yet
        Node* hit;
        DragArea* area;
        Vec2 start, last, step;  // step: its last move
        uint64_t moved_frame;    // when it last moved
        uint64_t began_frame;
        bool dragging;
    };
    std::map<int, Held> held_;
    std::vector<Sent> last_;
};

// The touchable node a touch pressed: for a finger that went down this frame,
// what the dispatch found before any press changed the scene (a closed popup
// does not uncover what lay behind it); otherwise what lies under it now.
Node* PressTarget(Scene& scene, const Touch& t);

// A touch that pressed anything of the HUD layer (a button, a popup's frame
// or backdrop, a lock cover) belongs to the HUD: the game field never sees it.
bool TakenByHud(Scene& scene, const Touch& t);

}  // namespace eng
