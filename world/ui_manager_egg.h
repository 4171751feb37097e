#pragma once
// The egg dungeon's share of UIManager: its HUD, the 20-second timer, the
// egg's strength and the power pill. The rules that decide are free
// functions here so they read (and test) as tables.
#include <string>

#include "core/big_int.h"
#include "engine/node.h"
#include "world/ui_manager_world.h"

namespace egg {
// The seconds against the egg and a pill's seconds, from the economy table.
float FullTime();
int PillSeconds();
}  // namespace egg

struct UIManagerWorld::EggPart {
    eng::Node* egg_ui = nullptr;
    eng::Node *egg_time_txt = nullptr, *time_amount_img = nullptr;
    eng::Node *egg_hp_txt = nullptr, *egg_hp_amount_img = nullptr;
    eng::Node *pill_num_txt = nullptr, *pill_time_txt = nullptr;
    eng::Node *bgm_1 = nullptr, *bgm_2 = nullptr;
    eng::Node* TimeCountBG = nullptr;
    eng::Node* egg_bg = nullptr;  // the dungeon behind the miner
    float camera_height = 0;      // the world camera's height outside, before the zoom
    BigInt egg_cur_hp{0};
    BigInt egg_full_hp{0};
    bool EGG_ALIVE = false;
    float egg_time = egg::FullTime();
    float egg_time_fll = egg::FullTime();
    float time_ = 1;
    int pill_time = egg::PillSeconds();
    // Time left in tenths of a second, counted whole so the text and the
    // end at the last tick never depend on how 0.1 rounds.
    int tenths = int(egg::FullTime() * 10 + 0.5f);
    void Find(eng::Scene& scene);
};

// Where the camera looks in the dungeon: on the miner and the egg beside him.
inline constexpr eng::Vec2 kEggCamera{77, 334};

namespace egg {

constexpr int kLastPickaxe = 47;

// What a press on the egg button meets first. `alert` is the tombstone
// warning to show (kind Alert), `text` the message (kind Message).
struct Refusal {
    enum Kind { None, Quiet, Message, Alert } kind = None;
    std::string text;
};
Refusal EntryRefusal();

// Egg size class, the miner's height in the dungeon and the shell size.
struct EggClass {
    int sort;
    float kim_y;
    float scale;
};
EggClass ClassFor(int kok_index);

// The strength of the egg that yields the pickaxe after `kok_index`; 0 when
// there is none (every pickaxe owned, or a number out of the table).
BigInt StrengthFor(int kok_index);

// "19.9초", "19초": tenths of a second, one decimal, no trailing zero.
std::string TimeText(int tenths);

// The crack stage for a strength-bar fill: 0 unchanged, 1..4 the cracks.
int CrackStage(float fill);

}  // namespace egg
