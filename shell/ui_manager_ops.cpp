// The HUD's operations by name, for scene buttons, other objects and the console.
// Arguments: numbers in decimal; flags "1"/"0" (or "true"/"false");
// two arguments as "name,flag" (e.g. scene_start_equip "투구_1,1") and
// ShowMessage as "kind,text".
#include <string>

#include "shell/ui_manager.h"
#include "shell/ui_manager_internal.h"
#include "engine/messages.h"

namespace {

// The match is exact: "TRUE", " 1" and an empty string all count as false.
bool Flag(const std::string& a) { return a == "1" || a == "true" || a == "True"; }

// std::stoi reads a leading number and ignores what follows, so "12abc" gives 12. It throws on
// text without a number, on an empty string and on a value too large for int; each of these ends
// in the fallback instead of an exception reaching the sender.
int Number(const std::string& a, int fallback = 0) {
    try {
        return std::stoi(a);
    } catch (const std::exception&) {
        return fallback;
    }
}

// "a,b" -> {"a", "b"}; without a comma the second part is empty.
std::pair<std::string, std::string> SplitPair(const std::string& a) {
    // Only the first comma separates, so the second part may contain more of them: "1,a,b" becomes
    // "1" and "a,b". A message text therefore survives whole, while a name in first place must not
    // contain a comma.
    const auto cut = a.find(',');
    if (cut == std::string::npos) return {a, {}};
    return {a.substr(0, cut), a.substr(cut + 1)};
}

}  // namespace

void UIManager::RegisterOperations() {
    // These four helpers turn member functions of one signature each into handlers on this node,
    // so node must be set before this runs. The inner lambdas copy fn and this because they
    // outlive the method; the HUD must in turn exist for as long as its handlers can be called.
    // Calls through fn still dispatch virtually. A new operation without arguments or result needs
    // just one more row in the table below.
    auto op = [this](const char* name, void (UIManager::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    // The argument is handed over unparsed, commas included.
    auto text = [this](const char* name, void (UIManager::*fn)(const std::string&)) {
        eng::Messages::RegisterActionWithText(node, name, [this, fn](const std::string& a) { (this->*fn)(a); });
    };
    // The text goes through Flag before the call, so a missing or misspelled argument arrives as
    // false.
    auto flag = [this](const char* name, void (UIManager::*fn)(bool)) {
        eng::Messages::RegisterActionWithText(node, name, [this, fn](const std::string& a) { (this->*fn)(Flag(a)); });
    };
    // Queries answer with a string, in a spelling that Flag would read back correctly. The const
    // in the pointer type keeps methods that may change the HUD from being registered as queries
    // by mistake.
    auto query = [this](const char* name, bool (UIManager::*fn)() const) {
        eng::Messages::Register(node, name, [this, fn](const std::string&) -> std::optional<std::string> {
            return (this->*fn)() ? "true" : "false";
        });
    };

    // counters, gate, messages
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (UIManager::*)()>>{
             {"SetJawon", &UIManager::SetJawon}, {"SetCoin", &UIManager::SetCoin},
             {"SetGold", &UIManager::SetGold}, {"SetStar", &UIManager::SetStar},
             {"SetStarTxt", &UIManager::SetStarTxt}, {"delay", &UIManager::delay},
             {"off_pop", &UIManager::off_pop}, {"ConVer_x", &UIManager::ConVer_x},
             {"ConVer_Rocket_x", &UIManager::ConVer_Rocket_x}, {"SetTranslate_UI", &UIManager::SetTranslate_UI},
             // menu popups
             {"Btn_Info_Icon", &UIManager::Btn_Info_Icon}, {"Btn_Info_Icon_x", &UIManager::Btn_Info_Icon_x},
             {"Btn_Upgrade_Icon", &UIManager::Btn_Upgrade_Icon},
             {"Btn_Upgrade_Icon_x", &UIManager::Btn_Upgrade_Icon_x},
             {"PointAtUpgrade", &UIManager::PointAtUpgrade},
             {"Btn_Yumul_Icon", &UIManager::Btn_Yumul_Icon}, {"Btn_Yumul_Icon_x", &UIManager::Btn_Yumul_Icon_x},
             {"Btn_Ads_Icon", &UIManager::Btn_Ads_Icon}, {"Btn_Ads_Icon_x", &UIManager::Btn_Ads_Icon_x},
             {"Btn_Store_Icon", &UIManager::Btn_Store_Icon}, {"Btn_Store_Icon_x", &UIManager::Btn_Store_Icon_x},
             {"Btn_ChukbokPop", &UIManager::Btn_ChukbokPop}, {"Btn_ChukbokPop_x", &UIManager::Btn_ChukbokPop_x},
             {"Btn_Upjuk", &UIManager::Btn_Upjuk}, {"Btn_Upjuk_x", &UIManager::Btn_Upjuk_x},
             {"Btn_ChulCheck", &UIManager::Btn_ChulCheck}, {"Btn_ChulCheck_x", &UIManager::Btn_ChulCheck_x},
             {"Btn_Right_Evn", &UIManager::Btn_Right_Evn}, {"Btn_Right_Evn_x", &UIManager::Btn_Right_Evn_x},
             {"Btn_FreeGacha", &UIManager::Btn_FreeGacha}, {"Btn_FreeGacha_x", &UIManager::Btn_FreeGacha_x},
             {"kok_icon_touch", &UIManager::kok_icon_touch}, {"kok_icon_touch_x", &UIManager::kok_icon_touch_x},
             {"DolpaPop_x", &UIManager::DolpaPop_x},
             // bars, gauges, unlocks, alarms
             {"SetButtons", &UIManager::SetButtons}, {"Show_Mission_Fill", &UIManager::Show_Mission_Fill},
             {"Hide_Mission_Fill", &UIManager::Hide_Mission_Fill}, {"full_alarm", &UIManager::full_alarm},
             {"kok_icon_bolloc", &UIManager::kok_icon_bolloc}, {"SetFreeGacha", &UIManager::SetFreeGacha},
             {"StartFreeGachaTime", &UIManager::StartFreeGachaTime},
             {"SetChubok_Alarm", &UIManager::SetChubok_Alarm},
             {"SetGllitering_Egg", &UIManager::SetGllitering_Egg},
             {"SetGllitering_Arti", &UIManager::SetGllitering_Arti},
             {"SetGllitering_Star", &UIManager::SetGllitering_Star},
             {"SetGllitering_DrilGage", &UIManager::SetGllitering_DrilGage},
             {"SetGllitering_SkillGage", &UIManager::SetGllitering_SkillGage},
             {"Birth_DrillGage", &UIManager::Birth_DrillGage}, {"Birth_SkillGage", &UIManager::Birth_SkillGage},
             {"drill_icon_touch", &UIManager::drill_icon_touch},
             {"undrill_icon_touch", &UIManager::undrill_icon_touch}, {"ArtiShow", &UIManager::ArtiShow},
             {"SkillShow", &UIManager::SkillShow}, {"Show_Alarm", &UIManager::Show_Alarm},
             {"start_auto_rubi_1", &UIManager::start_auto_rubi_1},
             {"start_auto_rubi_2", &UIManager::start_auto_rubi_2},
             {"stop_auto_rubi_1", &UIManager::stop_auto_rubi_1},
             {"stop_auto_rubi_2", &UIManager::stop_auto_rubi_2},
             {"Set_BupumManager", &UIManager::Set_BupumManager},
             // pickaxe card
             {"show_kok_pop", &UIManager::show_kok_pop}, {"ShowKokPop_co", &UIManager::ShowKokPop_co},
             {"kok_get_btn", &UIManager::kok_get_btn}, {"jangchak", &UIManager::jangchak},
             // family and title
             {"wife_touch", &UIManager::wife_touch}, {"sun_touch", &UIManager::sun_touch},
             {"ddal_touch", &UIManager::ddal_touch}, {"mother_touch", &UIManager::mother_touch},
             {"Btn_Title", &UIManager::Btn_Title}, {"title_notice_ok", &UIManager::title_notice_ok},
             {"hide_title", &UIManager::hide_title}, {"title_link", &UIManager::title_link},
             {"title_notice_part_1_no", &UIManager::title_notice_part_1_no},
             {"title_notice_part_1_link", &UIManager::title_notice_part_1_link},
             {"review", &UIManager::review}, {"other", &UIManager::other}, {"utube", &UIManager::utube},
             {"login_game", &UIManager::login_game}, {"login_rank", &UIManager::login_rank},
             {"rank", &UIManager::rank}})
        op(name, fn);

    // These two return a bool, so they cannot stand in the table above, whose rows take void
    // methods only.
    query("isPopup", &UIManager::isPopup);
    query("isAlarm", &UIManager::isAlarm);

    text("ShowMessageMute", &UIManager::ShowMessageMute);
    text("ShowWarn", &UIManager::ShowWarn);
    text("ConVer", &UIManager::ConVer);
    text("kok_dogam_equip", &UIManager::kok_dogam_equip);
    text("scene_start_health", &UIManager::scene_start_health);
    // The kind must come first: "1,hello" shows "hello" as kind 1. A kind that is not a number
    // becomes 0, and without a comma the message is empty.
    eng::Messages::RegisterActionWithText(node, "ShowMessage", [this](const std::string& a) {
        auto [kind, msg] = SplitPair(a);
        ShowMessage(Number(kind), msg);
    });
    // An unreadable number becomes 0, which adds no stars and merely redraws the gauge.
    eng::Messages::RegisterActionWithText(node, "Kok_icon_setting", [this](const std::string& a) { Kok_icon_setting(Number(a)); });
    eng::Messages::RegisterActionWithText(node, "show_kok_pop_other", [this](const std::string& a) { show_kok_pop_other(Number(a)); });
    eng::Messages::RegisterActionWithText(node, "scene_start_equip", [this](const std::string& a) {
        auto [name, tt] = SplitPair(a);
        // Here a missing flag means true, unlike in the plain flag operations: "투구_1" and "투구_1,1"
        // both pass true, and only a second part that is present and not a true value, as in
        // "투구_1,0", passes false. Testing for empty before Flag is what makes this difference.
        scene_start_equip(name, tt.empty() || Flag(tt));
    });

    flag("scene_start_ox_tong_equip", &UIManager::scene_start_ox_tong_equip);
    // For the operations from here to hideStarGage, "1" shows the node and "0" or an empty
    // argument hides it, also where the name speaks of hiding.
    flag("Set_sangdan_btn_ground", &UIManager::Set_sangdan_btn_ground);
    flag("Set_hadan_btn_ground", &UIManager::Set_hadan_btn_ground);
    flag("SetHide_SetChubok_Alarm", &UIManager::SetHide_SetChubok_Alarm);
    flag("hideStarGage", &UIManager::hideStarGage);
    flag("Upjuk_Alarm", &UIManager::Upjuk_Alarm);
}
