#pragma once
// The workshop store ("제작소"): rate switches for artifact boxes and stars,
// power pills, the muscle outfits, the oxygen tank, the lightning skill, the
// rocket furniture, the red-for-black ball exchange and two permanent
// automations. Rows live in the layout (assets/scene/game/store.json) and are
// found by name; every text is rebuilt from GameVar when the popup shows.
#include <array>
#include <map>
#include <string>

#include "core/big_int.h"
#include "engine/node.h"
#include "engine/scroll_list.h"

class HudServices;
class FrontManager;
class TouchGather;

class Pop_store : public eng::Behaviour {
public:
    Pop_store();
    void Attached() override;  // every button's operation by name
    void Created() override;
    void Shown() override;

    // tabs: page 0 the workshop, page 1 the automations
    void SetInit(int s);

    // rate switches on row "1"
    void rate_1();
    void rate_2();
    void rate_3();
    void rate_4();

    void eat_peal();
    void equip_health();
    void equip_health_gray();
    void equip_health_red();
    void ox_tong();
    void skill();
    void bed();
    void chair();
    void desk();
    void skate_board();
    void dish();
    void table();
    void ot();
    void box();
    void ball();
    void block();
    void gabage();
    void cycle();
    void buy_auto_kok();
    void buy_auto_open();
    // rewarded videos for the timed automatic pickaxe and box opening
    void ads_1();
    void ads_2();

    void refreshInfo();
    void Set_Rate_Title();
    void Set_Rate_Btn();

    // Page 0 is taller than the popup: its rows move under the finger
    // (engine/scroll_list.h); `first_row` (0 = row "1") is at the top.
    void ScrollBy(int rows);
    void ScrollTo(int first);
    int first_row() const;
    int last_first_row() const;
    eng::ScrollList* rows_list() const;

    // Rubies each artifact box costs when it comes up, from the switches.
    static int RubiesPerBox();
    void RuleTexts();
    // A star switch is only on while the one before it is: a save that says
    // otherwise (damaged, or from an older game) keeps the consistent part.
    static void NormaliseRateSwitches();

    int page = 0;

    eng::Color color_press{243, 253, 0, 255}, color_orin{212, 212, 212, 255};
    eng::Color color_on{255, 255, 0, 255}, color_off{200, 200, 200, 255};

    BigInt health_price, health_gray_price, health_red_price, ox_tong_price, skill_price;
    BigInt bed_price, chair_price, desk_price, board_price, dish_price, table_price, ot_price;
    BigInt box_price, ball_price, block_price, gabage_price;

    // found by name under the popup (any may be missing)
    eng::Node *grid_t = nullptr, *grid_t_1 = nullptr;
    eng::Node *s_btn_0_img = nullptr, *s_btn_1_img = nullptr;
    eng::Node *Scroll_0 = nullptr, *Scroll_1 = nullptr;
    eng::Node *yumul_rate_txt = nullptr, *star_rate_1_txt = nullptr, *star_rate_2_txt = nullptr,
              *star_rate_3_txt = nullptr, *peal_num_txt = nullptr, *red_ball_num_txt = nullptr;

private:
    void FindRefs();
    void SetLocks();
    // false when the same operation already ran this frame: a quick double
    // tap lands in one frame and must buy once.
    bool Once(const char* op);
    void Refuse(const std::string& text);
    bool PayCoins(const BigInt& price);  // takes the price; false (and says so) when short
    void Close();
    // A text kept on its plate; the layout's font is the largest it takes.
    void Fit(eng::Node* n, const std::string& text);
    void Furniture(bool& flag, const char* message, void (*total)(), bool health);

    HudServices* ui() const;
    FrontManager* front() const;
    TouchGather* touch() const;

    std::map<std::string, uint64_t> ran_in_frame_;
    std::map<const eng::Node*, float> layout_font_;
    bool found_ = false;
};

// Builds the store's pages (template "store_pages" of store.json) under the
// HUD's "Pop_Store" frame and gives the frame the Pop_store code.
class StoreContents : public eng::Behaviour {
public:
    void Created() override;
};
