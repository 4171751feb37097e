#pragma once
// Posed tweens of a figure's parts, driven by a small state machine.
//
// An Animator sits on the figure's node and plays one clip at a time on the
// figure's children. Its state is chosen every frame from the node's
// anim_params; its playback speed is the node's anim_speed.
//
// Controller JSON (one file per figure):
//   {
//     "clips": {
//       "swing": {
//         "length": 0.5,              seconds at speed 1, > 0
//         "loop": true,               default true
//         "tracks": [
//           { "path": "arm/pick",     child path from the animator's node; "" is the node itself
//             "property": "rotation", x | y | rotation | scale | scale_x | scale_y | alpha | sprite
//             "interp": "linear",     linear | ease (smooth in and out) | step; sprite is always step
//             "keys": [[0, 0], [0.25, -80], [0.5, 0]] }   [time, value]; sprite values are names
//         ],
//         "events": [ { "time": 0.25, "name": "Sound_kok" } ]
//       }
//     },
//     "states": [
//       { "name": "skill", "clip": "skill", "when": { "skill": true } },
//       { "name": "swing", "clip": "swing", "when": { "kok": true } },
//       { "name": "idle",  "clip": "idle" }
//     ]
//   }
// States are tried in order and the first whose conditions all hold plays; a
// state without "when" always holds, so the fallback goes last (if none
// holds, the first state plays). A condition is "param": true (param ≠ 0),
// "param": false (param = 0, also when unset), "param": number (equal), or
// "param": [op, number] with op one of > >= < <= == !=.
// Alpha keys are 0..1 of the node colour's alpha; x and y are the local
// position; rotation is in degrees; scale sets both axes.
//
// Timing: each frame the clip time moves by dt × anim_speed (never backward).
// An event fires when the clip time passes it: once per loop, in time order,
// however many loops a long frame covers. An event at 0 fires when the state
// starts and at the start of every further loop. Changing state restarts the
// clip at 0; a change of speed alone does not. Events call the handler set
// with OnEvent(name); without one, the event is sent as an operation of that
// name to the animator's node (engine/messages.h). A handler that hides the
// figure or forces another state stops the rest of that frame's events.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node.h"

namespace eng {

class AnimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AnimProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Sprite };
enum class AnimInterp { Linear, Ease, Step };

struct AnimKey {
    float time = 0;
    float value = 0;
    std::string sprite;
};

struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::X;
    AnimInterp interp = AnimInterp::Linear;
    std::vector<AnimKey> keys;  // sorted by time
    // Where its path stands in its controller's parts (FromJson sets it),
    // -1 for none: the part is then looked up every frame.
    int part = -1;
    float ValueAt(float t) const;
    // The same, the search for t's key starting at `from`, which is left
    // at the key found (any value will do).
    float ValueAt(float t, size_t& from) const;
    const std::string& SpriteAt(float t) const;
};

inline float AnimTrack::ValueAt(float t, size_t& from) const {
    if (keys.empty()) return 0;
    if (!(t > keys.front().time)) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The last key at or before t; time moves on, so it is looked for from
    // the one found the frame before.
    size_t lo = from < keys.size() - 1 && keys[from].time <= t ? from : 0;
    while (keys[lo + 1].time <= t) ++lo;
    from = lo;
    const AnimKey& a = keys[lo];
    const AnimKey& b = keys[lo + 1];
    if (interp == AnimInterp::Step) return a.value;
    const float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    if (interp == AnimInterp::Ease) u = u * u * (3 - 2 * u);  // smooth in and out
    return a.value + (b.value - a.value) * u;
}

struct AnimEvent {
    float time = 0;
    std::string name;
};

struct AnimClip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

struct AnimCondition {
    enum class Op { Greater, GreaterEq, Less, LessEq, Equal, NotEqual };
    std::string param;
    Op op = Op::NotEqual;
    float value = 0;
    bool Holds(const AnimParams& params) const;
    bool Holds(float param_value) const;  // the parameter's value, 0 when unset
};

inline bool AnimCondition::Holds(float v) const {
    switch (op) {
        case Op::Greater: return v > value;
        case Op::GreaterEq: return v >= value;
        case Op::Less: return v < value;
        case Op::LessEq: return v <= value;
        case Op::Equal: return v == value;
        case Op::NotEqual: return v != value;
    }
    return false;
}

struct AnimState {
    std::string name;
    std::string clip;
    std::vector<AnimCondition> when;
};

struct AnimController {
    std::map<std::string, AnimClip> clips;
    std::vector<AnimState> states;
    // The tracks' paths, each once: an animator keeps what each names.
    std::vector<std::string> parts;

    // AnimError names the clip, track or state at fault.
    static std::shared_ptr<AnimController> FromJson(const nlohmann::json& doc);
    static std::shared_ptr<AnimController> FromFile(const std::string& path);
    const AnimState* Choose(const AnimParams& params) const;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimController> c) : controller_(std::move(c)) {}

    void SetController(std::shared_ptr<const AnimController> c);
    const AnimController* controller() const { return controller_.get(); }
    void OnEvent(const std::string& name, std::function<void()> fn);

    void Update(float dt) override;
    // Moves the clip by dt × anim_speed, fires events, poses the figure.
    void Advance(float dt);

    const std::string& CurrentState() const { return state_; }
    bool IsPlaying(const std::string& state) const { return state_ == state; }
    float StateTime() const { return float(time_); }  // seconds into the clip
    // Restarts a state now, whatever the parameters say (until they choose
    // another state on a later frame).
    void Play(const std::string& state);

private:
    void Enter(const AnimState& s);
    void FireEvents(const AnimClip& clip, double from, double to);
    void Fire(const std::string& name);
    void Pose(const AnimClip& clip, float t);
    Node* Part(const AnimTrack& track);
    const AnimClip* Clip() const { return clip_ptr_; }
    const AnimState* Choose();  // the controller's Choose(node->anim_params)

    std::shared_ptr<const AnimController> controller_;
    std::map<std::string, std::function<void()>> handlers_;
    std::string state_;
    const AnimState* state_ptr_ = nullptr;  // state_ in the controller
    std::string clip_;
    const AnimClip* clip_ptr_ = nullptr;  // clip_ in the controller, which never changes
    std::vector<size_t> keys_;  // by track of the clip, the key it posed from last
    // What a controller's part names below the node, found once and kept
    // while the way down stands: each node on it kept the children it had
    // (Node::KidsVersion()) and none of those taken is destroyed.
    struct PartAt {
        struct Step {
            Node* from = nullptr;
            uint64_t kids = 0;      // from's KidsVersion() then
            Node* to = nullptr;     // the child taken, null where none was named so
        };
        Node* root = nullptr;  // the node the steps start from
        std::vector<Step> steps;
        Node* part = nullptr;
        bool found = false;     // steps and part hold a lookup (never one through "..")
        uint64_t checked = 0;  // the pose that last found the steps standing
    };
    std::vector<PartAt> parts_;  // by part of the controller
    // Where each state's conditions read their parameter in the node's
    // anim_params (null: unset), in the states' order, for one Shape() of it.
    std::vector<const float*> params_;
    uint64_t params_shape_ = 0;
    bool params_known_ = false;
    uint64_t poses_ = 0;
    double time_ = 0;  // double: a frame must start exactly where the last one ended
    uint64_t generation_ = 0;  // bumps on every state start
};

}  // namespace eng
