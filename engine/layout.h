#pragma once
// Scene layouts as JSON data.
//
// A layout file is one object:
//   {
//     "camera":    { "pos": [x, y], "height": 960 },          optional
//     "templates": { "debris": { node }, "Earn_w": { node } }, optional
//     "nodes":     [ { node, "space": "world" | "canvas" }, ... ]
//   }
// A node is an object with any of these fields (all optional):
//   name        string
//   tag         string
//   active      bool                      default true
//   pos         [x, y] or [x, y, z]       relative to the parent, y up
//   scale       number or [x, y]
//   rotation    number                    degrees, counter-clockwise
//   sprite      string                    asset name without extension
//   size        [w, h]                    drawn size, also the touch box
//   anchor      "none" | "top" | "bottom" | "cover"   canvas nodes: keep to the
//                                         screen's top or bottom edge, or grow
//                                         to cover the whole screen
//   color       [r, g, b] or [r, g, b, a] (0-255) or "#RRGGBB" / "#RRGGBBAA"
//   order       integer                   sorting order among siblings
//   flip_x      bool
//   fill        number 0..1
//   fill_method "none" | "horizontal" | "vertical" | "radial"
//   text        string
//   font_size   number                    0 draws no text
//   bold        bool
//   align       "left" | "center" | "right"
//   wrap        number                    wrap width, 0 for none; a word too long
//                                         breaks after a letter a digit follows
//   box         [w, h]                    the plate a text must stay inside,
//                                         centred on the node
//   min_font_size number                  the smallest size a boxed text may
//                                         shrink to, default 12
//   outline     colour as for color
//   touch       bool
//   clip        bool                      children drawn and touched only
//                                         inside its size box
//   on_press    "target.Operation[:arg]"
//   on_release  "target.Operation[:arg]"
//   anim_speed  number
//   anim_params { "name": number or bool }
//   behaviours  [ "Name", ... ]           names from engine/behaviour_registry.h
//   space       "world" | "canvas"        only on the entries of "nodes"
//   template    string                    start from that template, see below
//   children    [ node, ... ]
// Fields whose name starts with "_" are notes and are skipped.
//
// Texts that grow (amounts, prices, depths, levels, times, names) declare a
// "box": the renderer draws such a text at font_size when it fits, else at
// the largest size that fits, down to min_font_size; below that it cuts the
// text with "…" (the last line that fits, for wrapped text), so it never
// runs out of its box. Left and right alignment hug the box's edges. Give
// the box the plate's inner room, clear of its icon and its neighbours; the
// console's `node` answer reports it with what was drawn, so a test can check
// that every text stays inside.
//
// "template": "debris" builds the template's subtree first; the node's own
// fields then override those of the template's root and its children are
// added after the template's. A template's root is named after the template
// unless it sets a name. Instantiate(name, parent) builds a template at run
// time under a parent node.
//
// Any other field, a field of the wrong type, an unknown template, a template
// that uses itself, or an unknown behaviour is a LayoutError that names the
// node (by its path of names) and the field. Everything except behaviour
// names is checked when the layout is loaded; behaviour names when it is built.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node.h"

namespace eng {

class Scene;

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Layout : public std::enable_shared_from_this<Layout> {
public:
    static std::shared_ptr<Layout> FromJson(const nlohmann::json& doc);
    static std::shared_ptr<Layout> FromText(const std::string& text);
    static std::shared_ptr<Layout> FromFile(const std::string& path);

    // Adds the layout's nodes under the scene's layers, applies the camera
    // and keeps this layout as the scene's templates.
    void BuildInto(Scene& scene) const;
    // One copy of a template, added under parent (which then owns it).
    Node* Instantiate(const std::string& template_name, Node& parent) const;
    std::unique_ptr<Node> BuildTemplate(const std::string& template_name) const;
    // Sets a template's fields on a node out of every tree that has them as
    // a new node has (one from a shelf, engine/scene.h), as BuildTemplate
    // would, but attaches no behaviours: the node keeps its own. False, and
    // the node unchanged, for an unknown template, one with children, or a
    // node in a tree.
    bool Dress(const std::string& template_name, Node& node) const;
    bool HasTemplate(const std::string& name) const { return plans_.contains(name) || templates_.contains(name); }

    // A node read once into the steps that build it, so a template built
    // many times a second (a burst of debris) reads no JSON.
    struct Plan {
        std::shared_ptr<const Plan> base;                  // the template it starts from
        std::vector<std::function<void(Node&)>> steps;     // its fields, in the layout's order
        int behaviours_step = -1;                          // the one that attaches behaviours
        std::vector<std::shared_ptr<const Plan>> children;
        std::function<void(Node&)> active;                 // set last, when given
    };

private:
    Layout() = default;
    const Plan* PlanOf(const std::string& template_name) const;  // null for an unknown one
    nlohmann::json doc_;
    std::map<std::string, nlohmann::json> templates_;
    // The templates built so far, looked up by a hash: some are built many times a second.
    mutable std::unordered_map<std::string, std::shared_ptr<const Plan>> plans_;
};

// A template of the layout the parent's scene was built from.
Node* Instantiate(const std::string& template_name, Node& parent);

// The same for a template built many times a second (a chip of broken
// ground, a floating coin text). A node of it that the scene parked on its
// shelf of that name (engine/scene.h) is dressed again (Layout::Dress) and
// added when `renew` takes it: when it holds just the behaviours the caller
// gave it, which renew sets back as new. One renew refuses is freed. A node
// built anew is put on that shelf for when it is removed.
Node* InstantiateShelved(const std::string& template_name, Node& parent, const std::function<bool(Node&)>& renew);

}  // namespace eng
