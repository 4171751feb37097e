#pragma once
// The HUD room's share of UIManager: its scene references, found by name when
// the HUD starts, and its scratch values.
#include <optional>
#include <string>

#include "core/economy.h"
#include "core/settings.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/routine.h"
#include "shell/hud_popup_stack.h"
#include "shell/ui_manager.h"

struct UIManager::HudPart {
    eng::Node* self = nullptr;
    HudPopupStack stack;

    // counters
    eng::Node *coin_txt = nullptr, *gold_txt = nullptr, *star_txt = nullptr;
    // button bars
    eng::Node *sangdan_btn_t = nullptr, *hadan_btn_t = nullptr;
    // star gauge
    eng::Node *kok_icon_txt = nullptr, *kok_cooldownImg = nullptr, *kok_bg = nullptr;
    eng::Node* kok_icon_ani = nullptr;
    int star_full_num = Economy().stars.draw;
    // free lucky-draw countdown
    eng::Node *gacha = nullptr, *gacha_time_txt = nullptr;
    int gacha_base_time = Economy().lucky.every_seconds;
    int min = 0, sec = 0;
    eng::Color color_full{255, 255, 255, 255};
    eng::Color color_half{255, 255, 255, 70};
    // pulse of the full star gauge; channels kept as int so they never wrap
    int f_color_rg = 0;
    bool DI = false;
    // lines and switches
    eng::Node *chukbok_alarm_txt = nullptr, *arti_show_txt = nullptr, *skill_show_txt = nullptr;
    eng::Node *MessageObj = nullptr, *WarnObj = nullptr, *ConPop = nullptr;
    // menu popups
    eng::Node *Pop_Info = nullptr, *Pop_Upgrade = nullptr, *Pop_Dogam = nullptr;
    eng::Node *Pop_Ads = nullptr, *Pop_Store = nullptr;
    eng::Node *ChukbokPop = nullptr, *UpjukPop = nullptr, *ChulCheckPop = nullptr;
    eng::Node *Env = nullptr, *DolpaPop = nullptr, *KokPop = nullptr;
    eng::Node *GachaPop = nullptr, *FreeGachaPop = nullptr;
    eng::Node *StarGage = nullptr, *u_a = nullptr;
    eng::Node *mission_fill_obj = nullptr, *plus_rubi_txt_obj = nullptr;
    // title overlay
    eng::Node *TitleObj = nullptr, *title_obj = nullptr, *story_obj = nullptr, *title_bg = nullptr;
    eng::Color color{0, 0, 0, 172};
    eng::Node *StoryStartObj = nullptr, *LinkPop = nullptr;
    std::string held_story;  // the first page of a story due while the title shows
    // equipment close-up: the world camera at zoom 1 is what the scene set up
    float camera_base_height = 0;
    eng::RoutineHandle camera_move = eng::kNoRoutine;
    std::string e_n;
    bool ttt = false;
    // investor-message alarm
    bool ALARM = false;
    int tw_n = 0;
    // blinking unlocks, one routine per target
    eng::RoutineHandle glitter[5] = {};

    // outside links; read from the settings file on first use
    std::optional<Settings> settings;
    bool settings_tried = false;

    // Scene lookups: the canvas first, then the whole scene.
    void Find(eng::Scene& scene);
    eng::Node* HudNode(const std::string& name) const;
    eng::Node* TopBarNode(const std::string& name) const;  // inside the top bar first
    eng::Node** PopupSlot(const std::string& name);        // a field above by its popup name

private:
    eng::Scene* scene_ = nullptr;
};

// Shows or hides a node that may be missing from the scene.
inline void ShowNode(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}
inline bool IsShown(const eng::Node* n) { return n && n->active_in_hierarchy(); }
