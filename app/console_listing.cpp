/*
 * Walks the scene tree to report what a script can press and which operations it can send. Both
 * listings share Walk, which visits a parent before its children, and both accept a null scene.
 */
#include "app/console_listing.h"

#include <cmath>
#include <functional>

#include "engine/messages.h"
#include "engine/raycast.h"
#include "engine/scene.h"

using nlohmann::json;

namespace {

void Walk(eng::Node& n, const std::function<void(eng::Node&)>& visit) {
    // Leaves out the whole subtree. The visitor must not add or remove children, since the loop
    // below is iterating over them.
    if (n.destroyed()) return;
    visit(n);
    for (const auto& c : n.children()) Walk(*c, visit);
}

}  // namespace

json ListPressables(eng::Scene* scene) {
    json out = json::array();
    if (!scene) return out;
    Walk(scene->root(), [&](eng::Node& n) {
        if (!n.touch || !n.active_in_hierarchy()) return;
        const eng::Vec3 p = n.WorldPos();
        const eng::Vec2 s = n.space() == eng::Space::Canvas ? scene->CanvasToScreen({p.x, p.y})
                                                            : scene->WorldToScreen({p.x, p.y});
        // Whether a finger there lands on it now: on the screen, nothing in front of it.
        const bool on_screen = s.x >= 0 && s.y >= 0 && s.x <= scene->screen.w && s.y <= scene->screen.h;
        // The ray may stop at a child, so reaches also accepts a hit below n. Off the screen no
        // ray is cast and reaches is false.
        const eng::Node* hit = on_screen ? eng::Raycast(*scene, s).node : nullptr;
        out.push_back(json{{"path", n.Path()},
                           {"x", std::round(s.x * 10) / 10},
                           {"y", std::round(s.y * 10) / 10},
                           {"on_press", n.on_press},
                           {"reaches", hit != nullptr && n.IsAncestorOf(hit)}});
    });
    return out;
}

json ListOperations(eng::Scene* scene) {
    json out = json::array();
    for (const std::string& full : eng::Messages::ClassWideOperations()) {
        // Splits at the last dot: "A.B.op" gives "A.B" and "op".
        const size_t dot = full.rfind('.');
        out.push_back(json::array({full.substr(0, dot), full.substr(dot + 1)}));
    }
    if (!scene) return out;
    Walk(scene->root(), [&](eng::Node& n) {
        for (const auto& [op, fn] : n.operations()) out.push_back(json::array({n.Path(), op}));
    });
    return out;
}
