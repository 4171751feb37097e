#include "app/simulate_player.h"

#include <algorithm>
#include <vector>

#include "app/simulate_rules.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "core/stat_formulas.h"
#include "engine/messages.h"
#include "progress/store_popup.h"
#include "progress/upgrade_popup.h"
#include "world/ui_manager_egg.h"

using GV = GameVar;
using namespace sim;

// Coins into upgrades and store items, rubies into what each policy wants.

bool SimPlayer::BuyOnce(std::set<std::string>& refused) {
    auto* up_node = Node("Pop_Upgrade");
    auto* store_node = Node("Pop_Store");
    Pop_Upgrade* up = up_node ? up_node->Get<Pop_Upgrade>() : nullptr;
    Pop_store* st = store_node ? store_node->Get<Pop_store>() : nullptr;
    if (!up) return false;

    std::vector<Buy> buys;
    auto stat = [&](const char* op, const BigInt& price, const BigInt& level, double weight) {
        if (price > 0) buys.push_back({"upgrade", op, price, weight * LevelGain(level) / Approx(price)});
    };
    // The best player puts power first while the next egg is out of reach;
    // when a tap's health cost holds the next power level back, health is
    // what buys it.
    const double power_weight = Best() && !EggWithinReach() ? 3.0 : 1.0;
    const bool hp_holds_power = GetHP_somo_amount(GV::KIM_POWER_LV) + 20 > GV::TOTAL_HP_KIM;
    stat("kim_earn_up", up->upgrade_price_earn_kim, GV::KIM_EARN_LV, 1.0);
    if (!(Best() && hp_holds_power)) stat("kim_power_up", up->upgrade_price_power_kim, GV::KIM_POWER_LV, power_weight);
    stat("kim_ox_up", up->upgrade_price_ox_kim, GV::KIM_OX_LV, 0.9);
    stat("kim_hp_up", up->upgrade_price_hp_kim, GV::KIM_HP_LV, Best() && hp_holds_power ? power_weight : 0.4);
    stat("kim_restore_up", up->upgrade_price_restore_kim, GV::KIM_RESTORE_LV, 0.3);
    if (st) {
        // Store items: a lasting multiplier (gain) on one total, only once
        // the game would sell it.
        auto item = [&](bool wanted, const char* op, const BigInt& price, double gain) {
            if (wanted && price > 0) buys.push_back({"store", op, price, gain / Approx(price)});
        };
        const int k = GV::kok_index;
        // A muscle set the next egg asks for is worth more than anything.
        const double muscle = Best() ? 1000 : 10;
        const auto& from = Economy().egg.muscle_from;
        item(!GV::HEALTH && k >= from[0], "equip_health", st->health_price, muscle);
        item(!GV::HEALTH_GRAY && GV::HEALTH && k >= from[1], "equip_health_gray", st->health_gray_price, muscle);
        item(!GV::HEALTH_RED && GV::HEALTH_GRAY && k >= from[2], "equip_health_red", st->health_red_price, muscle);
        item(!GV::OX_TONG, "ox_tong", st->ox_tong_price, 0.8 * 0.9);
        item(!GV::SKILL_AVAIL && GV::BISUK_3_DESTROY && GV::YUMUL_OPEN_NUM >= Economy().store.lightning_boxes, "skill", st->skill_price, 1);
        item(GV::BED_WANT && !GV::BED, "bed", st->bed_price, 5);
        item(GV::CHAIR_WANT && !GV::CHAIR, "chair", st->chair_price, 5);
        item(GV::DESK_WANT && !GV::DESK, "desk", st->desk_price, 5);
        item(!GV::BOARD, "skate_board", st->board_price, 0.5);
        item(GV::BOARD && !GV::DISH, "dish", st->dish_price, 0.5);
        item(GV::DISH && !GV::TABLE, "table", st->table_price, 0.8);
        item(GV::TABLE && !GV::OT, "ot", st->ot_price, 0.8);
        item(!GV::BOX, "box", st->box_price, 0.5 * 0.4);
        item(GV::TABLE && !GV::BALL, "ball", st->ball_price, 0.5 * 0.4);
        item(GV::DESK && !GV::BLOCK, "block", st->block_price, 0.5 * 0.3);
        item(!GV::GABAGE, "gabage", st->gabage_price, 0.5 * 0.3);
    }
    std::erase_if(buys, [&](const Buy& b) { return refused.count(b.op) > 0; });
    if (buys.empty()) return false;
    // greedy: the cheapest useful purchase; saver and best: the best worth
    // per coin, saving up for it rather than buying something worse.
    const Buy& pick = o_.policy != "greedy"
                          ? *std::max_element(buys.begin(), buys.end(),
                                              [](const Buy& a, const Buy& b) { return a.value < b.value; })
                          : *std::min_element(buys.begin(), buys.end(),
                                              [](const Buy& a, const Buy& b) { return a.price < b.price; });
    if (GV::COIN < pick.price) return false;
    const BigInt before = GV::COIN;
    if (pick.where == "upgrade") {
        eng::Messages::Send(up_node, pick.op);
    } else {
        // The store sells from its own popup, which closes after a sale.
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon_x");
        Run(0.2);
        eng::Messages::Send("ui_manager", "Btn_Store_Icon");
        Frame(FrameInput{});
        eng::Messages::Send(store_node, pick.op);
        Run(0.3);
        if (Shown("Pop_Store")) eng::Messages::Send("ui_manager", "Btn_Store_Icon_x");
        Run(0.3);
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
        Frame(FrameInput{});
    }
    if (GV::COIN < before) {
        ++bought_;
        if (pick.where == "store") record_.Milestone(now_, "store " + pick.op);
        return true;
    }
    // Refused though affordable (a limit): the others still sell.
    last_refusal_ = pick.op + " refused";
    refused.insert(pick.op);
    return true;
}

// Back at the surface once per dive, the coins go into upgrades and store items.
bool SimPlayer::Shop() {
    if (!OnSurface()) {
        shopped_this_surface_ = false;
        return false;
    }
    if (shopped_this_surface_ || !Idle() || Shown(title_)) return false;
    shopped_this_surface_ = true;
    eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
    Frame(FrameInput{});
    if (!Shown("Pop_Upgrade")) return true;
    std::set<std::string> refused;
    for (int i = 0; i < kBuysPerVisit && BuyOnce(refused); ++i) {
    }
    if (Shown("Pop_Upgrade")) eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon_x");
    Run(0.3);
    return true;
}

// Rubies: the automatic pickaxe first, then boxes that open themselves.
// The best player leaves those boxes to his fingers and puts his rubies into
// the draw's ancient chance, a pill when the next egg needs one, and keeps
// the rest for the boxes that bring the stars.
bool SimPlayer::RubyShop() {
    if (!Idle() || Shown(title_)) return false;
    const char* op = nullptr;
    const char* where = "store";
    const EconomyTable::Store& shop = Economy().store;
    if (!GV::AUTO_KOK_BUY && !GV::AUTO_KOK && GV::GOLD >= shop.auto_pickaxe_rubies) op = "buy_auto_kok";
    else if (!Best() && GV::AUTO_KOK_BUY && !GV::AUTO_OPEN_BUY && GV::BISUK_2_DESTROY &&
             GV::GOLD >= shop.auto_pickaxe_rubies + shop.auto_open_rubies)
        op = "buy_auto_open";
    else if (Best() && GV::PILL_NUM == 0 && GV::BISUK_1_DESTROY && !EggWithinReach() && egg_blows_per_s_ > 0 &&
             GV::GOLD >= RubyReserve() + shop.pill_rubies &&
             // worth it only when a pill closes the gap
             Approx(GV::TOTAL_POWER_KIM) * egg_blows_per_s_ * egg::FullTime() * PillGain() >=
                 Approx(egg::StrengthFor(GV::kok_index)))
        op = "eat_peal";
    else if (Best() && GV::AUTO_KOK_BUY && GV::BISUK_3_DESTROY && GV::ancient_rate < Economy().upgrades.ancient_max &&
             GV::GOLD >= RubyReserve() + Economy().upgrades.ruby_price) {
        op = "ancient_rate_up";
        where = "upgrade";
    }
    if (!op) return false;
    const BigInt before = GV::GOLD;
    if (std::string(where) == "upgrade") {
        eng::Messages::Send("ui_manager", "Btn_Upgrade_Icon");
        Frame(FrameInput{});
        // Several steps a visit; each costs its rubies.
        const auto& u = Economy().upgrades;
        for (int i = 0; i < 60 && GV::ancient_rate < u.ancient_max && GV::GOLD >= RubyReserve() + u.ruby_price; ++i) {
            const BigInt was = GV::GOLD;
            eng::Messages::Send(Node("Pop_Upgrade"), op);
            Frame(FrameInput{});
            if (GV::GOLD >= was) break;
        }
        Close("Pop_Upgrade", "Btn_Upgrade_Icon_x");
    } else {
        eng::Messages::Send("ui_manager", "Btn_Store_Icon");
        Frame(FrameInput{});
        eng::Messages::Send(Node("Pop_Store"), op);
        Run(0.3);
        Close("Pop_Store", "Btn_Store_Icon_x");
    }
    if (GV::GOLD >= before) {
        last_refusal_ = std::string(op) + " refused";
        return true;
    }
    if (GV::AUTO_KOK_BUY) record_.Milestone(now_, "automatic pickaxe");
    if (GV::AUTO_OPEN_BUY) record_.Milestone(now_, "boxes open themselves");
    if (GV::ancient_rate >= 39.95f) record_.Milestone(now_, "ancient chance 40%");
    return true;
}

// What the best player holds back: the automatic pickaxe before anything.
int SimPlayer::RubyReserve() const { return GV::AUTO_KOK_BUY ? 0 : Economy().store.auto_pickaxe_rubies; }
