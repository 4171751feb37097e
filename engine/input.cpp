/*
 * Keeps one shared input state between the code that feeds it and the code that reads it. Touches
 * and press results pile up until EndFrame empties them, while the multi-touch switch and a held
 * back key outlast the frame.
 */
#include "engine/input.h"

namespace eng {
namespace {
struct State {
    std::vector<Touch> touches;
    bool multi_touch = true;
    bool back_held = false;
    bool back_once = false;
    std::map<int, Node*> pressed;  // finger -> what its press found
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Input::Feed(const Touch& t) { S().touches.push_back(t); }
void Input::Feed(const std::vector<Touch>& touches) {
    S().touches.insert(S().touches.end(), touches.begin(), touches.end());
}

std::vector<Touch> Input::Touches() {
    if (S().multi_touch || S().touches.empty()) return S().touches;
    std::vector<Touch> out;
    // If fingers 3, 5 and 3 were fed, only the two touches of 3 remain.
    const int first = S().touches.front().id;
    for (const Touch& t : S().touches)
        if (t.id == first) out.push_back(t);
    return out;
}

void Input::SetMultiTouch(bool on) { S().multi_touch = on; }
bool Input::MultiTouch() { return S().multi_touch; }
void Input::SetBack(bool held) {
    S().back_held = held;
    // Either call also cancels a pending tap, so SetBack(false) releases the key at once.
    S().back_once = false;
}
void Input::TapBack() { S().back_once = true; }
bool Input::BackHeld() { return S().back_held || S().back_once; }

void Input::RecordPress(int id, Node* hit) { S().pressed[id] = hit; }
std::optional<Node*> Input::PressedNode(int id) {
    auto it = S().pressed.find(id);
    if (it == S().pressed.end()) return std::nullopt;
    return it->second;
}

void Input::EndFrame() {
    S().touches.clear();
    S().pressed.clear();
    S().back_once = false;
}

// Unlike EndFrame, this also turns multi-touch on again.
void Input::Reset() { S() = State{}; }

}  // namespace eng
