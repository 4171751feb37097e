#include "world/where_gage.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/gauge_fill.h"

using GV = GameVar;

// The marker keeps the height the layout gave it; only x follows the depth.
void WhereGage::Created() { node->pos.x = -275.2f; }

float WhereGage::MarkerX() {
    const BigInt& water = Economy().water_depth;
    if (GV::ME_WANJU || water <= 0) return kRight;
    const float x = ScaledQuotient(GV::cur_meter, 10000, water) * 0.0001f * 550.0f - 275.2f;
    return x >= kRight ? kRight : x;
}

void WhereGage::Update(float) {
    const float x = MarkerX();
    if (!GV::ME_WANJU) GV::me_pos_vec_x = x;
    node->pos.x = x;
}
