/*
 * Turns an impulse into a change of velocity.
 */
#include "engine/body.h"

namespace eng {

void Body::Push(Vec2 impulse) {
    // Zero or negative mass counts as 1, avoiding division by zero.
    const float m = mass > 0 ? mass : 1;
    velocity.x += impulse.x / m;
    velocity.y += impulse.y / m;
}

}  // namespace eng
