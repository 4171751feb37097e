#pragma once
// The upgrade popup's contents: five stats bought with coins, three gauge
// upgrades bought with rubies. Every button steps once on release and
// repeats quickly while held. Other objects are reached by sending operation
// names to the tags "ui_manager" and "touch_gather".
#include <string>

#include "core/big_int.h"
#include "engine/node.h"
#include "engine/routine.h"

class Pop_Upgrade : public eng::Behaviour {
public:
    void Attached() override;  // every button, step and refresh by name
    void Created() override;
    void Shown() override;     // lock covers, then refresh
    void Hidden() override;    // a hold never outlives the popup

    void refresh();

    // one step each, also run by the hold repeat
    void kim_earn_up();
    void kim_power_up();
    void kim_ox_up();
    void kim_hp_up();
    void kim_restore_up();
    void ancient_rate_up();
    void drill_gage_up();
    void skill_gage_up();

    // how much one level adds to the stat's base, at the current level
    static BigInt earn_upgrade_kim();
    static BigInt power_upgrade_kim();
    static BigInt ox_upgrade_kim();
    static BigInt hp_upgrade_kim();
    static BigInt restore_upgrade_kim();

    // press and release of each button
    void button_kim_earn_down();
    void button_kim_earn_up();
    void button_kim_power_down();
    void button_kim_power_up();
    void button_kim_ox_down();
    void button_kim_ox_up();
    void button_kim_hp_down();
    void button_kim_hp_up();
    void button_kim_restore_down();
    void button_kim_restore_up();
    void button_ancient_rate_down();
    void button_ancient_rate_up();
    void button_drill_gage_down();
    void button_drill_gage_up();
    void button_skill_gage_down();
    void button_skill_gage_up();

    // Taps to fill a gauge that gains `per_tap` a tap: 1 / per_tap in single
    // precision, rounded half to even.
    static double TapsToFill(float per_tap);

    // current prices, set by refresh
    BigInt upgrade_price_earn_kim{0};
    BigInt upgrade_price_power_kim{0};
    BigInt upgrade_price_ox_kim{0};
    BigInt upgrade_price_hp_kim{0};
    BigInt upgrade_price_restore_kim{0};

    // texts, found under the popup by name (any may be missing)
    eng::Node *kim_lv_txt = nullptr, *kim_earn_txt = nullptr;
    eng::Node *kim_power_lv_txt = nullptr, *kim_power_txt = nullptr;
    eng::Node *kim_ox_lv_txt = nullptr, *kim_ox_txt = nullptr;
    eng::Node *kim_hp_lv_txt = nullptr, *kim_hp_txt = nullptr;
    eng::Node *kim_restore_lv_txt = nullptr, *kim_restore_txt = nullptr;
    eng::Node *upgrade_price_earn_kim_txt = nullptr, *upgrade_price_power_kim_txt = nullptr;
    eng::Node *upgrade_price_ox_kim_txt = nullptr, *upgrade_price_hp_kim_txt = nullptr;
    eng::Node *upgrade_price_restore_kim_txt = nullptr;
    eng::Node *ancient_con_txt = nullptr, *drill_con_txt = nullptr, *skill_con_txt = nullptr;
    eng::Node* hp_tap_cost_txt = nullptr;  // beside the health: what one earning tap takes of it
    eng::Node* grid_t = nullptr;  // rows "1".."9"; "6".."9" carry "lock_bg"

    bool PRESS = false;
    eng::RoutineHandle corou = eng::kNoRoutine;

    enum class Step { Earn, Power, Ox, Hp, Restore, Ancient, Drill, Skill };
    struct HoldTiming {
        const char* routine;  // name of the hold routine
        float initial, first, interval;
    };
    static HoldTiming TimingOf(Step s);

private:
    void FindRefs();
    void SetLocks();
    void RunStep(Step s);
    void Press(Step s);
    void Release(Step s);
    eng::Routine Hold(Step s);
    void CoinStep(Step s);
    void RubyStep(Step s);
    bool RubyAtLimit(Step s) const;
    void Bought();
    void RefreshStat(Step s);
    void Warn(const std::string& text);
    void Send(const std::string& target, const std::string& op, const std::string& arg = {}) const;
    bool found_ = false;
    bool refreshed_ = false;  // prices hold real values
    bool held_unsaved_ = false;  // steps of the button held now, saved when it is let go
};

// Builds the popup's rows (the template "upgrade_grid" of upgrade.json)
// under the HUD's "Pop_Upgrade" frame and gives it the Pop_Upgrade code.
class UpgradeContents : public eng::Behaviour {
public:
    void Created() override;
};
