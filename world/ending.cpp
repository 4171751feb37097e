/*
 * Holds the game still during an ending and animates the gushing column. EndingPicture sets the
 * shared flags again on every update, because a closing dialogue may clear them.
 */
#include "world/ending.h"

#include <cmath>

#include "core/game_var.h"

void world::HoldEndingGate() {
    GameVar::POP_UP = true;
    GameVar::KIM_STOP = true;
}

void EndingPicture::Shown() { world::HoldEndingGate(); }

void EndingPicture::Update(float) { world::HoldEndingGate(); }

void Gusher::Shown() {
    // Taken only on the first showing, so later ones reuse the same resting height.
    if (!placed_) base_y_ = node->pos.y;
    placed_ = true;
    phase_ = 0;
    Place(0);
}

void Gusher::Hidden() {
    if (placed_) Place(0);
}

void Gusher::Update(float dt) {
    phase_ = std::fmod(phase_ + dt / kPeriod, 1.0f);
    Place(kSurge * std::sin(phase_ * 6.2831853f));
}

void Gusher::Place(float surge) {
    node->scale.y = 1.0f + surge;
    node->scale.x = 1.0f - surge * 0.5f;
    // Grown from the middle, the column would lift its splash off the floor.
    node->pos.y = base_y_ + surge * node->size.y * 0.5f;
}
