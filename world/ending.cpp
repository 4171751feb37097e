#include "world/ending.h"

#include "core/game_var.h"

void world::HoldEndingGate() {
    GameVar::POP_UP = true;
    GameVar::KIM_STOP = true;
}

void EndingPicture::Shown() { world::HoldEndingGate(); }

void EndingPicture::Update(float) { world::HoldEndingGate(); }
