/*
 * Pushes change velocity at once; each fixed step adds gravity before moving, so a resting body
 * falls immediately.
 */
#include "engine/body.h"

namespace eng {

void Body::Push(Vec2 impulse) {
    // A mass of zero or less counts as 1.
    const float m = mass > 0 ? mass : 1;
    velocity.x += impulse.x / m;
    velocity.y += impulse.y / m;
}

void Body::FixedUpdate(float dt) {
    velocity.y += gravity * gravity_scale * dt;
    node->pos.x += velocity.x * dt;
    node->pos.y += velocity.y * dt;
    node->rotation += angular_velocity * dt;
}

}  // namespace eng
