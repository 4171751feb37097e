/*
 * Reads animation controllers from JSON and plays them on a node. Parsing is strict and throws
 * AnimError with the place of the mistake, so playback can rely on clips longer than 0, sorted
 * keys and states whose clips exist. Each Advance picks a state from the node's parameters, fires
 * the events the step passes, then moves the clock and poses the node and its parts. Event
 * handlers may change the state or hide the node in the middle of a step, which generation_ and
 * the active check detect. Parameter places and part lookups are kept between frames and renewed
 * when the map or the tree changes.
 */
#include "engine/animator.h"
#include "engine/files.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/messages.h"

namespace eng {
namespace {

using nlohmann::json;

// Being noreturn, it lets the parsers end on a failure without a return value after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw AnimError("animation: " + where + ": " + what);
}

// Refuses misspelt fields instead of ignoring them. A name that starts with an underscore is let
// through, so a file can carry notes, and those are not read.
void OnlyKeys(const json& j, std::initializer_list<const char*> keys, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    for (auto& item : j.items()) {
        const std::string& k = item.key();
        if (!k.empty() && k[0] == '_') continue;
        if (std::find_if(keys.begin(), keys.end(), [&](const char* x) { return k == x; }) == keys.end())
            Fail(where, "unknown field \"" + k + "\"");
    }
}

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "must be a number");
    return v.get<float>();
}

AnimProperty ParseProperty(const json& v, const std::string& where) {
    static const std::map<std::string, AnimProperty> names = {
        {"x", AnimProperty::X},           {"y", AnimProperty::Y},
        {"rotation", AnimProperty::Rotation}, {"scale", AnimProperty::Scale},
        {"scale_x", AnimProperty::ScaleX}, {"scale_y", AnimProperty::ScaleY},
        {"alpha", AnimProperty::Alpha},   {"sprite", AnimProperty::Sprite}};
    if (v.is_string()) {
        auto it = names.find(v.get<std::string>());
        if (it != names.end()) return it->second;
    }
    Fail(where, "property must be x, y, rotation, scale, scale_x, scale_y, alpha or sprite");
}

AnimTrack ParseTrack(const json& j, const std::string& where) {
    OnlyKeys(j, {"path", "property", "interp", "keys"}, where);
    AnimTrack t;
    if (j.contains("path")) {
        if (!j["path"].is_string()) Fail(where, "path must be a string");
        t.path = j["path"].get<std::string>();
    }
    if (!j.contains("property")) Fail(where, "property is missing");
    t.property = ParseProperty(j["property"], where);
    if (j.contains("interp")) {
        const json& i = j["interp"];
        if (i == "linear") t.interp = AnimInterp::Linear;
        else if (i == "ease") t.interp = AnimInterp::Ease;
        else if (i == "step") t.interp = AnimInterp::Step;
        else Fail(where, "interp must be linear, ease or step");
    }
    // Sprite names cannot be blended, so this overrides whatever interp the file gave.
    if (t.property == AnimProperty::Sprite) t.interp = AnimInterp::Step;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        Fail(where, "keys must be a non-empty list of [time, value]");
    for (auto& k : j["keys"]) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number())
            Fail(where, "each key must be [time, value]");
        AnimKey key;
        key.time = k[0].get<float>();
        if (t.property == AnimProperty::Sprite) {
            if (!k[1].is_string()) Fail(where, "sprite keys take a sprite name");
            key.sprite = k[1].get<std::string>();
        } else {
            key.value = Number(k[1], where + " key value");
        }
        t.keys.push_back(key);
    }
    // SpriteAt depends on this order. The sort is stable, so keys with equal times stay as the
    // file lists them and the later one wins there.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return t;
}

AnimClip ParseClip(const std::string& name, const json& j) {
    const std::string where = "clip \"" + name + "\"";
    OnlyKeys(j, {"length", "loop", "tracks", "events"}, where);
    AnimClip c;
    c.name = name;
    if (!j.contains("length")) Fail(where, "length is missing");
    c.length = Number(j["length"], where + " length");
    // FireEvents divides by the length and Advance takes a remainder by it, so zero must not get
    // through.
    if (!(c.length > 0)) Fail(where, "length must be above 0");
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) Fail(where, "loop must be true or false");
        c.loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) Fail(where, "tracks must be a list");
        for (size_t i = 0; i < j["tracks"].size(); ++i)
            c.tracks.push_back(ParseTrack(j["tracks"][i], where + " track " + std::to_string(i)));
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) Fail(where, "events must be a list");
        for (auto& e : j["events"]) {
            const std::string ew = where + " event";
            OnlyKeys(e, {"time", "name"}, ew);
            if (!e.contains("name") || !e["name"].is_string()) Fail(ew, "name must be a string");
            if (!e.contains("time")) Fail(ew, "time is missing");
            AnimEvent ev{Number(e["time"], ew + " time"), e["name"].get<std::string>()};
            // Both ends are allowed: an event at 0 fires on the first step of the clip, and
            // FireEvents has a case of its own for one at the very end of a clip that does not
            // loop.
            if (ev.time < 0 || ev.time > c.length) Fail(ew, "time must lie within the clip");
            c.events.push_back(ev);
        }
        std::stable_sort(c.events.begin(), c.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    return c;
}

// A condition takes three forms: true means not 0 and false means 0, a bare number means equal to
// it, and a pair such as [">=", 2] names the comparison.
AnimCondition ParseCondition(const std::string& param, const json& v, const std::string& where) {
    using Op = AnimCondition::Op;
    AnimCondition c;
    c.param = param;
    if (v.is_boolean()) {
        c.op = v.get<bool>() ? Op::NotEqual : Op::Equal;
        c.value = 0;
    } else if (v.is_number()) {
        c.op = Op::Equal;
        c.value = v.get<float>();
    } else if (v.is_array() && v.size() == 2 && v[0].is_string() && v[1].is_number()) {
        static const std::map<std::string, Op> ops = {{">", Op::Greater}, {">=", Op::GreaterEq},
                                                      {"<", Op::Less},    {"<=", Op::LessEq},
                                                      {"==", Op::Equal},  {"!=", Op::NotEqual}};
        auto it = ops.find(v[0].get<std::string>());
        if (it == ops.end()) Fail(where, "unknown comparison \"" + v[0].get<std::string>() + "\"");
        c.op = it->second;
        c.value = v[1].get<float>();
    } else {
        Fail(where, "condition on \"" + param + "\" must be true, false, a number or [op, number]");
    }
    return c;
}

}  // namespace

// For a single reading: the key position starts at 0 and is dropped afterwards, while Pose keeps
// one for each track.
float AnimTrack::ValueAt(float t) const {
    size_t from = 0;
    return ValueAt(t, from);
}

// The last key at or before t wins. With keys at 0 and 0.5, a time of 0.49 gives the first sprite
// and 0.5 the second; a time before the first key also gives the first. The reference points into
// the track, or to a static empty string when there are no keys.
const std::string& AnimTrack::SpriteAt(float t) const {
    static const std::string none;
    if (keys.empty()) return none;
    const AnimKey* cur = &keys.front();
    for (auto& k : keys)
        if (k.time <= t) cur = &k;
    return cur->sprite;
}

// A parameter that was never set counts as 0, so a condition of false holds for it.
bool AnimCondition::Holds(const AnimParams& params) const {
    auto it = params.find(param);
    return Holds(it == params.end() ? 0.0f : it->second);
}

std::shared_ptr<AnimController> AnimController::FromJson(const json& doc) {
    OnlyKeys(doc, {"clips", "states"}, "controller");
    auto c = std::make_shared<AnimController>();
    if (!doc.contains("clips") || !doc["clips"].is_object()) Fail("controller", "clips must be an object");
    // Clips come before states, because each state's clip name is checked against them.
    for (auto& [name, clip] : doc["clips"].items()) c->clips[name] = ParseClip(name, clip);
    for (auto& [name, clip] : c->clips)
        for (AnimTrack& t : clip.tracks) {
            // Tracks with the same path share one number across all clips, so an Animator can keep
            // one lookup for each part. Paths a, b, a get 0, 1, 0. For a new path the search ends
            // at the current size, which is the index the push below gives it.
            auto at = std::find(c->parts.begin(), c->parts.end(), t.path);
            t.part = int(at - c->parts.begin());
            if (at == c->parts.end()) c->parts.push_back(t.path);
        }
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        Fail("controller", "states must be a non-empty list");
    for (size_t i = 0; i < doc["states"].size(); ++i) {
        const json& s = doc["states"][i];
        const std::string where = "state " + std::to_string(i);
        OnlyKeys(s, {"name", "clip", "when"}, where);
        AnimState st;
        if (!s.contains("name") || !s["name"].is_string()) Fail(where, "name must be a string");
        st.name = s["name"].get<std::string>();
        if (!s.contains("clip") || !s["clip"].is_string()) Fail("state \"" + st.name + "\"", "clip must be a string");
        st.clip = s["clip"].get<std::string>();
        if (!c->clips.count(st.clip)) Fail("state \"" + st.name + "\"", "unknown clip \"" + st.clip + "\"");
        if (s.contains("when")) {
            if (!s["when"].is_object()) Fail("state \"" + st.name + "\"", "when must be an object");
            for (auto& [p, v] : s["when"].items())
                st.when.push_back(ParseCondition(p, v, "state \"" + st.name + "\""));
        }
        c->states.push_back(st);
    }
    return c;
}

std::shared_ptr<AnimController> AnimController::FromFile(const std::string& path) {
    const std::optional<std::string> text = files::Read(path);
    // Thrown outside the try, so the path is not put in front of the message a second time.
    if (!text) throw AnimError("animation: cannot read " + path);
    try {
        return FromJson(json::parse(*text));
    } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
        throw AnimError(path + ": not valid JSON: " + e.what());
    } catch (const AnimError& e) {
        throw AnimError(path + ": " + e.what());
    }
}

// The order of the states is their priority: the first whose conditions all hold is taken. A state
// without conditions always holds, so those after it are never chosen here. If none holds, the
// first state is used.
const AnimState* AnimController::Choose(const AnimParams& params) const {
    for (auto& s : states)
        if (std::all_of(s.when.begin(), s.when.end(), [&](auto& c) { return c.Holds(params); })) return &s;
    return states.empty() ? nullptr : &states.front();
}

// The kept state, clip and parameter places belong to the old controller, so all are dropped and
// the next Advance chooses afresh. The parameter places must go even when the map has not changed,
// since they follow the old controller's list of conditions.
void Animator::SetController(std::shared_ptr<const AnimController> c) {
    controller_ = std::move(c);
    parts_.clear();
    params_known_ = false;
    state_.clear();
    state_ptr_ = nullptr;
    clip_.clear();
    clip_ptr_ = nullptr;
    time_ = 0;
}

// One handler per name: a second call replaces the first. An event with a handler is not sent to
// the node as a message.
void Animator::OnEvent(const std::string& name, std::function<void()> fn) { handlers_[name] = std::move(fn); }

// The state must belong to controller_, because its address is kept. Raising generation_ tells a
// step still in progress that its clip is no longer the current one, even when the same state is
// entered again.
void Animator::Enter(const AnimState& s) {
    state_ = s.name;
    state_ptr_ = &s;
    clip_ = s.clip;
    auto it = controller_->clips.find(clip_);
    clip_ptr_ = it == controller_->clips.end() ? nullptr : &it->second;
    time_ = 0;
    ++generation_;
}

// Restarts the state even if it is already playing, and poses at once so that no old pose is left
// until the next update. An unknown name changes nothing. The next Advance still follows the
// parameters and may leave this state again.
void Animator::Play(const std::string& state) {
    if (!controller_) return;
    for (auto& s : controller_->states)
        if (s.name == state) {
            Enter(s);
            if (const AnimClip* c = Clip()) Pose(*c, 0);
            return;
        }
}

void Animator::Update(float dt) { Advance(dt); }

void Animator::Advance(float dt) {
    if (!controller_ || !node) return;
    // Comparing the address first avoids most string comparisons. States that share a name count
    // as the same one, so moving between them does not restart the clip.
    if (const AnimState* s = Choose(); s && s != state_ptr_ && s->name != state_) Enter(*s);
    const AnimClip* clip = Clip();
    if (!clip) return;
    // A negative speed counts as 0: the clip stands still and never runs backwards. A step of 0
    // fires no events but still poses.
    const double step = double(dt) * std::max(0.0f, node->anim_speed);
    const double from = time_;
    double to = from + step;
    const uint64_t gen = generation_;
    if (step > 0) FireEvents(*clip, from, to);
    // Stops before time_ is written, or the old clip's time would overwrite the start of the state
    // just entered.
    if (gen != generation_ || !node->active_in_hierarchy()) return;  // a handler moved us on
    // The overshoot is carried into the next lap: with a length of 2, going from 1.9 by 0.3 gives
    // 2.2 and leaves 0.2. A clip that does not loop stays at its end.
    if (clip->loop) to = std::fmod(to, double(clip->length));
    else to = std::min(to, double(clip->length));
    time_ = to;
    Pose(*clip, float(time_));
}

// The same choice, the parameters read where they were found while the
// map kept its names.
const AnimState* Animator::Choose() {
    const AnimParams& params = node->anim_params;
    // Pointers into the map stay good while no name is added or removed. Changed values need no
    // new search, as they are read through the pointers.
    if (!params_known_ || params.Shape() != params_shape_) {
        params_.clear();
        for (auto& s : controller_->states)
            for (auto& c : s.when) {
                auto it = params.find(c.param);
                // Null stands for a name the map lacks and is read as 0 below. If the name is
                // added later, the shape changes and this list is built again.
                params_.push_back(it == params.end() ? nullptr : &it->second);
            }
        params_shape_ = params.Shape();
        params_known_ = true;
    }
    const float* const* at = params_.data();
    for (auto& s : controller_->states) {
        bool holds = true;
        for (auto& c : s.when) {
            // No early exit once a condition fails: the position must pass every condition, or the
            // following states would read the wrong parameters.
            holds = holds && c.Holds(*at ? **at : 0.0f);
            ++at;
        }
        if (holds) return &s;
    }
    return controller_->states.empty() ? nullptr : &controller_->states.front();
}

// Fires what lies from the start of the step up to, but not including, its end, so an event on the
// border of two steps fires once. Stops as soon as a handler enters another state or the node goes
// inactive.
void Animator::FireEvents(const AnimClip& clip, double from, double to) {
    if (clip.events.empty()) return;
    const uint64_t gen = generation_;
    const double len = clip.length;
    auto stop = [&] { return gen != generation_ || !node->active_in_hierarchy(); };
    if (!clip.loop) {
        const double end = std::min(to, len);
        for (auto& e : clip.events) {
            // The end of the clip needs its own test, because the range leaves out its upper
            // limit. With a length of 1 and a step from 0.9 to 1.1, an event at 1 fires; the next
            // step starts from 1 and does not fire it again.
            const bool passed = (e.time >= from && e.time < end) || (e.time == len && end >= len && from < len);
            if (!passed) continue;
            Fire(e.name);
            if (stop()) return;
        }
        return;
    }
    // Goes through each lap the step touches, so a long frame skips nothing. With a length of 2
    // and a step from 1.9 to 4.3, an event at 0.1 fires for 2.1 and again for 4.1.
    for (long long k = (long long)std::floor(from / len); k * len < to; ++k)
        for (auto& e : clip.events) {
            const double at = k * len + e.time;
            if (at < from || at >= to) continue;
            Fire(e.name);
            if (stop()) return;
        }
}

void Animator::Fire(const std::string& name) {
    auto it = handlers_.find(name);
    if (it != handlers_.end()) {
        // A copy, because the handler may register another under its own name and so replace the
        // stored function while it runs.
        auto fn = it->second;
        fn();
        return;
    }
    Messages::Send(node, name);
}

// What node->Find(track.path) gives now.
Node* Animator::Part(const AnimTrack& track) {
    // A track without a number in this controller's parts cannot be kept, so it is looked up each
    // time.
    if (track.part < 0 || !controller_ || size_t(track.part) >= controller_->parts.size())
        return node->Find(track.path);
    if (parts_.size() != controller_->parts.size()) parts_.assign(controller_->parts.size(), PartAt{});
    PartAt& p = parts_[size_t(track.part)];
    // Posing changes no tree: steps that stood for one track stand for the next.
    if (p.found && p.checked == poses_) return p.part;
    // The kept steps are checked from the root down, ending at the first that fails, so a deeper
    // node is looked at only after the step leading to it has held.
    bool stands = p.found && p.root == node;
    for (size_t i = 0; stands && i < p.steps.size(); ++i) {
        const PartAt::Step& s = p.steps[i];
        stands = s.from->KidsVersion() == s.kids && (!s.to || !s.to->destroyed());
    }
    if (!stands) {
        // Node::Find's walk, the way down kept.
        p.steps.clear();
        p.root = p.part = node;
        p.found = true;
        const std::string& path = track.path;
        for (size_t start = 0; start <= path.size() && p.part;) {
            size_t slash = path.find('/', start);
            if (slash == std::string::npos) slash = path.size();
            const std::string_view name(path.data() + start, slash - start);
            start = slash + 1;
            // Empty names and dots stay where they are, so an empty path gives the animated node
            // itself.
            if (name.empty() || name == ".") continue;
            if (name == "..") {  // up the tree: a parent changes unseen from here
                p.found = false;
                return node->Find(path);
            }
            PartAt::Step s{p.part, p.part->KidsVersion(), nullptr};
            for (auto& c : p.part->children())
                if (!c->destroyed() && c->name == name) {
                    s.to = c.get();
                    break;
                }
            // A miss is kept too, with a null end. The part then stays missing without another
            // search until that parent's list of children changes.
            p.steps.push_back(s);
            p.part = s.to;
        }
    }
    p.checked = poses_;
    return p.part;
}

void Animator::Pose(const AnimClip& clip, float t) {
    // A new number for this pose, so that checks made during an earlier one no longer count.
    ++poses_;
    keys_.resize(clip.tracks.size());
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& tr = clip.tracks[i];
        // The part the last track of it found this pose, else a look.
        const size_t slot = size_t(tr.part);  // -1: none
        Node* n = slot < parts_.size() && parts_[slot].found && parts_[slot].checked == poses_ ? parts_[slot].part
                                                                                             : Part(tr);
        // A part the tree lacks is skipped, and the other tracks still apply.
        if (!n) continue;
        const float v = tr.property == AnimProperty::Sprite ? 0.0f : tr.ValueAt(t, keys_[i]);
        // Tracks apply in list order, so where two set the same field, such as scale and then
        // scale_x, the later one wins.
        switch (tr.property) {
            case AnimProperty::X: n->pos.x = v; break;
            case AnimProperty::Y: n->pos.y = v; break;
            case AnimProperty::Rotation: n->rotation = v; break;
            case AnimProperty::Scale: n->scale.x = n->scale.y = v; break;
            case AnimProperty::ScaleX: n->scale.x = v; break;
            case AnimProperty::ScaleY: n->scale.y = v; break;
            // Clamped before the conversion so that it fits a byte: 0.5 becomes 128, and anything
            // above 1 becomes 255.
            case AnimProperty::Alpha: n->color.a = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); break;
            case AnimProperty::Sprite: n->sprite = tr.SpriteAt(t); break;
        }
    }
}

}  // namespace eng
