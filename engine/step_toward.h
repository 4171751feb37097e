#pragma once
// Flying a node in a straight line at a set speed, as the parts, boxes and
// icons do on their way to the miner or the HUD.
#include <cmath>

#include "engine/node.h"

namespace eng {

// Moves p's x and y by `step` toward (tx, ty); within reach it lands on the
// point exactly and answers true. z is left alone.
inline bool StepToward(Vec3& p, float tx, float ty, float step) {
    const float dx = tx - p.x, dy = ty - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (dist <= step) {
        p.x = tx;
        p.y = ty;
        return true;
    }
    p.x += dx / dist * step;
    p.y += dy / dist * step;
    return false;
}

}  // namespace eng
