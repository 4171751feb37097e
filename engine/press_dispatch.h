#pragma once
// Turns this frame's touches into button messages: a touch that begins on a
// touchable node (engine/raycast.h) sends its on_press; when that finger
// lifts, the node it pressed sends its on_release, wherever the finger is.
// Holding a finger sends nothing more.
#include <map>
#include <string>

#include "engine/messages.h"
#include "engine/node.h"

namespace eng {

class Scene;

class PressDispatcher {
public:
    // Handles the touches of this frame (Input::Touches()).
    void Dispatch(Scene& scene);
    void Reset() { pressed_.clear(); }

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
    std::vector<Sent> last_;
};

}  // namespace eng
