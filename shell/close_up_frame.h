#pragma once
// Where the equipment close-up looks: the miner as this scene draws him.
#include <optional>

#include "engine/node.h"
#include "engine/scene.h"

namespace hud {

struct WorldRect {
    float left, bottom, right, top;
    eng::Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// The union of the drawn boxes of the shown sprites under `figure`.
std::optional<WorldRect> DrawnBounds(const eng::Node& figure);

// The camera point that frames the digging figure "kim_ojb/kim" in the
// playing field (between the top and the bottom bars) at a view `height`
// world units tall; `fallback` when the scene has no miner.
eng::Vec2 CloseUpPoint(eng::Scene& scene, float height, eng::Vec2 fallback);

}  // namespace hud
