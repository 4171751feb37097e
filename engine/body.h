#pragma once
// A falling body: takes pushes and falls under gravity. Integrated in
// FixedUpdate (the loop's fixed physics step, 1/50 s by default) on the
// node's local position and rotation. No collisions.
#include "engine/node.h"

namespace eng {

class Body final : public Behaviour {
public:
    Vec2 velocity;                 // units per second
    float angular_velocity = 0;    // degrees per second, counter-clockwise
    float gravity_scale = 1;
    float mass = 1;
    // Gravity in world units per second squared: -9.81 m/s² times how many
    // world units a metre of fall is. Our scenes are about 100 units to the
    // metre; a factor of about 204 makes falls quick enough to read (-2000).
    static constexpr float kEarthGravity = -9.81f;
    static constexpr float kUnitsPerMetre = 2000.0f / 9.81f;
    float gravity = kEarthGravity * kUnitsPerMetre;

    // An instant change of momentum: velocity += impulse / mass.
    void Push(Vec2 impulse);
    // Here, not in body.cpp: the loop's fixed step calls it on every falling
    // body directly (GameLoop::FixedSteps), a hundred of them at a time.
    void FixedUpdate(float dt) override {
        velocity.y += gravity * gravity_scale * dt;
        node->pos.x += velocity.x * dt;
        node->pos.y += velocity.y * dt;
        node->rotation += angular_velocity * dt;
    }
};

}  // namespace eng
