/*
 * Holds the fixed table of equipment and the rules that tie a piece to its slot, level, treasure
 * and bonus. Each row points straight at its level field in GameVar, and WornIndex hands out the
 * slot's field by reference, so callers read and change the live values through them.
 * KeepEquipmentInRange brings stored values back within the limits the lookups expect.
 */
#include "progress/equipment.h"

#include <algorithm>

#include "core/economy.h"
#include "core/game_var.h"

using GV = GameVar;

const std::array<Equipment, kEquipmentCount>& Equipments() {
    using S = EquipSlot;
    // Rows must stay in index order without gaps, because FindEquipment goes by position. The
    // table is const but the levels behind its pointers are not.
    static const std::array<Equipment, kEquipmentCount> table{{
        {1, "뾰족헬멧", S::Helmet, "투구_1", &GV::TUGU_1_LV, 1, "equip_helet_1", "equip_helet_1_lv_up"},
        {2, "랜턴헬멧", S::Helmet, "투구_2", &GV::TUGU_2_LV, 2, "equip_helet_2", "equip_helet_2_lv_up"},
        {3, "투구헬멧", S::Helmet, "투구_3", &GV::TUGU_3_LV, 3, "equip_helet_3", "equip_helet_3_lv_up"},
        {4, "로봇헬멧", S::Helmet, "투구_4", &GV::TUGU_4_LV, 4, "equip_helet_4", "equip_helet_4_lv_up"},
        {5, "브이헬멧", S::Helmet, "투구_5", &GV::TUGU_5_LV, 5, "equip_helet_5", "equip_helet_5_lv_up"},
        {6, "KF100마스크", S::Mask, "마스크_1", &GV::MASK_1_LV, 6, "equip_mask_1", "equip_mask_1_lv_up"},
        {7, "무지개마스크", S::Mask, "마스크_2", &GV::MASK_2_LV, 1, "equip_mask_2", "equip_mask_2_lv_up"},
        {8, "투구마스크", S::Mask, "마스크_3", &GV::MASK_3_LV, 2, "equip_mask_3", "equip_mask_3_lv_up"},
        {9, "로봇마스크", S::Mask, "마스크_4", &GV::MASK_4_LV, 3, "equip_mask_4", "equip_mask_4_lv_up"},
        {10, "브이마스크", S::Mask, "마스크_5", &GV::MASK_5_LV, 4, "equip_mask_5", "equip_mask_5_lv_up"},
        {11, "그린슈즈", S::Shoes, "신발_1", &GV::SINBAL_1_LV, 5, "equip_sinbal_1", "equip_sinbal_1_lv_up"},
        {12, "블랙슈즈", S::Shoes, "신발_2", &GV::SINBAL_2_LV, 6, "equip_sinbal_2", "equip_sinbal_2_lv_up"},
        {13, "화이트슈즈", S::Shoes, "신발_3", &GV::SINBAL_3_LV, 1, "equip_sinbal_3", "equip_sinbal_3_lv_up"},
    }};
    return table;
}

const Equipment* FindEquipment(int index) {
    if (index < 1 || index > kEquipmentCount) return nullptr;
    // Indexes start at 1 and positions at 0, so piece 13 is at position 12.
    return &Equipments()[size_t(index - 1)];
}

int32_t& WornIndex(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Helmet: return GV::cur_armed_index_tugu;
        case EquipSlot::Mask: return GV::cur_armed_index_mask;
        default: return GV::cur_armed_index_sinbal;
    }
}

bool InSlot(EquipSlot slot, int index) {
    const Equipment* e = FindEquipment(index);
    return e && e->slot == slot;
}

BigInt EquipmentFactor(const Equipment& e) {
    switch (e.slot) {
        // The getters take the index over all thirteen pieces, not the place within the slot: the
        // first mask passes 6.
        case EquipSlot::Helmet: return GV::get_tugu_besu(e.index);
        case EquipSlot::Mask: return GV::get_mask_besu(e.index);
        default: return GV::get_sinbal_besu(e.index);
    }
}

// A factor of 15 tenths is 1.5 times, which gives 15 * 10 - 100 = 50 per cent.
BigInt EquipmentPercent(const Equipment& e) { return EquipmentFactor(e) * 10 - 100; }

const char* SlotEffectName(EquipSlot slot) {
    switch (slot) {
        case EquipSlot::Helmet: return "곡괭이파워";
        case EquipSlot::Mask: return "체력";
        default: return "산소량";
    }
}

std::string TreasureName(int k) {
    static const char* names[kTreasureCount] = {"푸른바다", "빨간거미", "심연의가시", "토성의눈물", "은빛토템", "그린포스"};
    if (k < 1 || k > kTreasureCount) return {};
    return names[k - 1];
}

int PickaxeBonusPercent(int n) {
    const auto& s = Economy().stats;
    // The same conversion from tenths: a step of 13 gives 30. A number below 1 takes the late
    // step.
    return int(((n >= 1 && n < s.pickaxe_late_from) ? s.pickaxe_step : s.pickaxe_late_step) * 10 - 100);
}

void KeepEquipmentInRange() {
    // 0 means nothing worn and is kept; a mask index such as 7 in the helmet slot becomes 0.
    for (EquipSlot s : {EquipSlot::Helmet, EquipSlot::Mask, EquipSlot::Shoes})
        if (WornIndex(s) != 0 && !InSlot(s, WornIndex(s))) WornIndex(s) = 0;
    // Written through the pointers into GameVar: 0 becomes 1 and 25 becomes 20. Totals are not
    // recalculated here, so this has to run before they are worked out.
    for (const Equipment& e : Equipments()) *e.level = std::clamp(*e.level, 1, kEquipLevelLimit);
    for (int32_t& n : GV::BOMUL) n = std::max(n, 0);
    // The drill has stages 0 to 16; a stored stage beyond them reads as the nearest one.
    GV::drill_index = std::clamp(GV::drill_index, 0, 16);
}
