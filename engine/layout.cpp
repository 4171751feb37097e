/*
 * Turns a JSON layout into node trees in two stages: compiling checks a description and turns each
 * field into a small setter holding its parsed value, and making replays those setters onto new
 * nodes. Loading compiles the whole document once and drops the result, so mistakes in it surface
 * as a LayoutError before anything is built. Building a scene compiles its nodes again, this time
 * with behaviours, while a template asked for by name is compiled on first use and its plan kept.
 * A shelved node can also be dressed again from such a plan instead of being made anew.
 */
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

// Being noreturn, this may stand as the last statement of a function that returns a value, as
// Choice and Builder::Field do.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LayoutError("layout: node \"" + where + "\": " + what);
}

using Step = std::function<void(Node&)>;

// Reads a layout's node into a Plan, checking every field on the way.
struct Builder {
    // A reference into the layout's own map, so a Builder must not outlive its Layout.
    const std::map<std::string, json>& templates;
    // False for the check at load: behaviour names must still be strings, but their step does
    // nothing.
    bool attach_behaviours;
    // Templates now being compiled, outermost first. Whoever compiles a template's body directly
    // must put its name here first, or a template using itself is noticed one round later.
    std::vector<std::string> template_stack;

    // top_level is true for the entries of "nodes" and false for children and templates; it
    // decides whether "space" is accepted.
    std::shared_ptr<const Layout::Plan> Compile(const json& j, const std::string& where, bool top_level);

private:
    Step Field(const std::string& key, const json& v, const std::string& where);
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

// Accepts lo to hi numbers, both included. The shape text describes the expected form, and serves
// for a wrong length and a wrong element alike.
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

// Reads two hex digits, so s must reach at least to at + 2. "1F" gives 1 * 16 + 15 = 31. A bad
// digit counts as 0 and clears ok, which is never set back to true, so one flag can cover several
// calls.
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
        // The length is checked before HexByte indexes the string: 7 characters for "#RRGGBB", 9
        // with alpha.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(where, "field \"" + key + "\" must be " + shape);
        bool ok = true;
        Color c{uint8_t(HexByte(s, 1, ok)), uint8_t(HexByte(s, 3, ok)), uint8_t(HexByte(s, 5, ok)),
                uint8_t(s.size() == 9 ? HexByte(s, 7, ok) : 255)};
        if (!ok) Fail(where, "field \"" + key + "\" must be " + shape);
        return c;
    }
    const std::vector<float> n = Nums(v, 3, 4, where, key, shape);
    // The range must be checked before the casts below, since converting a float outside 0-255 to
    // uint8_t is undefined. Fractions are cut off, so 127.9 becomes 127.
    for (float x : n)
        if (x < 0 || x > 255) Fail(where, "field \"" + key + "\" must be " + shape);
    return {uint8_t(n[0]), uint8_t(n[1]), uint8_t(n[2]), uint8_t(n.size() == 4 ? n[3] : 255)};
}

// E has to be named by the caller, as it cannot be deduced from a braced list. A value that is not
// a string gets the same error as an unknown one, listing the options in the map's sorted order.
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

// Extends the path shown in errors, for example "nodes/menu/#2" for a third child without a usable
// name. A name that would come from the child's template is not looked up.
std::string ChildWhere(const std::string& where, const json& child, size_t index) {
    std::string name;
    if (child.is_object() && child.contains("name") && child["name"].is_string())
        name = child["name"].get<std::string>();
    if (name.empty()) name = "#" + std::to_string(index);
    return where + "/" + name;
}

// Checks the value now and returns a step that owns its parsed copy, so a plan needs no JSON once
// compiled. A step may run on many nodes, so it must leave its captured values unchanged.
Step Builder::Field(const std::string& key, const json& v, const std::string& where) {
    if (key == "name") return [x = Str(v, where, key)](Node& n) { n.name = x; };
    if (key == "tag") return [x = Str(v, where, key)](Node& n) { n.tag = x; };
    if (key == "active") return [x = Bool(v, where, key)](Node& n) { n.SetActive(x); };
    if (key == "pos") {
        auto p = Nums(v, 2, 3, where, key, "[x, y] or [x, y, z]");
        return [x = Vec3{p[0], p[1], p.size() == 3 ? p[2] : 0.0f}](Node& n) { n.pos = x; };
    }
    if (key == "scale") {
        Vec2 x;
        // One number scales both axes.
        if (v.is_number()) x = {v.get<float>(), v.get<float>()};
        else {
            auto s = Nums(v, 2, 2, where, key, "a number or [x, y]");
            x = {s[0], s[1]};
        }
        return [x](Node& n) { n.scale = x; };
    }
    if (key == "rotation") return [x = Num(v, where, key)](Node& n) { n.rotation = x; };
    if (key == "sprite") return [x = Str(v, where, key)](Node& n) { n.sprite = x; };
    if (key == "size") {
        auto s = Nums(v, 2, 2, where, key, "[w, h]");
        return [x = Vec2{s[0], s[1]}](Node& n) { n.size = x; };
    }
    if (key == "color") return [x = ParseColor(v, where, key)](Node& n) { n.color = x; };
    if (key == "outline") return [x = ParseColor(v, where, key)](Node& n) { n.outline = x; };
    if (key == "order") {
        // A number written as 3.0 is refused too, because the parser holds it as floating point.
        if (!v.is_number_integer()) Fail(where, "field \"order\" must be an integer");
        return [x = v.get<int>()](Node& n) { n.order = x; };
    }
    if (key == "flip_x") return [x = Bool(v, where, key)](Node& n) { n.flip_x = x; };
    if (key == "fill") return [x = Num(v, where, key)](Node& n) { n.fill = x; };
    if (key == "fill_method") {
        const FillMethod x = Choice<FillMethod>(v,
                                                {{"none", FillMethod::None},
                                                 {"horizontal", FillMethod::Horizontal},
                                                 {"vertical", FillMethod::Vertical},
                                                 {"radial", FillMethod::Radial}},
                                                where, key);
        return [x](Node& n) { n.fill_method = x; };
    }
    if (key == "anchor") {
        const Anchor x = Choice<Anchor>(
            v, {{"none", Anchor::None}, {"top", Anchor::Top}, {"bottom", Anchor::Bottom}, {"cover", Anchor::Cover}},
            where, key);
        return [x](Node& n) { n.anchor = x; };
    }
    if (key == "text") return [x = Str(v, where, key)](Node& n) { n.text = x; };
    if (key == "font_size") return [x = Num(v, where, key)](Node& n) { n.font_size = x; };
    if (key == "bold") return [x = Bool(v, where, key)](Node& n) { n.bold = x; };
    if (key == "align") {
        const TextAlign x = Choice<TextAlign>(
            v, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, where, key);
        return [x](Node& n) { n.align = x; };
    }
    if (key == "wrap") return [x = Num(v, where, key)](Node& n) { n.wrap = x; };
    if (key == "box") {
        auto b = Nums(v, 2, 2, where, key, "[w, h]");
        if (b[0] < 0 || b[1] < 0) Fail(where, "field \"box\" must not be negative");
        return [x = Vec2{b[0], b[1]}](Node& n) { n.box = x; };
    }
    if (key == "min_font_size") return [x = Num(v, where, key)](Node& n) { n.min_font_size = x; };
    if (key == "touch") return [x = Bool(v, where, key)](Node& n) { n.touch = x; };
    if (key == "clip") return [x = Bool(v, where, key)](Node& n) { n.clip = x; };
    if (key == "on_press") return [x = Str(v, where, key)](Node& n) { n.on_press = x; };
    if (key == "on_release") return [x = Str(v, where, key)](Node& n) { n.on_release = x; };
    if (key == "anim_speed") return [x = Num(v, where, key)](Node& n) { n.anim_speed = x; };
    if (key == "anim_params") {
        if (!v.is_object()) Fail(where, "field \"anim_params\" must be an object");
        std::vector<std::pair<std::string, float>> params;
        for (auto& [p, pv] : v.items()) {
            if (pv.is_boolean()) params.emplace_back(p, pv.get<bool>() ? 1.0f : 0.0f);
            else if (pv.is_number()) params.emplace_back(p, pv.get<float>());
            else Fail(where, "anim_params \"" + p + "\" must be a number or true/false");
        }
        // Entries are set one by one, so parameters from the template survive unless this node
        // gives the same name.
        return [params = std::move(params)](Node& n) {
            for (auto& [p, x] : params) n.anim_params[p] = x;
        };
    }
    if (key == "behaviours") {
        if (!v.is_array()) Fail(where, "field \"behaviours\" must be a list of names");
        std::vector<std::string> names;
        for (auto& b : v) names.push_back(Str(b, where, "behaviours"));
        // The names were checked above, but whether they are registered is not known until a
        // build, where an unknown one throws.
        if (!attach_behaviours) return [](Node&) {};
        // Looked up when built: the registry may change after the layout is read.
        return [names = std::move(names), where](Node& n) {
            for (auto& name : names)
                if (!BehaviourRegistry::AttachTo(name, n)) Fail(where, "unknown behaviour \"" + name + "\"");
        };
    }
    Fail(where, "unknown field \"" + key + "\"");
}

// Compiles one node and, recursively, its template and children. The plan keeps these apart
// because Make and DressFields use them differently.
std::shared_ptr<const Layout::Plan> Builder::Compile(const json& j, const std::string& where, bool top_level) {
    if (!j.is_object()) Fail(where, "a node must be an object");
    auto plan = std::make_shared<Layout::Plan>();
    if (j.contains("template")) {
        const std::string t = Str(j["template"], where, "template");
        auto it = templates.find(t);
        if (it == templates.end()) Fail(where, "unknown template \"" + t + "\"");
        // If a uses b and b uses a, the stack holds a, b when a is asked for again, and compiling
        // stops here instead of recursing forever.
        for (auto& open : template_stack)
            if (open == t) Fail(where, "template \"" + t + "\" uses itself");
        template_stack.push_back(t);
        // The path restarts at the template, so an error inside it names the template rather than
        // the node using it.
        plan->base = Compile(it->second, "template " + t, false);
        // Popped once done, so that siblings may use the same template.
        template_stack.pop_back();
    }
    // "active" last: a node switched off is built whole first.
    for (auto& [key, v] : j.items()) {
        // nlohmann::json keeps object keys sorted, so steps run in alphabetical order, not as
        // written: "behaviours" attaches after "anchor" but before "pos". Keys that are empty or
        // begin with an underscore are ignored.
        if (key.empty() || key[0] == '_' || key == "template" || key == "children" || key == "active") continue;
        if (key == "space") {
            if (!top_level) Fail(where, "field \"space\" is only allowed on the entries of \"nodes\"");
            // The value is checked here but makes no step; BuildInto reads it again through
            // SpaceOf to pick the layer.
            Choice<Space>(v, {{"world", Space::World}, {"canvas", Space::Canvas}}, where, key);
            continue;
        }
        // The index the next push will take, so this must come before it. DressFields uses it to
        // leave that step out.
        if (key == "behaviours") plan->behaviours_step = int(plan->steps.size());
        plan->steps.push_back(Field(key, v, where));
    }
    if (j.contains("children")) {
        const json& kids = j["children"];
        if (!kids.is_array()) Fail(where, "field \"children\" must be a list of nodes");
        for (size_t i = 0; i < kids.size(); ++i)
            plan->children.push_back(Compile(kids[i], ChildWhere(where, kids[i], i), false));
    }
    if (j.contains("active")) plan->active = Field("active", j["active"], where);
    return plan;
}

// Builds what a plan says: the template's node first, then this node's
// fields in the order the layout gives them, its children, and "active".
std::unique_ptr<Node> Make(const Layout::Plan& p) {
    // The template is made whole, with its children and its own "active", before this node's
    // fields are applied. So this node's values override the template's, and its children follow
    // the template's children.
    std::unique_ptr<Node> n = p.base ? Make(*p.base) : std::make_unique<Node>();
    for (const Step& s : p.steps) s(*n);
    for (const auto& c : p.children) n->AddChild(Make(*c));
    if (p.active) p.active(*n);
    return n;
}

// True when neither the plan nor any template beneath it has children; a plan with children cannot
// be replayed by DressFields.
bool Leaf(const Layout::Plan& p) { return p.children.empty() && (!p.base || Leaf(*p.base)); }

// Replays fields in the same order as Make but leaves behaviours as the node carries them. A field
// that neither the template nor its bases mention keeps its present value.
void DressFields(const Layout::Plan& p, Node& n) {
    if (p.base) DressFields(*p.base, n);
    for (size_t i = 0; i < p.steps.size(); ++i)
        if (int(i) != p.behaviours_step) p.steps[i](n);
    if (p.active) p.active(n);
}

// A missing "space" means the world.
Space SpaceOf(const json& j) {
    if (j.is_object() && j.contains("space") && j["space"] == "canvas") return Space::Canvas;
    return Space::World;
}

}  // namespace

std::shared_ptr<Layout> Layout::FromJson(const json& doc) {
    if (!doc.is_object()) throw LayoutError("layout: the document must be an object");
    // An empty key is refused here, though inside a node it is ignored.
    for (auto& [key, v] : doc.items())
        if (key != "camera" && key != "templates" && key != "nodes" && (key.empty() || key[0] != '_'))
            throw LayoutError("layout: unknown top-level field \"" + key + "\"");
    // Owned by a shared_ptr from the start, which shared_from_this in BuildInto relies on.
    std::shared_ptr<Layout> l(new Layout());
    l->doc_ = doc;
    if (doc.contains("templates")) {
        if (!doc["templates"].is_object()) throw LayoutError("layout: \"templates\" must be an object");
        for (auto& [name, t] : doc["templates"].items()) {
            json root = t;
            // A template without a name takes its key, so "coin" builds nodes named "coin" unless
            // the node using it gives another name.
            if (root.is_object() && !root.contains("name")) root["name"] = name;
            l->templates_[name] = root;
        }
    }
    if (doc.contains("nodes") && !doc["nodes"].is_array())
        throw LayoutError("layout: \"nodes\" must be a list of nodes");
    if (doc.contains("camera")) {
        const json& c = doc["camera"];
        if (!c.is_object()) throw LayoutError("layout: \"camera\" must be an object");
        // The values are checked and dropped; BuildInto reads them again without checks. Keys with
        // a leading underscore are not allowed here.
        for (auto& [key, v] : c.items()) {
            if (key == "pos") Nums(v, 2, 2, "camera", key, "[x, y]");
            else if (key == "height") Num(v, "camera", key);
            else throw LayoutError("layout: camera: unknown field \"" + key + "\"");
        }
    }
    // Check everything now, so a broken layout fails at load, not at the
    // first Instantiate in the middle of a game.
    Builder check{l->templates_, false, {}};
    // All templates are stored by now, so one may use another whatever their order.
    for (auto& [name, t] : l->templates_) {
        check.template_stack = {name};
        check.Compile(t, "template " + name, false);
    }
    // Without this the last template's name would stay open, and a node using that template would
    // be refused as if it used itself.
    check.template_stack.clear();
    if (doc.contains("nodes")) {
        const json& nodes = doc["nodes"];
        for (size_t i = 0; i < nodes.size(); ++i) check.Compile(nodes[i], ChildWhere("nodes", nodes[i], i), true);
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
    // Thrown outside the try below, which would otherwise put the path in front a second time.
    if (!text) throw LayoutError("layout: cannot read " + path);
    try {
        return FromText(*text);
    } catch (const LayoutError& e) {
        throw LayoutError(path + ": " + e.what());
    }
}

void Layout::BuildInto(Scene& scene) const {
    // The scene shares ownership of the layout, and the free Instantiate functions find their
    // templates through it.
    scene.layout = shared_from_this();
    if (doc_.contains("camera")) {
        const json& c = doc_["camera"];
        // A part the layout leaves out keeps the scene's present value.
        if (c.contains("pos")) scene.camera.pos = {c["pos"][0].get<float>(), c["pos"][1].get<float>()};
        if (c.contains("height")) scene.camera.height = c["height"].get<float>();
    }
    if (!doc_.contains("nodes")) return;
    Builder b{templates_, true, {}};
    const json& nodes = doc_["nodes"];
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node& layer = SpaceOf(nodes[i]) == Space::Canvas ? scene.canvas() : scene.world();
        // Each entry is made complete before it joins its layer. If an unknown behaviour throws,
        // the entries before it are already in the scene.
        layer.AddChild(Make(*b.Compile(nodes[i], ChildWhere("nodes", nodes[i], i), true)));
    }
}

// Compiles a template on first use and keeps the plan in plans_, which owns what the pointer
// refers to. Returns null for an unknown name.
const Layout::Plan* Layout::PlanOf(const std::string& name) const {
    auto planned = plans_.find(name);
    if (planned == plans_.end()) {
        auto it = templates_.find(name);
        if (it == templates_.end()) return nullptr;
        Builder b{templates_, true, {name}};
        planned = plans_.emplace(name, b.Compile(it->second, "template " + name, false)).first;
    }
    return planned->second.get();
}

// The node returned has no parent yet and belongs to the caller.
std::unique_ptr<Node> Layout::BuildTemplate(const std::string& name) const {
    const Plan* p = PlanOf(name);
    if (!p) throw LayoutError("layout: unknown template \"" + name + "\"");
    return Make(*p);
}

// Every refusal comes before the first field is set, so false means the node is untouched. It is
// refused when it has a parent, the template is unknown, or the template has children.
bool Layout::Dress(const std::string& name, Node& node) const {
    if (node.parent()) return false;
    const Plan* p = PlanOf(name);
    if (!p || !Leaf(*p)) return false;
    DressFields(*p, node);
    return true;
}

Node* Layout::Instantiate(const std::string& name, Node& parent) const {
    return parent.AddChild(BuildTemplate(name));
}

Node* Instantiate(const std::string& name, Node& parent) {
    Scene* s = parent.scene();
    if (!s || !s->layout) throw LayoutError("layout: no layout for template \"" + name + "\"");
    return s->layout->Instantiate(name, parent);
}

// Reuses a shelved node when one passes both Dress and renew, which sees it already dressed but
// not yet under the parent. A node built fresh is not passed to renew.
Node* InstantiateShelved(const std::string& name, Node& parent, const std::function<bool(Node&)>& renew) {
    Scene* s = parent.scene();
    if (!s || !s->layout) throw LayoutError("layout: no layout for template \"" + name + "\"");
    NodeShelf& shelf = s->Shelf(name);
    // Each refused node is destroyed at the end of its turn. With three shelved and the first
    // refused, the second is returned and the third stays; a template with children empties the
    // shelf, since Dress refuses every node.
    while (std::unique_ptr<Node> n = shelf.Take())
        if (s->layout->Dress(name, *n) && renew(*n)) return parent.AddChild(std::move(n));
    Node* n = s->layout->Instantiate(name, parent);
    // A fresh node is told which shelf belongs to its template; a reused one is not told again
    // here.
    n->shelf = &shelf;
    return n;
}

}  // namespace eng
