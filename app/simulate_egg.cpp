#include "app/simulate_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/simulate_rules.h"
#include "core/economy.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "world/ui_manager_egg.h"

using GV = GameVar;
using namespace sim;

// A pill (x1.8 for 8 of the 20 seconds in the standard table) adds about a
// third to a try.
double SimPlayer::PillGain() {
    const EconomyTable& e = Economy();
    return 1.0 + double(e.stats.pill - 10) / 10 * double(e.egg.pill_seconds) / double(e.egg.seconds);
}

bool SimPlayer::EggWithinReach() const {
    if (egg_blows_per_s_ <= 0) return true;  // not measured yet: he finds out by trying
    const BigInt need = egg::StrengthFor(GV::kok_index);
    const double reach = Approx(GV::TOTAL_POWER_KIM) * egg_blows_per_s_ * egg::FullTime() *
                         (GV::PILL_NUM > 0 ? PillGain() : 1.0);
    return reach >= Approx(need);
}

bool SimPlayer::Egg() {
    if (!GV::BISUK_1_DESTROY || !OnSurface() || Held() || now_ < next_egg_try_) return false;
    // A new pickaxe to win, enough new power to try a lost egg again, or a
    // while since the last try (a blow lands harder on some tries than others).
    // The best player goes in only when his measured blows should break it.
    bool worth = GV::kok_index != egg_kok_tried_ || GV::TOTAL_POWER_KIM > egg_power_tried_ * 3 / 2 ||
                 now_ - egg_tried_at_ > kEggRetry;
    if (Best())
        worth = (EggWithinReach() && (GV::kok_index != egg_kok_tried_ || GV::TOTAL_POWER_KIM > egg_power_tried_ * 11 / 10)) ||
                now_ - egg_tried_at_ > kEggRetry;
    if (!worth) return false;
    // The entry's rules as the player learns them from its refusals; the
    // automatic pickaxe is switched off only when nothing else stands in the way.
    const bool was_auto = GV::AUTO;
    GV::AUTO = false;
    const egg::Refusal r = egg::EntryRefusal();
    GV::AUTO = was_auto;
    if (r.kind != egg::Refusal::None) {
        last_refusal_ = "egg: " + r.text;
        next_egg_try_ = now_ + 60;
        return false;
    }
    if (GV::AUTO) return Press("auto");
    egg_kok_tried_ = GV::kok_index;
    egg_power_tried_ = GV::TOTAL_POWER_KIM;
    egg_tried_at_ = now_;
    next_egg_try_ = now_ + 30;
    return Press("egg");
}

// In the dungeon: the best player swallows a pill once the clock runs; every
// player learns from the strength bar how fast his blows land.
bool SimPlayer::EggInside() {
    if (GV::WHICH == 2) {
        if (egg_entered_at_ < 0) {
            egg_entered_at_ = now_;
            egg_fill_seen_ = 1;
            egg_blows_seen_ = 0;
            egg_first_blow_ = egg_last_blow_ = -1;
        }
        if (eng::Node* bar = Node("egg_hp_amount_img"); bar && bar->fill < egg_fill_seen_) {
            egg_fill_seen_ = bar->fill;
            ++egg_blows_seen_;
            if (egg_first_blow_ < 0) egg_first_blow_ = now_;
            egg_last_blow_ = now_;
        }
        if (Best() && GV::PILL_NUM > 0 && !GV::PILL_TIME && !Held() && egg_blows_seen_ > 0 && !egg_pill_used_) {
            eng::Messages::Send("ui_manager", "egg_pill_btn");
            egg_pill_used_ = true;
            Frame(FrameInput{});
            return true;
        }
        return false;
    }
    if (egg_entered_at_ >= 0) {
        egg_entered_at_ = -1;
        egg_pill_used_ = false;
        // A quick break says little: the swing speeds up over the first seconds.
        if (egg_blows_seen_ >= 10 && egg_last_blow_ > egg_first_blow_) {
            const double per_s = (egg_blows_seen_ - 1) / (egg_last_blow_ - egg_first_blow_);
            egg_blows_per_s_ = egg_blows_per_s_ > 0 ? 0.5 * (egg_blows_per_s_ + per_s) : per_s;
        }
        if (std::getenv("TOSEONG_SIM_TRACE"))
            std::fprintf(stderr, "egg try: %d blows, %.2f a second on average\n", egg_blows_seen_, egg_blows_per_s_);
    }
    return false;
}
