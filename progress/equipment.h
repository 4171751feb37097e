#pragma once
// The thirteen pieces of ancient equipment and the six ancient treasures:
// what each piece is called, which slot it fills, which part of the miner it
// shows, its level field and the treasure one level costs.
#include <array>
#include <cstdint>
#include <string>

#include "core/big_int.h"

enum class EquipSlot { Helmet, Mask, Shoes };

struct Equipment {
    int index;              // 1..13, also its row in the collection
    const char* name;       // as the star draw announces it
    EquipSlot slot;
    const char* part;       // the miner's part: "투구_1" .. "신발_3"
    int32_t* level;         // TUGU_1_LV .. SINBAL_3_LV
    int treasure;           // BOMUL[treasure] pays one level
    const char* equip_op;   // "equip_helet_1" .. "equip_sinbal_3"
    const char* lv_up_op;   // the same + "_lv_up"
};

constexpr int kEquipmentCount = 13;
constexpr int kTreasureCount = 6;
constexpr int kEquipLevelLimit = 20;

const std::array<Equipment, kEquipmentCount>& Equipments();
// nullptr for an index outside 1..13.
const Equipment* FindEquipment(int index);

// The worn index of a slot (cur_armed_index_tugu, _mask, _sinbal).
int32_t& WornIndex(EquipSlot slot);
// Whether an index names a piece of that slot (helmets 1-5, masks 6-10, shoes 11-13).
bool InSlot(EquipSlot slot, int index);

// The piece's multiplier in tenths, through the getter of its slot.
BigInt EquipmentFactor(const Equipment& e);
// What the piece adds, in per cent: factor x 10 - 100 (50 at level 1).
BigInt EquipmentPercent(const Equipment& e);
// "곡괭이파워", "체력" or "산소량".
const char* SlotEffectName(EquipSlot slot);

// "푸른바다" .. "그린포스" for 1..6, "" otherwise.
std::string TreasureName(int k);

// A pickaxe's bonus in per cent over the one below: 30 up to pickaxe 19, 40 after.
int PickaxeBonusPercent(int n);
constexpr int kPickaxeCount = 47;

// Worn indexes that name no piece of their slot are taken off, and levels are
// kept within 1..20 and the drill stage within 0..16, so a stored value out
// of its table cannot spoil a total.
void KeepEquipmentInRange();
