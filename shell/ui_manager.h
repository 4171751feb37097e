#pragma once
// The HUD of the game scene: counters, button bars, the popup gate, messages,
// the depth meter, tombstone messages, the rocket and the endings.
// Its duties are implemented in several files, one per room:
//   shell/ui_manager.cpp         counters, gate, popups, messages, bars, title
//   world/ui_manager_depth.cpp   depth meter and ground layers
//   world/ui_manager_bisuk.cpp   tombstone messages and blessings
//   world/ui_manager_rocket.cpp  rocket, door moves and endings
//   world/ui_manager_egg.cpp     the egg dungeon
#include <memory>
#include <string>

#include "core/big_int.h"
#include "core/hud_services.h"
#include "engine/node.h"

class FrontManager;
class TouchGather;
class GameManager;

// The rooms below reach the services every room needs through HudServices
// (core/hud_services.h), which this answers, and the rest by name.
class UIManager : public eng::Behaviour, public HudServices {
public:
    UIManager();
    ~UIManager() override;
    void Attached() override;  // registers every operation by name
    void Created() override;
    void Update(float dt) override;

    // --- counters, gate, messages
    void SetJawon() override;
    void SetCoin() override;
    void SetGold() override;
    void SetStar() override;
    void SetStarTxt() override;
    bool isPopup() const override;
    void delay();
    void off_pop();
    void ShowMessage(int kind, const std::string& text) override;
    void ShowMessageMute(const std::string& text) override;
    void ShowWarn(const std::string& text) override;
    void ConVer(const std::string& key) override;
    // Every text that follows the language shows the current one
    // (shell/settings_translate.cpp).
    void SetTranslate_UI();
    void ConVer_x();
    void ConVer_Rocket_x();

    // --- menu popups
    void Btn_Info_Icon();
    void Btn_Info_Icon_x();
    void Btn_Upgrade_Icon();
    void Btn_Upgrade_Icon_x();
    void Btn_Yumul_Icon();
    void Btn_Yumul_Icon_x();
    void Btn_Ads_Icon();
    void Btn_Ads_Icon_x();
    void Btn_Store_Icon();
    void Btn_Store_Icon_x();
    void Btn_ChukbokPop();
    void Btn_ChukbokPop_x();
    void Btn_Upjuk();
    void Btn_Upjuk_x();
    void Btn_ChulCheck();
    void Btn_ChulCheck_x();
    void Btn_Right_Evn();
    void Btn_Right_Evn_x();
    void Btn_FreeGacha();
    void Btn_FreeGacha_x();
    void kok_icon_touch();
    void kok_icon_touch_x();
    void DolpaPop_x();

    // --- button bars, star gauge, free draw, next goal, blinking, alarms
    void SetButtons();
    void Set_sangdan_btn_ground(bool on);
    void Set_hadan_btn_ground(bool on);
    void SetHide_SetChubok_Alarm(bool on);
    void hideStarGage(bool on);
    void Show_Mission_Fill();
    void Hide_Mission_Fill();
    void Kok_icon_setting(int plus);
    void full_alarm();
    void kok_icon_bolloc();
    void SetFreeGacha();
    void StartFreeGachaTime();
    void SetChubok_Alarm();
    void SetGllitering_Egg();
    void SetGllitering_Arti();
    void SetGllitering_Star();
    void SetGllitering_DrilGage();
    void SetGllitering_SkillGage();
    void Birth_DrillGage();
    void Birth_SkillGage();
    void drill_icon_touch();
    void undrill_icon_touch();
    void ArtiShow();
    void SkillShow();
    void Upjuk_Alarm(bool on);
    void Show_Alarm();
    bool isAlarm() const;
    void start_auto_rubi_1();
    void start_auto_rubi_2();
    void stop_auto_rubi_1();
    void stop_auto_rubi_2();
    void Set_BupumManager();

    // --- pickaxe card and equipment close-up
    void show_kok_pop();
    void show_kok_pop_other(int srt);
    void ShowKokPop_co();
    void kok_get_btn();
    void kok_dogam_equip(const std::string& index);
    void jangchak();
    void scene_start_equip(const std::string& equip_name, bool tt);
    void scene_start_health(const std::string& equip_name);
    void scene_start_ox_tong_equip(bool tt);

    // --- family and scene touches
    void wife_touch();
    void sun_touch();
    void ddal_touch();
    void mother_touch();

    // --- title overlay and links
    void Btn_Title();
    void title_notice_ok();
    void hide_title();
    void title_link();
    void title_notice_part_1_no();
    void title_notice_part_1_link();
    void review();
    void other();
    void utube();
    void login_game();
    void login_rank();
    void rank();

    // --- depth meter and ground layers (world/ui_manager_depth.cpp)
    void NextMeter();
    void meter_count();
    void Force_Current_meter();
    void Meter_Init();
    void InitGround();
    void level_2_ground();
    void level_3_ground();
    void level_4_ground();
    void level_5_ground();
    void Set_ox_Somo_deep(int a);
    BigInt meter_c{0};

    // --- tombstones (world/ui_manager_bisuk.cpp)
    void bisuk_message_ok();
    void bisuk_message_close();
    void wow();
    void bisuk_1();
    void bisuk_2();
    void bisuk_3();
    void bisuk_touch();
    void tuzaza_touch();

    // --- rocket and endings (world/ui_manager_rocket.cpp)
    void in_rocket();
    void in_rocket_move();
    void out_move();
    void out_ground();
    void in_egg();
    void find_water();
    void ending_start();
    void Ending();
    void ReDig();
    void find_girum();
    void ending_start_1();
    void Ending_1();

    // --- egg dungeon (world/ui_manager_egg.cpp)
    void in_egg_move();
    void Set_Egg_UI(bool tt);
    void StartEggTime();
    void start_egg_time();
    void StopEggTime();
    void AttackEgg();
    void break_egg();
    void egg_pill_btn();
    void pill_start();
    void out_move_egg();
    void EggDoorIn();   // behind the closed door, WHICH 2
    void EggDoorOut();  // behind the closed door, WHICH 3
    bool LeaveEgg();    // out_ground's egg side: false while he still swings
    bool MinerIdle() const;
    bool FinishBrokenEgg();  // pays a broken egg's pickaxe now; false when none waits

    // managers, found by tag when the HUD starts
    FrontManager* aFrontManager = nullptr;
    TouchGather* aTouchGather = nullptr;
    GameManager* aGameManager = nullptr;

    // Each room keeps its own scene references and scratch values in its
    // own struct, defined in that room's header.
    struct HudPart;     // shell/ui_manager_parts.h
    struct DepthPart;   // world/ui_manager_depth.h
    struct BisukPart;   // world/ui_manager_bisuk.h
    struct RocketPart;  // world/ui_manager_rocket.h
    struct EggPart;     // world/ui_manager_egg.h

private:
    void RegisterOperations();
    void RegisterDepthOperations();   // world/ui_manager_depth.cpp
    void RegisterBisukOperations();   // world/ui_manager_bisuk.cpp
    void RegisterRocketOperations();  // world/ui_manager_rocket.cpp
    void RegisterEggOperations();     // world/ui_manager_egg.cpp
    void CreatedDepth();              // world/ui_manager_depth.cpp: part of the opening
    void CreatedBisuk();
    void CreatedRocket();
    void CreatedEgg();
    void LeaveAfterFail();

    std::unique_ptr<HudPart> hud_;
    std::unique_ptr<DepthPart> depth_;
    std::unique_ptr<BisukPart> bisuk_;
    std::unique_ptr<RocketPart> rocket_;
    std::unique_ptr<EggPart> egg_;
};
