#pragma once
// The collection popup's contents (on the HUD's "Pop_Dogam" frame): four
// pages of pickaxes, ancient equipment, the ancient drill and the ancient
// treasures. Choosing a pickaxe opens the pickaxe card; equipment is put on,
// taken off and levelled up here. Other objects are reached by sending
// operation names to the tags "ui_manager" and "touch_gather".
#include <string>

#include "core/economy.h"
#include "engine/node.h"

struct Equipment;

class Pop_kok : public eng::Behaviour {
public:
    void Attached() override;  // every tab, cell and row operation by name
    void Created() override;
    void Shown() override;     // reopens on the page shown last

    void SetInit(int s);
    void refreshInfo(int s);
    void touch_level(int sort);
    // bb = 1 puts piece i (1..13) on, bb = 0 takes it off.
    void Equip(int i, int bb);
    void LevelUp(int i);

    // pages: 0 pickaxes, 1 equipment, 2 drill, 3 treasures
    eng::Node *grid_t = nullptr, *grid_t_costume = nullptr, *grid_t_drill = nullptr, *grid_t_bomul = nullptr;
    eng::Node* s_btn_img[4] = {};
    eng::Node* Scroll[4] = {};
    eng::Node *drill_info_txt = nullptr, *drill_besu_txt = nullptr;
    eng::Node *kok_count_txt = nullptr, *kok_hand_txt = nullptr;  // the pickaxe page's footer

    eng::Color color_press{243, 253, 0, 255};
    eng::Color color_orin{212, 212, 212, 255};
    eng::Color amred_color{255, 255, 0, 255};
    eng::Color no_amred_color{0, 169, 255, 255};
    eng::Color color_bomul_off{255, 255, 255, 58};
    eng::Color color_bomul_on{255, 255, 255, 255};
    int page = 0;
    int drill_num = 0;
    int up_lv_limit = Economy().stats.equipment_max_level;

    // Names of the cells and rows in the layout.
    static std::string KokCell(int n) { return "kok_cell_" + std::to_string(n); }
    static std::string EquipRow(int i) { return "equip_" + std::to_string(i); }
    static std::string DrillCell(int n) { return "drill_cell_" + std::to_string(n); }
    static std::string BomulCell(int j) { return "bomul_" + std::to_string(j); }

private:
    void FindRefs();
    void RefreshKok();
    void RefreshCostume();
    void RefreshDrill();
    void RefreshBomul();
    void Recompute(const Equipment& e, bool taking_off_shoes);
    void Message(int kind, const std::string& text) const;
    void Send(const std::string& target, const std::string& op, const std::string& arg = {}) const;
    bool found_ = false;
};

// Builds the collection's pages (template "dogam_pages" of dogam.json) under
// the HUD's "Pop_Dogam" frame and the pickaxe card (template "kok_card")
// under "KokPop", and gives each its code.
class DogamContents : public eng::Behaviour {
public:
    void Created() override;
};
