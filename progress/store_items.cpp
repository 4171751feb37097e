// The store's coin items: outfits, the oxygen tank, the lightning skill and
// the rocket furniture. Each runs its tests in order, says the first that
// fails and takes nothing; else it takes the price, does its effect and
// closes the popup (which saves). Bought items are permanent flags, so a
// second buy of an owned item does nothing at all.
#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "dig/touch_gather.h"
#include "progress/store_popup.h"
#include "world/front_manager.h"

using GV = GameVar;

namespace {

const char* const kNoCoins = "코인이 부족합니다";
const char* const kNotYet = "아직 살필요가 없습니다";
const char* const kNotWanted = "아직 살 때가 아닙니다";

void Play(const char* name) { HudServices::PlaySound(name); }

bool OnSurface() { return GV::cur_meter <= 0; }

}  // namespace

// --- outfits, tank, skill

void Pop_store::equip_health() {
    // Once comes before the owned test, so it notes the operation for this frame even when a later
    // test refuses. An owned outfit returns without a message.
    if (!Once("equip_health") || GV::HEALTH) return;
    if (GV::kok_index < Economy().egg.muscle_from[0]) return Refuse(kNotYet);
    if (GV::COIN < health_price) return Refuse(kNoCoins);
    if (!OnSurface()) return Refuse("근돼세트를 장착하려면, 밖으로 나와야 합니다");
    // The answer of PayCoins can be ignored, because the COIN test above has already shown that
    // the price is covered and nothing in between spends coins.
    PayCoins(health_price);
    Play("button");
    if (HudServices* u = ui()) {
        HudServices::Send(node, "scene_start_health", "근돼세트");
        u->ShowWarn("근돼세트 장착");
    }
    // Set outside the HUD block, so the outfit is owned even when no HUD services were found, and
    // before Close, so the save that closing brings includes it.
    GV::HEALTH = true;
    Close();
}

// The outfits form a chain, HEALTH, then HEALTH_GRAY, then HEALTH_RED, each with its own starting
// kok_index in muscle_from. The link before is tested after the price, so missing coins are named
// before a missing outfit.
void Pop_store::equip_health_gray() {
    if (!Once("equip_health_gray") || GV::HEALTH_GRAY) return;
    if (GV::kok_index < Economy().egg.muscle_from[1]) return Refuse(kNotYet);
    if (GV::COIN < health_gray_price) return Refuse(kNoCoins);
    if (!GV::HEALTH) return Refuse("근돼 티셔츠를 입으려면, 우선 근돼세트를 장착해야합니다");
    if (!OnSurface()) return Refuse("셔츠를 장착하려면, 밖으로 나와야 합니다");
    PayCoins(health_gray_price);
    Play("button");
    if (HudServices* u = ui()) {
        HudServices::Send(node, "scene_start_health", "근돼세트_그레이");
        u->ShowWarn("근돼티셔츠 그레이 장착");
    }
    GV::HEALTH_GRAY = true;
    Close();
}

void Pop_store::equip_health_red() {
    if (!Once("equip_health_red") || GV::HEALTH_RED) return;
    if (GV::kok_index < Economy().egg.muscle_from[2]) return Refuse(kNotYet);
    if (GV::COIN < health_red_price) return Refuse(kNoCoins);
    if (!GV::HEALTH_GRAY) return Refuse("우선 근돼티셔츠 그레이를 입은 상태여야 합니다");
    if (!OnSurface()) return Refuse("셔츠를 장착하려면, 밖으로 나와야 합니다");
    PayCoins(health_red_price);
    Play("button");
    if (HudServices* u = ui()) {
        HudServices::Send(node, "scene_start_health", "근돼세트_레드");
        u->ShowWarn("근돼티셔츠 레드 장착");
    }
    GV::HEALTH_RED = true;
    Close();
}

void Pop_store::ox_tong() {
    if (!Once("ox_tong") || GV::OX_TONG) return;
    if (GV::COIN < ox_tong_price) return Refuse(kNoCoins);
    if (!OnSurface()) return Refuse("산소통을 장착하려면, 밖으로 나와야 합니다");
    PayCoins(ox_tong_price);
    Play("button");
    if (HudServices* u = ui()) {
        HudServices::Send(node, "scene_start_ox_tong_equip", "1");
        u->ShowWarn("산소통 장착 : 산소량 증가");
    }
    // The flag goes up before the recompute, so the oxygen total is worked out with the tank
    // owned; the gather code is told last, once the total is new.
    GV::OX_TONG = true;
    GV::calurate_ox_total_kim();
    if (TouchGather* t = touch()) {
        t->SetUpgrade_OX_amount();
        if (GV::cur_meter == 0) t->Check_ox_charge();
    }
    Close();
}

void Pop_store::skill() {
    if (!Once("skill") || GV::SKILL_AVAIL) return;
    if (GV::COIN < skill_price) return Refuse(kNoCoins);
    if (!GV::BISUK_3_DESTROY) return Refuse("세번째 축복을 받은후에, 번개스킬을 배울수 있습니다");
    // Too few opened boxes are answered by the front manager's alert, not by Refuse. Without a
    // front manager the skill is still withheld and nothing is said.
    if (GV::YUMUL_OPEN_NUM < Economy().store.lightning_boxes) {
        if (FrontManager* f = front()) f->show_bisuk_message_alert("skill_alert");
        return;
    }
    PayCoins(skill_price);
    GV::SKILL_AVAIL = true;
    if (HudServices* u = ui()) {
        HudServices::Send(node, "Birth_SkillGage");
        u->ShowMessage(1, "번개스킬 활성화");
    }
    Close();
}

// --- furniture

// Pays, says so, sets the flag, recomputes the total it raises and shows the
// piece in the rocket; the caller has run its own tests.
void Pop_store::Furniture(bool& flag, const char* message, void (*total)(), bool health) {
    // The caller's STORE_PAY has already taken the price, so no step from here on may refuse.
    if (HudServices* u = ui()) u->ShowMessage(1, message);
    // flag refers to the GameVar value itself. It is set before total and SetRocketIn run, so both
    // work from the new state.
    flag = true;
    // Null for the bed, chair and desk, which raise no total.
    if (total) total();
    // True for the box and the ball, whose new health total also has to reach the gather code.
    if (health)
        if (TouchGather* t = touch()) t->SetUpgrade_HP_amount();
    if (FrontManager* f = front()) f->SetRocketIn();
    Close();
}

// The return inside leaves the store method that uses the macro, so it fits only methods that
// return void, as Refuse does.
#define STORE_REFUSE_UNLESS(cond, text) \
    if (!(cond)) return Refuse(text)
// Tests and takes the price in one step, so it must come after the other tests: a refusal after it
// would keep the coins. Furniture therefore names a missing piece before missing coins, the
// reverse of the outfits.
#define STORE_PAY(price) \
    if (!PayCoins(price)) return Refuse(kNoCoins)

void Pop_store::bed() {
    if (!Once("bed") || GV::BED) return;
    STORE_REFUSE_UNLESS(GV::BED_WANT, kNotWanted);
    STORE_PAY(bed_price);
    Furniture(GV::BED, "침대 제작", nullptr, false);
}

void Pop_store::chair() {
    if (!Once("chair") || GV::CHAIR) return;
    STORE_REFUSE_UNLESS(GV::CHAIR_WANT, kNotWanted);
    STORE_PAY(chair_price);
    Furniture(GV::CHAIR, "흔들의자 제작", nullptr, false);
}

void Pop_store::desk() {
    if (!Once("desk") || GV::DESK) return;
    STORE_REFUSE_UNLESS(GV::DESK_WANT, kNotWanted);
    STORE_PAY(desk_price);
    Furniture(GV::DESK, "책상 제작", nullptr, false);
}

// First link of the chain BOARD, DISH, TABLE, OT, each later piece asking for the one before it;
// TABLE opens the ball as well, and DESK opens the block.
void Pop_store::skate_board() {
    if (!Once("skate_board") || GV::BOARD) return;
    STORE_PAY(board_price);
    Furniture(GV::BOARD, "스케이트보드 제작 : 버는돈 증가", &GV::calurate_earn_total_kim, false);
}

void Pop_store::dish() {
    if (!Once("dish") || GV::DISH) return;
    STORE_REFUSE_UNLESS(GV::BOARD, "스케이트 보드를 먼저 제작하세요");
    STORE_PAY(dish_price);
    Furniture(GV::DISH, "나무그릇 제작 : 버는돈 증가", &GV::calurate_earn_total_kim, false);
}

void Pop_store::table() {
    if (!Once("table") || GV::TABLE) return;
    STORE_REFUSE_UNLESS(GV::DISH, "나무그릇을 먼저 제작하세요");
    STORE_PAY(table_price);
    Furniture(GV::TABLE, "나무식탁 제작 : 버는돈 증가", &GV::calurate_earn_total_kim, false);
}

void Pop_store::ot() {
    if (!Once("ot") || GV::OT) return;
    STORE_REFUSE_UNLESS(GV::TABLE, "나무식탁을 먼저 제작하세요");
    STORE_PAY(ot_price);
    Furniture(GV::OT, "나무옷걸이 제작 : 버는돈 증가", &GV::calurate_earn_total_kim, false);
}

void Pop_store::box() {
    if (!Once("box") || GV::BOX) return;
    STORE_PAY(box_price);
    Furniture(GV::BOX, "나무상자 제작 : 체력 증가", &GV::calurate_hp_total_kim, true);
}

void Pop_store::ball() {
    if (!Once("ball") || GV::BALL) return;
    STORE_REFUSE_UNLESS(GV::TABLE, "나무식탁을 먼저 구입하세요");
    STORE_PAY(ball_price);
    Furniture(GV::BALL, "나무공 제작 : 체력 증가", &GV::calurate_hp_total_kim, true);
}

void Pop_store::block() {
    if (!Once("block") || GV::BLOCK) return;
    STORE_REFUSE_UNLESS(GV::DESK, "책상을 먼저 구입하세요");
    STORE_PAY(block_price);
    Furniture(GV::BLOCK, "나무블럭 제작 : 회복력 증가", &GV::calurate_restore_total_kim, false);
}

void Pop_store::gabage() {
    if (!Once("gabage") || GV::GABAGE) return;
    STORE_PAY(gabage_price);
    Furniture(GV::GABAGE, "쓰레기통 제작 : 회복력 증가", &GV::calurate_restore_total_kim, false);
}

#undef STORE_REFUSE_UNLESS
#undef STORE_PAY
