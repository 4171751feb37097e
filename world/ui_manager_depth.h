#pragma once
// The depth room's share of UIManager: the depth texts, the ground sprites
// that take the layer tint, the ten decorations and the layer banner.
#include <array>

#include "engine/node.h"
#include "world/ui_manager_world.h"

struct UIManagerWorld::DepthPart {
    eng::Node *cur_meter_txt = nullptr, *target_meter_txt = nullptr, *deep_ox_somo_txt = nullptr;
    // ground_sprite_1, ground_sprite_2, ground_hide, ground_line_1, ground_line_2
    std::array<eng::Node*, 5> ground_sprites{};
    // ulluk[i][l]: ulluk_<i+1>_<l+1>, decoration i of layer l+1
    std::array<std::array<eng::Node*, 5>, 2> ulluk{};
    eng::Node* Which = nullptr;

    eng::Color ground_color{203, 146, 70, 255};
    eng::Color ground_color_1{128, 83, 19, 255};
    eng::Color ground_color_2{116, 116, 116, 255};
    eng::Color ground_color_3{201, 232, 250, 255};

    void Find(eng::Scene& scene);
};

// Names of the four fade timers, layer 2 first.
inline constexpr const char* kLayerFadeTimers[4] = {"level_2_ground", "level_3_ground",
                                                    "level_4_ground", "level_5_ground"};

// Layer thresholds for the current water depth: index 0 is layer 2.
std::array<BigInt, 4> LayerThresholds();
// Metres one blow moves the depth; `ten_blocks` is the energy of the ten
// blocks ahead, the divisor of the power multiple.
BigInt MeterStep(const BigInt& ten_blocks = BigInt(500));
// The whole part of a finite float, exactly, at any size.
BigInt TruncToBigInt(float f);
