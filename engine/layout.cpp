#include "engine/layout.h"
#include "engine/files.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/behaviour_registry.h"
#include "engine/scene.h"

namespace eng {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LayoutError("layout: node \"" + where + "\": " + what);
}

struct Builder {
    const std::map<std::string, json>& templates;
    bool attach_behaviours;
    std::vector<std::string> template_stack;

    std::unique_ptr<Node> Build(const json& j, const std::string& where, bool top_level);

private:
    void Apply(Node& n, const std::string& key, const json& v, const std::string& where);
};

float Num(const json& v, const std::string& where, const std::string& key) {
    if (!v.is_number()) Fail(where, "field \"" + key + "\" must be a number");
    return v.get<float>();
}

bool Bool(const json& v, const std::string& where, const std::string& key) {
    if (!v.is_boolean()) Fail(where, "field \"" + key + "\" must be true or false");
    return v.get<bool>();
}

std::string Str(const json& v, const std::string& where, const std::string& key) {
    if (!v.is_string()) Fail(where, "field \"" + key + "\" must be a string");
    return v.get<std::string>();
}

std::vector<float> Nums(const json& v, size_t lo, size_t hi, const std::string& where,
                        const std::string& key, const std::string& shape) {
    if (!v.is_array() || v.size() < lo || v.size() > hi)
        Fail(where, "field \"" + key + "\" must be " + shape);
    std::vector<float> out;
    for (auto& e : v) {
        if (!e.is_number()) Fail(where, "field \"" + key + "\" must be " + shape);
        out.push_back(e.get<float>());
    }
    return out;
}

int HexByte(const std::string& s, size_t at, bool& ok) {
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) ok = false;
        v = v * 16 + (d < 0 ? 0 : d);
    }
    return v;
}

Color ParseColor(const json& v, const std::string& where, const std::string& key) {
    const std::string shape = "[r, g, b], [r, g, b, a] with 0-255 values, or \"#RRGGBB[AA]\"";
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(where, "field \"" + key + "\" must be " + shape);
        bool ok = true;
        Color c{uint8_t(HexByte(s, 1, ok)), uint8_t(HexByte(s, 3, ok)), uint8_t(HexByte(s, 5, ok)),
                uint8_t(s.size() == 9 ? HexByte(s, 7, ok) : 255)};
        if (!ok) Fail(where, "field \"" + key + "\" must be " + shape);
        return c;
    }
    const std::vector<float> n = Nums(v, 3, 4, where, key, shape);
    for (float x : n)
        if (x < 0 || x > 255) Fail(where, "field \"" + key + "\" must be " + shape);
    return {uint8_t(n[0]), uint8_t(n[1]), uint8_t(n[2]), uint8_t(n.size() == 4 ? n[3] : 255)};
}

template <class E>
E Choice(const json& v, const std::map<std::string, E>& options, const std::string& where,
         const std::string& key) {
    std::string names;
    for (auto& [n, e] : options) names += (names.empty() ? "\"" : ", \"") + n + "\"";
    if (v.is_string()) {
        auto it = options.find(v.get<std::string>());
        if (it != options.end()) return it->second;
    }
    Fail(where, "field \"" + key + "\" must be one of " + names);
}

std::string ChildWhere(const std::string& where, const json& child, size_t index) {
    std::string name;
    if (child.is_object() && child.contains("name") && child["name"].is_string())
        name = child["name"].get<std::string>();
    if (name.empty()) name = "#" + std::to_string(index);
    return where + "/" + name;
}

void Builder::Apply(Node& n, const std::string& key, const json& v, const std::string& where) {
    if (key == "name") n.name = Str(v, where, key);
    else if (key == "tag") n.tag = Str(v, where, key);
    else if (key == "active") n.SetActive(Bool(v, where, key));
    else if (key == "pos") {
        auto p = Nums(v, 2, 3, where, key, "[x, y] or [x, y, z]");
        n.pos = {p[0], p[1], p.size() == 3 ? p[2] : 0.0f};
    } else if (key == "scale") {
        if (v.is_number()) n.scale = {v.get<float>(), v.get<float>()};
        else {
            auto s = Nums(v, 2, 2, where, key, "a number or [x, y]");
            n.scale = {s[0], s[1]};
        }
    } else if (key == "rotation") n.rotation = Num(v, where, key);
    else if (key == "sprite") n.sprite = Str(v, where, key);
    else if (key == "size") {
        auto s = Nums(v, 2, 2, where, key, "[w, h]");
        n.size = {s[0], s[1]};
    } else if (key == "color") n.color = ParseColor(v, where, key);
    else if (key == "outline") n.outline = ParseColor(v, where, key);
    else if (key == "order") {
        if (!v.is_number_integer()) Fail(where, "field \"order\" must be an integer");
        n.order = v.get<int>();
    } else if (key == "flip_x") n.flip_x = Bool(v, where, key);
    else if (key == "fill") n.fill = Num(v, where, key);
    else if (key == "fill_method")
        n.fill_method = Choice<FillMethod>(v,
                                           {{"none", FillMethod::None},
                                            {"horizontal", FillMethod::Horizontal},
                                            {"vertical", FillMethod::Vertical},
                                            {"radial", FillMethod::Radial}},
                                           where, key);
    else if (key == "anchor")
        n.anchor = Choice<Anchor>(
            v, {{"none", Anchor::None}, {"top", Anchor::Top}, {"bottom", Anchor::Bottom}, {"cover", Anchor::Cover}},
            where, key);
    else if (key == "text") n.text = Str(v, where, key);
    else if (key == "font_size") n.font_size = Num(v, where, key);
    else if (key == "bold") n.bold = Bool(v, where, key);
    else if (key == "align")
        n.align = Choice<TextAlign>(
            v, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
            where, key);
    else if (key == "wrap") n.wrap = Num(v, where, key);
    else if (key == "box") {
        auto b = Nums(v, 2, 2, where, key, "[w, h]");
        if (b[0] < 0 || b[1] < 0) Fail(where, "field \"box\" must not be negative");
        n.box = {b[0], b[1]};
    } else if (key == "min_font_size") n.min_font_size = Num(v, where, key);
    else if (key == "touch") n.touch = Bool(v, where, key);
    else if (key == "clip") n.clip = Bool(v, where, key);
    else if (key == "on_press") n.on_press = Str(v, where, key);
    else if (key == "on_release") n.on_release = Str(v, where, key);
    else if (key == "anim_speed") n.anim_speed = Num(v, where, key);
    else if (key == "anim_params") {
        if (!v.is_object()) Fail(where, "field \"anim_params\" must be an object");
        for (auto& [p, pv] : v.items()) {
            if (pv.is_boolean()) n.anim_params[p] = pv.get<bool>() ? 1.0f : 0.0f;
            else if (pv.is_number()) n.anim_params[p] = pv.get<float>();
            else Fail(where, "anim_params \"" + p + "\" must be a number or true/false");
        }
    } else if (key == "behaviours") {
        if (!v.is_array()) Fail(where, "field \"behaviours\" must be a list of names");
        for (auto& b : v) {
            const std::string name = Str(b, where, "behaviours");
            if (attach_behaviours && !BehaviourRegistry::AttachTo(name, n))
                Fail(where, "unknown behaviour \"" + name + "\"");
        }
    } else
        Fail(where, "unknown field \"" + key + "\"");
}

std::unique_ptr<Node> Builder::Build(const json& j, const std::string& where, bool top_level) {
    if (!j.is_object()) Fail(where, "a node must be an object");
    std::unique_ptr<Node> n;
    if (j.contains("template")) {
        const std::string t = Str(j["template"], where, "template");
        auto it = templates.find(t);
        if (it == templates.end()) Fail(where, "unknown template \"" + t + "\"");
        for (auto& open : template_stack)
            if (open == t) Fail(where, "template \"" + t + "\" uses itself");
        template_stack.push_back(t);
        n = Build(it->second, "template " + t, false);
        template_stack.pop_back();
    } else {
        n = std::make_unique<Node>();
    }
    // "active" last: a node switched off is built whole first.
    for (auto& [key, v] : j.items()) {
        if (key.empty() || key[0] == '_' || key == "template" || key == "children" || key == "active") continue;
        if (key == "space") {
            if (!top_level) Fail(where, "field \"space\" is only allowed on the entries of \"nodes\"");
            Choice<Space>(v, {{"world", Space::World}, {"canvas", Space::Canvas}}, where, key);
            continue;
        }
        Apply(*n, key, v, where);
    }
    if (j.contains("children")) {
        const json& kids = j["children"];
        if (!kids.is_array()) Fail(where, "field \"children\" must be a list of nodes");
        for (size_t i = 0; i < kids.size(); ++i)
            n->AddChild(Build(kids[i], ChildWhere(where, kids[i], i), false));
    }
    if (j.contains("active")) Apply(*n, "active", j["active"], where);
    return n;
}

Space SpaceOf(const json& j) {
    if (j.is_object() && j.contains("space") && j["space"] == "canvas") return Space::Canvas;
    return Space::World;
}

}  // namespace

std::shared_ptr<Layout> Layout::FromJson(const json& doc) {
    if (!doc.is_object()) throw LayoutError("layout: the document must be an object");
    for (auto& [key, v] : doc.items())
        if (key != "camera" && key != "templates" && key != "nodes" && (key.empty() || key[0] != '_'))
            throw LayoutError("layout: unknown top-level field \"" + key + "\"");
    std::shared_ptr<Layout> l(new Layout());
    l->doc_ = doc;
    if (doc.contains("templates")) {
        if (!doc["templates"].is_object()) throw LayoutError("layout: \"templates\" must be an object");
        for (auto& [name, t] : doc["templates"].items()) {
            json root = t;
            if (root.is_object() && !root.contains("name")) root["name"] = name;
            l->templates_[name] = root;
        }
    }
    if (doc.contains("nodes") && !doc["nodes"].is_array())
        throw LayoutError("layout: \"nodes\" must be a list of nodes");
    if (doc.contains("camera")) {
        const json& c = doc["camera"];
        if (!c.is_object()) throw LayoutError("layout: \"camera\" must be an object");
        for (auto& [key, v] : c.items()) {
            if (key == "pos") Nums(v, 2, 2, "camera", key, "[x, y]");
            else if (key == "height") Num(v, "camera", key);
            else throw LayoutError("layout: camera: unknown field \"" + key + "\"");
        }
    }
    // Check everything now, so a broken layout fails at load, not at the
    // first Instantiate in the middle of a game.
    Builder check{l->templates_, false, {}};
    for (auto& [name, t] : l->templates_) {
        check.template_stack = {name};
        check.Build(t, "template " + name, false);
    }
    check.template_stack.clear();
    if (doc.contains("nodes")) {
        const json& nodes = doc["nodes"];
        for (size_t i = 0; i < nodes.size(); ++i) check.Build(nodes[i], ChildWhere("nodes", nodes[i], i), true);
    }
    return l;
}

std::shared_ptr<Layout> Layout::FromText(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
        throw LayoutError(std::string("layout: not valid JSON: ") + e.what());
    }
    return FromJson(doc);
}

std::shared_ptr<Layout> Layout::FromFile(const std::string& path) {
    const std::optional<std::string> text = files::Read(path);
    if (!text) throw LayoutError("layout: cannot read " + path);
    try {
        return FromText(*text);
    } catch (const LayoutError& e) {
        throw LayoutError(path + ": " + e.what());
    }
}

void Layout::BuildInto(Scene& scene) const {
    scene.layout = shared_from_this();
    if (doc_.contains("camera")) {
        const json& c = doc_["camera"];
        if (c.contains("pos")) scene.camera.pos = {c["pos"][0].get<float>(), c["pos"][1].get<float>()};
        if (c.contains("height")) scene.camera.height = c["height"].get<float>();
    }
    if (!doc_.contains("nodes")) return;
    Builder b{templates_, true, {}};
    const json& nodes = doc_["nodes"];
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node& layer = SpaceOf(nodes[i]) == Space::Canvas ? scene.canvas() : scene.world();
        layer.AddChild(b.Build(nodes[i], ChildWhere("nodes", nodes[i], i), true));
    }
}

std::unique_ptr<Node> Layout::BuildTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) throw LayoutError("layout: unknown template \"" + name + "\"");
    Builder b{templates_, true, {name}};
    return b.Build(it->second, "template " + name, false);
}

Node* Layout::Instantiate(const std::string& name, Node& parent) const {
    return parent.AddChild(BuildTemplate(name));
}

Node* Instantiate(const std::string& name, Node& parent) {
    Scene* s = parent.scene();
    if (!s || !s->layout) throw LayoutError("layout: no layout for template \"" + name + "\"");
    return s->layout->Instantiate(name, parent);
}

}  // namespace eng
