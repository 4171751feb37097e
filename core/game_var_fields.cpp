/*
 * Builds one table that ties each listed GameVar field's name to its address, its save key and the
 * value it held when the table was made. A Builder collects the rows in three passes: saved,
 * runtime, then fixed. The finished vector lives in a function-local static, which the name index
 * and ResetToDefaults both read. Rows hold pointers into GameVar's static storage, so reading or
 * writing through a row touches the live game state, while `initial` is a separate copy.
 */
#include "core/economy.h"
#include "core/game_var_fields.h"

#include <unordered_map>

namespace {

using G = GameVar;

// Gathers rows in call order. Each helper stores the field's address and copies its current value
// into `initial`, so it has to run before the game changes that field.
struct Builder {
    std::vector<GameVarField> fields;

    // The name doubles as the save key: COIN is stored under "COIN".
    template <typename T>
    void Saved(const char* name, T* field) { fields.push_back({name, name, field, *field}); }
    // The empty key is what makes saved() false for the row.
    template <typename T>
    void Runtime(const char* name, T* field) { fields.push_back({name, "", field, *field}); }

    // Gives each element its own row, with brackets in the name but not in the save key: element 3
    // of COSTUME is named "COSTUME[3]" and saved as "COSTUME3".
    template <typename T, size_t N>
    void SavedArray(const char* name, std::array<T, N>& arr) {
        for (size_t i = 0; i < N; ++i)
            fields.push_back({Element(name, i), name + std::to_string(i), &arr[i], arr[i]});
    }
    // The const array makes &arr[i] a pointer to const, which selects one of the last three
    // alternatives of GameVarRef. That alone makes fixed() true, as its index is 5 or more.
    template <typename T, size_t N>
    void FixedArray(const char* name, const std::array<T, N>& arr) {
        for (size_t i = 0; i < N; ++i) fields.push_back({Element(name, i), "", &arr[i], arr[i]});
    }
    static std::string Element(const char* name, size_t i) {
        return std::string(name) + "[" + std::to_string(i) + "]";
    }
};

// Stringified so a field's key can never drift from its name.
#define SAVED(f) b.Saved(#f, &G::f)
// Expands to a call on a variable named b, so it works only where a Builder of that name is in
// scope.
#define RUNTIME(f) b.Runtime(#f, &G::f)

// The order of these lines is the save order, and the text of each name is its save key. Renaming
// a field here therefore also changes the key it is stored under.
void AddSaved(Builder& b) {
    SAVED(COIN); SAVED(GOLD);
    SAVED(STAR); SAVED(RED_BALL); SAVED(BLACK_BALL); SAVED(PILL_NUM);
    SAVED(current_hp); SAVED(current_ox);
    SAVED(KIM_HP_LV); SAVED(BASE_HP_KIM); SAVED(TOTAL_HP_KIM); SAVED(temp_upgrade_price_hp_kim);
    SAVED(KIM_POWER_LV); SAVED(BASE_POWER_KIM); SAVED(TOTAL_POWER_KIM);
    SAVED(temp_upgrade_price_power_kim);
    SAVED(KIM_OX_LV); SAVED(BASE_OX_KIM); SAVED(TOTAL_OX_KIM); SAVED(temp_upgrade_price_ox_kim);
    SAVED(KIM_RESTORE_LV); SAVED(BASE_RESTORE_KIM); SAVED(TOTAL_RESTORE_KIM);
    SAVED(temp_upgrade_price_restore_kim);
    SAVED(KIM_EARN_LV); SAVED(BASE_EARN_KIM); SAVED(TOTAL_EARN_KIM);
    SAVED(temp_upgrade_price_earn_kim);
    SAVED(cur_kok_index); SAVED(kok_index); SAVED(egg_index);
    SAVED(ancient_rate); SAVED(DRILL_PLUS_PER_TAP); SAVED(SKILL_PLUS_PER_TAP);
    SAVED(DRILL_1_1); SAVED(DRILL_1_2); SAVED(DRILL_1_3); SAVED(DRILL_1_4);
    SAVED(drill_index);
    SAVED(DRILL_AVAIL); SAVED(DRILL_FIRST_AVAIL_SHOW); SAVED(SKILL_AVAIL);
    SAVED(ARTIFACT_SHOW_ON); SAVED(SKILL_SHOW_ON);
    SAVED(BISUK_1_DESTROY); SAVED(BISUK_2_DESTROY); SAVED(BISUK_3_DESTROY); SAVED(BISUK_4_DESTROY);
    SAVED(ALL_BISUK_CLEAR); SAVED(STORY_SEE); SAVED(ME_WANJU);
    // Arrays bypass the macro because each element needs its own name and key, so the name is
    // typed by hand and must match the array.
    b.SavedArray("COSTUME", G::COSTUME);
    b.SavedArray("BOMUL", G::BOMUL);
    SAVED(HEALTH); SAVED(HEALTH_GRAY); SAVED(HEALTH_RED); SAVED(OX_TONG); SAVED(YUMUL_RATE);
    SAVED(STAR_RATE_1); SAVED(STAR_RATE_2); SAVED(STAR_RATE_3); SAVED(AUTO_OPEN);
    SAVED(WIFE_OUT); SAVED(SUN_OUT); SAVED(DDAL_OUT);
    SAVED(BED_WANT); SAVED(DESK_WANT); SAVED(CHAIR_WANT); SAVED(BED); SAVED(DESK); SAVED(CHAIR);
    SAVED(BOARD); SAVED(DISH); SAVED(TABLE); SAVED(OT); SAVED(BOX); SAVED(BALL);
    SAVED(BLOCK); SAVED(GABAGE);
    SAVED(KOK_MAN_NUM);
    SAVED(FIRST_BISUK_READ); SAVED(A); SAVED(B);
    SAVED(free_gacha_time);
    SAVED(FIRST_NOTICE_OX_SOMO); SAVED(FIRST_STAR_FULL);
    SAVED(FIRST_2_FLOOR); SAVED(FIRST_3_FLOOR); SAVED(FIRST_4_FLOOR); SAVED(FIRST_5_FLOOR);
    SAVED(cur_armed_index_tugu); SAVED(cur_armed_index_mask); SAVED(cur_armed_index_sinbal);
    SAVED(TUGU_1_LV); SAVED(TUGU_2_LV); SAVED(TUGU_3_LV); SAVED(TUGU_4_LV); SAVED(TUGU_5_LV);
    SAVED(MASK_1_LV); SAVED(MASK_2_LV); SAVED(MASK_3_LV); SAVED(MASK_4_LV); SAVED(MASK_5_LV);
    SAVED(SINBAL_1_LV); SAVED(SINBAL_2_LV); SAVED(SINBAL_3_LV);
    SAVED(ads_1_time); SAVED(ads_2_time); SAVED(ads_3_time); SAVED(ads_4_time);
    SAVED(mission_1_crt_level); SAVED(mission_2_crt_level); SAVED(mission_3_crt_level);
    SAVED(mission_4_crt_level); SAVED(mission_5_crt_level); SAVED(mission_6_crt_level);
    SAVED(_mission_1_crt_level); SAVED(_mission_2_crt_level); SAVED(_mission_3_crt_level);
    SAVED(_mission_4_crt_level); SAVED(_mission_5_crt_level); SAVED(_mission_6_crt_level);
    SAVED(AUTO_KOK); SAVED(AUTO_KOK_BUY); SAVED(AUTO_OPEN_BUY); SAVED(PACKAGE_1); SAVED(PACKAGE_2);
    SAVED(DOLPA_INDEX); SAVED(YUMUL_OPEN_NUM);
    SAVED(FREE_GACHA_ENABLE); SAVED(BISUK_TOUCH_IMPASS); SAVED(REMOVE_BANNER);
    SAVED(CHECK_BOSANG_GET_DAY); SAVED(CHECK_BOSANG_GET_INDEX);
    SAVED(UNIQUE_USER_ID);
    SAVED(END);
}

// These fields have no save key, but they are still found by name and still restored by
// ResetToDefaults.
void AddRuntime(Builder& b) {
    RUNTIME(REWARD_GOLD); RUNTIME(current_ox_somo);
    RUNTIME(cur_meter);
    RUNTIME(kok_break_how_much); RUNTIME(power_besu);
    RUNTIME(FIRST_10_POWER); RUNTIME(DRILL_AMONG_FIRST_10_POWER); RUNTIME(SKILL_AMONG_FIRST_10_POWER);
    RUNTIME(GROUND_MOVE); RUNTIME(GUL_MOVE); RUNTIME(GUL_SORT);
    RUNTIME(STONE_MEET); RUNTIME(stone_energy); RUNTIME(BISUK_SORT);
    RUNTIME(BISUK_1_SHOW); RUNTIME(BISUK_2_SHOW); RUNTIME(BISUK_3_SHOW); RUNTIME(BISUK_FRONT_TOUCH);
    RUNTIME(GROUND_LEVEL_2); RUNTIME(GROUND_LEVEL_3); RUNTIME(GROUND_LEVEL_4); RUNTIME(GROUND_LEVEL_5);
    RUNTIME(WHICH); RUNTIME(DRILL_MODE); RUNTIME(DRILL_10_EQUIP); RUNTIME(SKILL_MODE);
    RUNTIME(PILL_TIME); RUNTIME(RED_TIME); RUNTIME(BLACK_TIME); RUNTIME(AUTO);
    RUNTIME(POP_UP); RUNTIME(KIM_STOP); RUNTIME(READY_TIME); RUNTIME(INIT_SETTING);
    RUNTIME(TUZAZA_TOUCH_IMPASS);
    RUNTIME(gacha_sort); RUNTIME(store_sort); RUNTIME(ads_sort); RUNTIME(egg_sort);
    RUNTIME(EFFECT_SOUND); RUNTIME(lan);
    RUNTIME(d_b); RUNTIME(t_b); RUNTIME(s_b); RUNTIME(m_b);
    RUNTIME(DRAGGING); RUNTIME(FARMING); RUNTIME(ZoomValue); RUNTIME(me_pos_vec_x);
    RUNTIME(TEST);
}

void AddFixed(Builder& b) {
    b.FixedArray("GoldUnitArr", G::GoldUnitArr);
    b.FixedArray("GoldUnitArr_EX", G::GoldUnitArr_EX);
}

#undef SAVED
#undef RUNTIME

// The order of the three calls gives the table its layout: saved rows first, then runtime, then
// fixed.
std::vector<GameVarField> Build() {
    Builder b;
    AddSaved(b);
    AddRuntime(b);
    AddFixed(b);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // vector would be copied.
    return std::move(b.fields);
}

// Built during static initialisation, after GameVar's own inline members in
// this file, so `initial` holds the true first-use values.
const std::vector<GameVarField>& kFields = GameVarFields();

}  // namespace

// The vector is built on the first call and not changed afterwards, so pointers and references to
// its rows stay valid for later callers.
const std::vector<GameVarField>& GameVarFields() {
    static const std::vector<GameVarField> fields = Build();
    return fields;
}

// Looks the name up in a hash index made on first use. The keys are views into the names held by
// the static table, so they stay valid as long as that table is neither resized nor edited. An
// unknown name gives null.
const GameVarField* FindGameVarField(std::string_view name) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const GameVarField*> m;
        for (const auto& f : GameVarFields()) m.emplace(f.name, &f);
        return m;
    }();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

const char* GameVarTypeName(const GameVarRef& ref) {
    // Indexed by the variant's alternative, so the order must follow GameVarRef exactly. The last
    // three entries are the const forms: index 5 is const BigInt* and again reads "BigInt".
    static constexpr const char* kNames[] = {"BigInt", "int",    "float", "bool",
                                             "string", "BigInt", "int",   "string"};
    return kNames[ref.index()];
}

void GameVar::ResetToDefaults() {
    (void)kFields;
    for (const auto& f : GameVarFields()) {
        // Fixed rows point at const data, which must not be written.
        if (f.fixed()) continue;
        std::visit(
            [&](auto* p) {
                using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
                // std::visit compiles this lambda for every alternative, including the const
                // pointers, where the assignment would not compile. The fixed() test above works
                // only at run time, so this compile-time test is needed as well.
                if constexpr (!std::is_const_v<std::remove_pointer_t<decltype(p)>>)
                    *p = std::get<T>(f.initial);
            },
            f.ref);
    }
    // Runs after the loop, since the loop would otherwise overwrite whatever it sets in the
    // table's fields.
    ApplyStartingState(Economy());
}
