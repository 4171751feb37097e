#pragma once
// The one record of all game state, for the whole life of the process.
// Fields are public and class-wide; every part of the game reads and writes
// them directly. Upper case: saved state and flags; lower case: scratch values.
#include <array>
#include <cstdint>
#include <string>

#include "core/big_int.h"

struct GameVar {
    // --- Currencies and counts
    static inline BigInt COIN{0};
    static inline BigInt GOLD{10};
    static inline int32_t STAR = 0;
    static inline int32_t RED_BALL = 1;
    static inline int32_t BLACK_BALL = 1;
    static inline int32_t PILL_NUM = 0;
    static inline int32_t egg_index = 0;
    static inline int32_t YUMUL_OPEN_NUM = 0;
    // Stands among the saved counts but is registered as a runtime field, so it has no save key
    // and starts at 0 in each process.
    static inline int32_t REWARD_GOLD = 0;

    // --- The miner's five stats: level, base, total (computed), last price
    static inline BigInt KIM_HP_LV{1};
    static inline BigInt BASE_HP_KIM{100};
    // Each TOTAL_ field is a stored result that starts at 0 and is itself saved. Raising KIM_HP_LV
    // or BASE_HP_KIM leaves this one unchanged until calurate_hp_total_kim runs; the other four
    // stats work the same way.
    static inline BigInt TOTAL_HP_KIM{0};
    static inline BigInt temp_upgrade_price_hp_kim{96};
    static inline BigInt KIM_POWER_LV{0};
    static inline BigInt BASE_POWER_KIM{5};
    static inline BigInt TOTAL_POWER_KIM{0};
    static inline BigInt temp_upgrade_price_power_kim{96};
    static inline BigInt KIM_OX_LV{1};
    static inline BigInt BASE_OX_KIM{200};
    static inline BigInt TOTAL_OX_KIM{0};
    static inline BigInt temp_upgrade_price_ox_kim{96};
    static inline BigInt KIM_RESTORE_LV{1};
    static inline BigInt BASE_RESTORE_KIM{1};
    static inline BigInt TOTAL_RESTORE_KIM{0};
    static inline BigInt temp_upgrade_price_restore_kim{96};
    static inline BigInt KIM_EARN_LV{0};
    static inline BigInt BASE_EARN_KIM{50};
    static inline BigInt TOTAL_EARN_KIM{0};
    static inline BigInt temp_upgrade_price_earn_kim{96};

    // current_hp and current_ox have save keys, but current_ox_somo below them is a runtime field
    // and starts at 1 in each process.
    static inline BigInt current_hp{100};
    static inline BigInt current_ox{100};
    static inline BigInt current_ox_somo{1};
    static inline float ancient_rate = 10.0f;
    static inline float DRILL_PLUS_PER_TAP = 0.0025f;
    static inline float SKILL_PLUS_PER_TAP = 0.0025f;

    // --- Pickaxes, equipment, treasures and the drill
    static inline int32_t cur_kok_index = 0;
    static inline int32_t kok_index = 0;
    // The three armed indexes share one numbering without overlap: 1 to 5, 6 to 10 and 11 to 13,
    // the same span as the owned slots of COSTUME.
    static inline int32_t cur_armed_index_tugu = 0;    // 0 none, 1..5
    static inline int32_t cur_armed_index_mask = 0;    // 0 none, 6..10
    static inline int32_t cur_armed_index_sinbal = 0;  // 0 none, 11..13
    static inline int32_t TUGU_1_LV = 1, TUGU_2_LV = 1, TUGU_3_LV = 1, TUGU_4_LV = 1, TUGU_5_LV = 1;
    static inline int32_t MASK_1_LV = 1, MASK_2_LV = 1, MASK_3_LV = 1, MASK_4_LV = 1, MASK_5_LV = 1;
    static inline int32_t SINBAL_1_LV = 1, SINBAL_2_LV = 1, SINBAL_3_LV = 1;
    // Each element is stored under its own key, COSTUME0 to COSTUME13, so the position is part of
    // the save format. Inserting an item in the middle would hand later flags to the wrong item;
    // new ones belong at the end.
    static inline std::array<bool, 14> COSTUME{};    // [1..13] owned; [0] unused but saved
    static inline std::array<int32_t, 7> BOMUL{};    // [1..6] treasure counts; [0] unused but saved
    static inline bool DRILL_1_1 = false, DRILL_1_2 = false, DRILL_1_3 = false, DRILL_1_4 = false;
    static inline int32_t drill_index = 0;
    static inline bool HEALTH = false, HEALTH_GRAY = false, HEALTH_RED = false;
    static inline bool OX_TONG = false;

    // --- Blessings, unlocks and story flags
    static inline bool BISUK_1_DESTROY = false, BISUK_2_DESTROY = false;
    static inline bool BISUK_3_DESTROY = false, BISUK_4_DESTROY = false;
    static inline bool ALL_BISUK_CLEAR = false;
    static inline bool FIRST_BISUK_READ = false;
    static inline bool BISUK_TOUCH_IMPASS = false;
    static inline bool STORY_SEE = false;
    static inline bool END = false;
    static inline bool ME_WANJU = false;
    static inline bool DRILL_AVAIL = false;
    static inline bool DRILL_FIRST_AVAIL_SHOW = false;
    static inline bool SKILL_AVAIL = false;
    static inline bool ARTIFACT_SHOW_ON = true;
    static inline bool SKILL_SHOW_ON = true;
    static inline bool YUMUL_RATE = false;
    static inline bool STAR_RATE_1 = false, STAR_RATE_2 = false, STAR_RATE_3 = false;
    static inline bool AUTO_KOK = false, AUTO_KOK_BUY = false;
    static inline bool AUTO_OPEN = false, AUTO_OPEN_BUY = false;
    static inline bool PACKAGE_1 = false, PACKAGE_2 = false;
    static inline bool REMOVE_BANNER = false;
    static inline bool WIFE_OUT = false, SUN_OUT = false, DDAL_OUT = false;
    static inline int32_t KOK_MAN_NUM = 1;
    static inline bool BED_WANT = false, DESK_WANT = false, CHAIR_WANT = false;
    static inline bool BED = false, DESK = false, CHAIR = false;
    static inline bool BOARD = false, DISH = false, TABLE = false, OT = false;
    static inline bool BOX = false, BALL = false;
    static inline bool BLOCK = false, GABAGE = false;
    static inline bool A = false, B = false;
    static inline bool FIRST_NOTICE_OX_SOMO = false;
    static inline bool FIRST_STAR_FULL = false;
    static inline bool FIRST_2_FLOOR = false, FIRST_3_FLOOR = false;
    static inline bool FIRST_4_FLOOR = false, FIRST_5_FLOOR = false;
    static inline int32_t free_gacha_time = 600;
    static inline bool FREE_GACHA_ENABLE = false;
    static inline int32_t ads_1_time = 0, ads_2_time = 0, ads_3_time = 0, ads_4_time = 0;
    static inline int32_t mission_1_crt_level = 0, mission_2_crt_level = 0, mission_3_crt_level = 0;
    static inline int32_t mission_4_crt_level = 0, mission_5_crt_level = 0, mission_6_crt_level = 0;
    // The underscore twins are separate fields with save keys of their own, such as
    // _mission_1_crt_level; writing one set leaves the other as it was.
    static inline int32_t _mission_1_crt_level = 0, _mission_2_crt_level = 0, _mission_3_crt_level = 0;
    static inline int32_t _mission_4_crt_level = 0, _mission_5_crt_level = 0, _mission_6_crt_level = 0;
    static inline int32_t DOLPA_INDEX = 0;
    static inline int32_t CHECK_BOSANG_GET_DAY = 0, CHECK_BOSANG_GET_INDEX = 0;
    static inline std::string UNIQUE_USER_ID;

    // --- Runtime state (never saved)
    static inline BigInt cur_meter{0};
    static inline float kok_break_how_much = 0.0f;
    static inline float power_besu = 0.0f;
    static inline bool FIRST_10_POWER = false;
    static inline bool DRILL_AMONG_FIRST_10_POWER = false, SKILL_AMONG_FIRST_10_POWER = false;
    static inline bool GROUND_MOVE = false, GUL_MOVE = false;
    static inline int32_t GUL_SORT = 1;
    static inline bool STONE_MEET = false;
    static inline int32_t stone_energy = 0;
    static inline int32_t BISUK_SORT = 0;
    static inline bool BISUK_1_SHOW = false, BISUK_2_SHOW = false, BISUK_3_SHOW = false;
    static inline bool BISUK_FRONT_TOUCH = false;
    static inline bool GROUND_LEVEL_2 = false, GROUND_LEVEL_3 = false;
    static inline bool GROUND_LEVEL_4 = false, GROUND_LEVEL_5 = false;
    static inline int32_t WHICH = 0;
    static inline bool DRILL_MODE = false, DRILL_10_EQUIP = false, SKILL_MODE = false;
    static inline bool PILL_TIME = false, RED_TIME = false, BLACK_TIME = false;
    static inline bool AUTO = false;
    static inline bool POP_UP = false, KIM_STOP = false, READY_TIME = false;
    static inline bool INIT_SETTING = false;
    static inline bool TUZAZA_TOUCH_IMPASS = false;
    static inline int32_t gacha_sort = 0, store_sort = 0, ads_sort = 0, egg_sort = 0;
    // Not in the save: kept as the player's preferences (core/player_choices.h).
    static inline bool EFFECT_SOUND = true;
    static inline std::string lan = "kor";
    // Tenths keep one decimal place in whole numbers: 15 stands for 1.5 and 10 leaves a value
    // unchanged. A product with one of them has to be divided by 10 again.
    static inline BigInt d_b{0}, t_b{0}, s_b{0}, m_b{0};  // last multipliers, in tenths
    static inline bool DRAGGING = false, FARMING = false;
    static inline float ZoomValue = 0.0f, me_pos_vec_x = 0.0f;
    // ResetToDefaults clears this along with the other runtime fields, so a test has to set it
    // after the reset, not before.
    static inline bool TEST = false;  // Save and Load do nothing while set

    // --- Fixed values (the economy's numbers are in core/economy.h)
    static inline const std::array<std::string, 11> GoldUnitArr{
        "", "만", "억", "조", "경", "해", "자", "양", "가", "구", "간"};
    // Has the same 11 positions as GoldUnitArr, so an index valid in one is valid in the other;
    // keep the two the same length.
    static inline const std::array<std::string, 11> GoldUnitArr_EX{
        "", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

    // --- Save and load (save_load.cpp)
    // False when nothing was saved: the store refused (the state stays in
    // memory and the next save tries again), or this launch never read the save.
    static bool Save();
    // False when no consistent view of the store could be read; no field changed.
    static bool Load();
    // The game shows from now on: tells the player, once, that progress is not
    // being kept, when the store could not be opened for writing at launch or
    // a save failed while the title covered the message pop.
    static void ShowSaveTrouble();
    // Only declared here, unlike the inline fields, so each of the two texts needs exactly one
    // definition in a source file.
    static const char* const kSaveFailedText;
    static const char* const kSaveUnavailableText;
    // Every non-fixed field back to its first-use value (tests, console).
    static void ResetToDefaults();

    // --- Number and distance text (number_text.cpp)
    static std::string GetGoldText(const BigInt& don);
    static std::string Get_km(const BigInt& m);
    static std::string Translate(const std::string& s);

    // --- Stat formulas (core/stat_formulas.cpp)
    static void calurate_earn_total_kim();
    // These functions return nothing: the result is left in the matching TOTAL_ field, here
    // TOTAL_POWER_KIM, which callers read afterwards.
    static void calurate_power_total_kim();
    static void calurate_ox_total_kim();
    static void calurate_hp_total_kim();
    static void calurate_restore_total_kim();
    static BigInt get_drill_besu();
    static BigInt get_tugu_besu(int index);
    static BigInt get_current_tugu_besu();
    static BigInt get_mask_besu(int index);
    static BigInt get_current_mask_besu();
    static BigInt get_sinbal_besu(int index);
    static BigInt get_current_sinbal_besu();
    static BigInt GetDawii_power_kim();
    static BigInt GetDawii_ox_kim();
    static BigInt GetDawii_hp_kim();
    static BigInt GetDawii_restore_kim();

private:
    static void setBool(const std::string& key, bool value);
    static bool getBool(int32_t value);
};
