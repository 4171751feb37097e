#include "shell/close_up_frame.h"

#include <algorithm>
#include <cmath>

namespace hud {

namespace {

// The playing field's middle, as a share of the screen from the top: the top
// bars take more of the screen than the bottom bar.
constexpr float kFieldMiddle = 0.58f;

void Grow(const eng::Node& n, std::optional<WorldRect>& box) {
    if (!n.active_self()) return;
    if (!n.sprite.empty() && n.size.x > 0 && n.size.y > 0) {
        const eng::Vec3 p = n.WorldPos();
        const eng::Vec2 s = n.WorldScale();
        const float hw = std::fabs(n.size.x * s.x) / 2, hh = std::fabs(n.size.y * s.y) / 2;
        const WorldRect r{p.x - hw, p.y - hh, p.x + hw, p.y + hh};
        if (!box)
            box = r;
        else
            box = WorldRect{std::min(box->left, r.left), std::min(box->bottom, r.bottom),
                            std::max(box->right, r.right), std::max(box->top, r.top)};
    }
    for (const auto& c : n.children()) Grow(*c, box);
}

}  // namespace

std::optional<WorldRect> DrawnBounds(const eng::Node& figure) {
    std::optional<WorldRect> box;
    Grow(figure, box);
    return box;
}

eng::Vec2 CloseUpPoint(eng::Scene& scene, float height, eng::Vec2 fallback) {
    const eng::Node* figure = scene.Find("kim_ojb/kim");
    if (!figure || !figure->active_in_hierarchy()) return fallback;
    const auto box = DrawnBounds(*figure);
    if (!box) return fallback;
    const eng::Vec2 c = box->Centre();
    // Screen y grows downward: a camera above the figure puts it lower on the screen.
    return {c.x, c.y + (kFieldMiddle - 0.5f) * height};
}

}  // namespace hud
