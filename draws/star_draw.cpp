/*
 * Rolls what one star gives and credits it to GameVar in the same call, so the StarPrize handed
 * back is a record for display, not something still to be paid out. DrawStarPrize rolls once for
 * ancient or normal and again inside the branch taken, and the Give functions do the crediting. A
 * kind that is complete passes the prize on, drill to costume and costume to treasure, and
 * treasures may repeat, so the chain ends with something given. Taking the stars and saving are
 * left to the caller.
 */
#include "draws/star_draw.h"

#include <cstdio>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/random.h"
#include "progress/equipment.h"

using GV = GameVar;

namespace {

constexpr int kCostumeTries = 501;

// Uniform in lo..hi, both included.
int Roll(int lo, int hi) { return eng::Random::Range(lo, hi + 1); }

bool AllCostumesOwned() {
    for (int i = 1; i <= kEquipmentCount; ++i)
        if (!GV::COSTUME[size_t(i)]) return false;
    return true;
}

}  // namespace

// At a rate of 10 the product is 100, so rolls 1 to 100 of 1000 are ancient, which is 10%. A rate
// of 0 gives none, as the lowest roll is 1.
bool IsAncientRoll(int r) { return GV::ancient_rate * 10.0f >= float(r); }

StarPrize DrawStarPrize() {
    const int r = Roll(1, 1000);
    StarPrize p = IsAncientRoll(r) ? GiveAncient(Roll(1, 3)) : GiveNormal(Roll(1, 10));
    p.roll = r;
    return p;
}

StarPrize GiveNormal(int n) {
    StarPrize p;
    const auto& s = Economy().stars;
    // With ruby_in_10 at 3 and coin_in_10 at 5, for example, 1 to 3 give rubies, 4 to 8 coins, and
    // 9 and 10 fall through to red balls.
    if (n > s.ruby_in_10 && n <= s.ruby_in_10 + s.coin_in_10) {
        p.kind = StarPrize::Kind::Coin;
        p.coins = GV::TOTAL_EARN_KIM * BigInt(s.coin_taps);
        GV::COIN = GV::COIN + p.coins;
        p.name = Tr("<일반아이템>\n코인 {0}", {GV::GetGoldText(p.coins)});
    } else if (n >= 1 && n <= s.ruby_in_10) {
        p.kind = StarPrize::Kind::Ruby;
        GV::GOLD = GV::GOLD + BigInt(s.rubies);
        p.name = Tr("<일반아이템>\n루비 X{0}", {std::to_string(s.rubies)});
    } else {
        p.kind = StarPrize::Kind::RedBall;
        GV::RED_BALL = SaturatingAdd(GV::RED_BALL, s.red_balls);
        p.name = Tr("<일반아이템>\n레드볼 X{0}", {std::to_string(s.red_balls)});
    }
    return p;
}

StarPrize GiveAncient(int sort) {
    switch (sort) {
        case 1: return GiveCostume();
        case 2: return GiveDrill();
        default: return GiveBomul();
    }
}

StarPrize GiveCostume() {
    if (AllCostumesOwned()) return GiveBomul();
    int index = Roll(1, kEquipmentCount);
    // The roll above counts as the first try, so this adds at most 500 more.
    for (int tries = 1; GV::COSTUME[size_t(index)] && tries < kCostumeTries; ++tries) index = Roll(1, kEquipmentCount);
    // Out of luck after every try: the first piece not owned, never a piece twice.
    for (int i = 1; GV::COSTUME[size_t(index)] && i <= kEquipmentCount; ++i) index = i;
    GV::COSTUME[size_t(index)] = true;
    StarPrize p;
    p.kind = StarPrize::Kind::Equipment;
    p.index = index;
    p.title = "<고대장비>";
    p.name = FindEquipment(index)->name;
    return p;
}

StarPrize GiveDrill() {
    if (GV::drill_index >= Economy().stats.drill_max_stage) return GiveCostume();
    bool* first[4] = {&GV::DRILL_1_1, &GV::DRILL_1_2, &GV::DRILL_1_3, &GV::DRILL_1_4};
    // Four pieces owned mean the drill runs; a stored index that says
    // otherwise would give nothing at all.
    if (GV::DRILL_1_4 && GV::drill_index < 1) {
        GV::drill_index = 1;
        GV::DRILL_AVAIL = true;
    }
    StarPrize p;
    p.kind = StarPrize::Kind::Drill;
    p.title = "<고대드릴>";
    if (GV::drill_index > 0) {
        GV::drill_index += 1;
        // The first four pieces leave drill_index at 1, so the next one raises it to 2 and is
        // piece 5.
        p.index = GV::drill_index + 3;
    } else {
        // Reached only while DRILL_1_4 is not owned, so the loop always finds a piece to give.
        for (int k = 0; k < 4; ++k) {
            if (*first[k]) continue;
            *first[k] = true;
            p.index = k + 1;
            break;
        }
        if (p.index == 4) {
            GV::drill_index = 1;
            GV::DRILL_AVAIL = true;
        }
    }
    p.name = DrillPieceName(p.index);
    return p;
}

StarPrize GiveBomul() {
    const int index = Roll(1, kTreasureCount);
    GV::BOMUL[size_t(index)] = SaturatingAdd(GV::BOMUL[size_t(index)], 1);
    StarPrize p;
    p.kind = StarPrize::Kind::Treasure;
    p.index = index;
    p.title = "<고대보물>";
    p.name = TreasureName(index);
    return p;
}

std::string DrillPieceName(int piece) { return Tr("{0}번째 드릴조각", {std::to_string(piece)}); }

std::string AncientRateText() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", double(GV::ancient_rate));
    return Tr("고대아이템 확률: {0}%", {buf});
}
