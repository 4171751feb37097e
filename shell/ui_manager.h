#pragma once
// The HUD of the game scene: counters, button bars, the popup gate, messages,
// the depth meter, tombstone messages, the rocket and the endings.
// Its duties are implemented in several files, one per room:
//   shell/ui_manager.cpp         counters, gate, popups, messages, bars, title
//   world/ui_manager_world.h     depth meter, tombstones, rocket, endings, egg dungeon
// The rooms below reach the services every room needs through HudServices
// (core/hud_services.h), which this answers, and the rest by name.
#include <memory>
#include <string>

#include "world/ui_manager_world.h"

class UIManager : public UIManagerWorld {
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
    PopupStack* Popups() override;
    void delay();
    void off_pop() override;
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
    void PointAtUpgrade();  // the pulse on the upgrade button, until it is opened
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
    void Set_sangdan_btn_ground(bool on) override;
    void Set_hadan_btn_ground(bool on) override;
    void SetHide_SetChubok_Alarm(bool on) override;
    void hideStarGage(bool on) override;
    void Show_Mission_Fill();
    void Hide_Mission_Fill();
    void Kok_icon_setting(int plus);
    void full_alarm();
    void kok_icon_bolloc();
    void SetFreeGacha();
    void StartFreeGachaTime();
    void SetChubok_Alarm() override;
    void SetGllitering_Egg() override;
    void SetGllitering_Arti() override;
    void SetGllitering_Star() override;
    void SetGllitering_DrilGage();
    void SetGllitering_SkillGage();
    void Birth_DrillGage();
    void Birth_SkillGage();
    void drill_icon_touch();
    void undrill_icon_touch();
    void ArtiShow();
    void SkillShow();
    void Upjuk_Alarm(bool on) override;
    void Show_Alarm();
    bool isAlarm() const;
    void start_auto_rubi_1();
    void start_auto_rubi_2();
    void stop_auto_rubi_1();
    void stop_auto_rubi_2();
    void Set_BupumManager();

    // --- pickaxe card and equipment close-up
    void show_kok_pop() override;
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

    // The HUD room's scene references and scratch values; the world's parts
    // keep theirs in UIManagerWorld.
    struct HudPart;  // shell/ui_manager_parts.h

private:
    void RegisterOperations();

    std::unique_ptr<HudPart> hud_;
};
