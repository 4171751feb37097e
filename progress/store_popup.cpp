/*
 * Runs the store popup, from building its pages to taking payment. StoreContents puts the pages
 * and then Pop_store on the frame; Attached publishes the operations by name, so button presses
 * arrive as messages, and Shown repaints everything from GameVar. A purchase passes Once, then its
 * tests, then pays, sets its GameVar value and closes the popup; the pill instead saves at once
 * and leaves the popup open. The star switches depend on one another in order, and
 * NormaliseRateSwitches restores that order before they are shown or used.
 */
#include "progress/store_popup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/game_var.h"
#include "core/economy.h"
#include "core/hud_services.h"
#include "core/translate.h"
#include "dig/touch_gather.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "progress/store_text.h"
#include "core/rewarded_video.h"
#include "world/artifact_throw.h"
#include "world/front_manager.h"

using GV = GameVar;

namespace {

const char* const kNoRubies = "루비가 부족합니다";
const char* const kSurfaceFirst = "적용하려면, 김만석이 땅위로 나와야 합니다";
const char* const kOffInOrder = "높은순서대로 꺼야합니다";
const char* const kOnInOrder = "차례대로 해야합니다";

void Play(const char* name) { HudServices::PlaySound(name); }

bool Underground() { return GV::cur_meter > 0; }

// A null root gives null, so a page that was not found turns the lookups under it into nothing,
// with no test at the call.
eng::Node* Find(eng::Node* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

void ShowNode(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// For example, 30 and 50 give "30% -> 50%".
std::string RateText(int from, int to) { return std::to_string(from) + "% -> " + std::to_string(to) + "%"; }

// The sold-once rows of page 0 and the button that buys each.
struct OnceRow {
    // Row and button are joined with a slash into one path under grid_t: "7" and "bg/btn (6)" give
    // "7/bg/btn (6)".
    const char* row;
    const char* button;
    // Points at the live GameVar value, so the table can be built once and still read the current
    // state.
    bool* flag;
};

// The array size must match the list. With an entry too few, the last element would hold null
// pointers, and refreshInfo would follow them.
const std::array<OnceRow, 16>& OnceRows() {
    static const std::array<OnceRow, 16> rows = {{
        {"3", "bg/btn (5)", &GV::HEALTH},    {"4", "bg/btn (5)", &GV::HEALTH_GRAY},
        {"5", "bg/btn (5)", &GV::HEALTH_RED}, {"6", "bg/btn (5)", &GV::OX_TONG},
        {"7", "bg/btn (6)", &GV::SKILL_AVAIL}, {"8", "bg/btn (5)", &GV::BED},
        {"9", "bg/btn (5)", &GV::CHAIR},     {"10", "bg/btn (5)", &GV::DESK},
        {"11", "bg/btn (5)", &GV::BOARD},    {"12", "bg/btn (5)", &GV::DISH},
        {"13", "bg/btn (5)", &GV::TABLE},    {"14", "bg/btn (5)", &GV::OT},
        {"15", "bg/btn (5)", &GV::BOX},      {"16", "bg/btn (5)", &GV::BALL},
        {"17", "bg/btn (5)", &GV::BLOCK},    {"18", "bg/btn (5)", &GV::GABAGE},
    }};
    return rows;
}

}  // namespace

// Coin prices are copied from the economy table once, when the popup code is made, and both the
// price texts and the purchases use these copies. Ruby prices are read from the table at the time
// of use instead.
Pop_store::Pop_store()
    : health_price(Economy().prices.health),
      health_gray_price(Economy().prices.health_gray),
      health_red_price(Economy().prices.health_red),
      ox_tong_price(Economy().prices.ox_tong),
      skill_price(Economy().prices.skill),
      bed_price(Economy().prices.bed),
      chair_price(Economy().prices.chair),
      desk_price(Economy().prices.desk),
      board_price(Economy().prices.board),
      dish_price(Economy().prices.dish),
      table_price(Economy().prices.table),
      ot_price(Economy().prices.ot),
      box_price(Economy().prices.box),
      ball_price(Economy().prices.ball),
      block_price(Economy().prices.block),
      gabage_price(Economy().prices.gabage) {}

void Pop_store::Attached() {
    using Fn = void (Pop_store::*)();
    // A new button operation has to be listed here as well as declared, or its message finds no
    // handler.
    const std::pair<const char*, Fn> ops[] = {
        {"rate_1", &Pop_store::rate_1},
        {"rate_2", &Pop_store::rate_2},
        {"rate_3", &Pop_store::rate_3},
        {"rate_4", &Pop_store::rate_4},
        {"eat_peal", &Pop_store::eat_peal},
        {"equip_health", &Pop_store::equip_health},
        {"equip_health_gray", &Pop_store::equip_health_gray},
        {"equip_health_red", &Pop_store::equip_health_red},
        {"ox_tong", &Pop_store::ox_tong},
        {"skill", &Pop_store::skill},
        {"bed", &Pop_store::bed},
        {"chair", &Pop_store::chair},
        {"desk", &Pop_store::desk},
        {"skate_board", &Pop_store::skate_board},
        {"dish", &Pop_store::dish},
        {"table", &Pop_store::table},
        {"ot", &Pop_store::ot},
        {"box", &Pop_store::box},
        {"ball", &Pop_store::ball},
        {"block", &Pop_store::block},
        {"gabage", &Pop_store::gabage},
        {"cycle", &Pop_store::cycle},
        {"buy_auto_kok", &Pop_store::buy_auto_kok},
        {"buy_auto_open", &Pop_store::buy_auto_open},
        {"ads_1", &Pop_store::ads_1},
        {"ads_2", &Pop_store::ads_2},
        {"refreshInfo", &Pop_store::refreshInfo},
        {"Set_Rate_Title", &Pop_store::Set_Rate_Title},
        {"Set_Rate_Btn", &Pop_store::Set_Rate_Btn},
    };
    for (const auto& entry : ops) {
        // Copied into the lambda by value, because ops is a local array that is gone by the time a
        // message arrives.
        const Fn fn = entry.second;
        eng::Messages::RegisterAction(node, entry.first, [this, fn] { (this->*fn)(); });
    }
    // Only the text "1" opens page 1; anything else, an empty text included, opens page 0.
    eng::Messages::RegisterActionWithText(node, "SetInit", [this](const std::string& a) { SetInit(a == "1" ? 1 : 0); });
    eng::Messages::RegisterAction(node, "scroll_up", [this] { ScrollBy(-1); });
    eng::Messages::RegisterAction(node, "scroll_down", [this] { ScrollBy(1); });
    eng::Messages::RegisterActionWithText(node, "ScrollTo", [this](const std::string& a) {
        // stoi throws both for a text that does not start with a number and for one too large for
        // int; "3abc" is read as 3.
        try {
            ScrollTo(std::stoi(a));
        } catch (const std::exception&) {
            ScrollTo(0);  // not a row number: back to the top
        }
    });
    // Answers a question instead of acting: the sender gets the top row as text. The nodes are
    // looked up first, since grid_t is null until then and the answer would be 0.
    node->SetOperation("first_row", [this](const std::string&) -> std::optional<std::string> {
        FindRefs();
        return std::to_string(first_row());
    });
}

void Pop_store::Created() {
    FindRefs();
    NormaliseRateSwitches();
}

void Pop_store::FindRefs() {
    // The search is made once, whatever it finds, so a node missing at that moment stays null for
    // the life of the popup. The pages must therefore exist before the first call, which is why
    // StoreContents builds them before it adds this class.
    if (found_) return;
    found_ = true;
    grid_t = node->FindDescendant("grid_t");
    if (grid_t) eng::ScrollList::Join(*grid_t);  // page 0 is taller than the popup
    grid_t_1 = node->FindDescendant("grid_t_1");
    s_btn_0_img = node->FindDescendant("s_btn_0_img");
    s_btn_1_img = node->FindDescendant("s_btn_1_img");
    Scroll_0 = node->FindDescendant("Scroll_0");
    Scroll_1 = node->FindDescendant("Scroll_1");
    yumul_rate_txt = node->FindDescendant("yumul_rate_txt");
    star_rate_1_txt = node->FindDescendant("star_rate_1_txt");
    star_rate_2_txt = node->FindDescendant("star_rate_2_txt");
    star_rate_3_txt = node->FindDescendant("star_rate_3_txt");
    peal_num_txt = node->FindDescendant("peal_num_txt");
    red_ball_num_txt = node->FindDescendant("red_ball_num_txt");
}

void Pop_store::Shown() {
    FindRefs();
    // Comes before the painting below, so the buttons and the cost in the title show the corrected
    // switches.
    NormaliseRateSwitches();
    // Reopens the page that was showing last; going through SetInit also plays the button sound.
    SetInit(page);
    SetLocks();
    Set_Rate_Title();
    Set_Rate_Btn();
    refreshInfo();
}

void Pop_store::SetInit(int s) {
    FindRefs();
    Play("button");
    // Anything but 1 becomes page 0, so exactly one of the two pages is chosen and the tab colours
    // agree with it.
    page = s == 1 ? 1 : 0;
    if (s_btn_0_img) s_btn_0_img->color = page == 0 ? color_press : color_orin;
    if (s_btn_1_img) s_btn_1_img->color = page == 1 ? color_press : color_orin;
    ShowNode(Scroll_0, page == 0);
    ShowNode(Scroll_1, page == 1);
}

void Pop_store::SetLocks() {
    // These covers are only the visible half of the lock: rate_1 tests BISUK_2_DESTROY itself, and
    // rate_2 to rate_4 test BISUK_3_DESTROY. They are set when the popup is shown, not by
    // refreshInfo.
    ShowNode(Find(grid_t, "1/bg/lock_1"), !GV::BISUK_2_DESTROY);
    for (const char* lock : {"1/bg/lock_2", "1/bg/lock_3", "1/bg/lock_4"})
        ShowNode(Find(grid_t, lock), !GV::BISUK_3_DESTROY);
}

// ------------------------------------------------------------------ texts

void Pop_store::refreshInfo() {
    FindRefs();
    const EconomyTable& e = Economy();
    Fit(yumul_rate_txt, RateText(e.boxes.chance_normal, e.boxes.chance_raised));
    // Star switch n moves the chance from step n-1 to step n, so the second switch reads from
    // star_chance[1] to star_chance[2]. This fits the rule that the switches go on in order.
    Fit(star_rate_1_txt, RateText(e.boxes.star_chance[0], e.boxes.star_chance[1]));
    Fit(star_rate_2_txt, RateText(e.boxes.star_chance[1], e.boxes.star_chance[2]));
    Fit(star_rate_3_txt, RateText(e.boxes.star_chance[2], e.boxes.star_chance[3]));
    Fit(peal_num_txt, Tr("알약 보유수: {0}", {std::to_string(GV::PILL_NUM)}));
    Fit(red_ball_num_txt, Tr("레드볼 보유수: {0}", {std::to_string(GV::RED_BALL)}));

    // Pairs a text node's name with the price the purchase charges. A price added to the store
    // needs its entry here, or its text keeps what the layout gave it.
    const std::pair<const char*, const BigInt*> prices[] = {
        {"health_price_txt", &health_price},   {"health_gray_price_txt", &health_gray_price},
        {"health_red_price_txt", &health_red_price}, {"ox_tong_price_txt", &ox_tong_price},
        {"skill_price_txt", &skill_price},     {"bed_price_txt", &bed_price},
        {"chair_price_txt", &chair_price},     {"desk_price_txt", &desk_price},
        {"board_price_txt", &board_price},     {"dish_price_txt", &dish_price},
        {"table_price_txt", &table_price},     {"ot_price_txt", &ot_price},
        {"box_price_txt", &box_price},         {"ball_price_txt", &ball_price},
        {"block_price_txt", &block_price},     {"gabage_price_txt", &gabage_price},
    };
    for (auto [name, price] : prices) Fit(node->FindDescendant(name), GV::GetGoldText(*price));
    Fit(node->FindDescendant("peal_price_txt"), GV::GetGoldText(BigInt(e.store.pill_rubies)));
    Fit(node->FindDescendant("auto_kok_price_txt"), GV::GetGoldText(BigInt(e.store.auto_pickaxe_rubies)));
    Fit(node->FindDescendant("auto_open_price_txt"), GV::GetGoldText(BigInt(e.store.auto_open_rubies)));

    RuleTexts();
    // Hides the buy button of an owned item and leaves its row in place.
    for (const OnceRow& r : OnceRows()) ShowNode(Find(grid_t, std::string(r.row) + "/" + r.button), !*r.flag);
    ShowNode(Find(grid_t_1, "5/bg/btn (6)"), !GV::AUTO_KOK_BUY);
    ShowNode(Find(grid_t_1, "5_1/bg/btn (5)"), !GV::AUTO_OPEN_BUY);
}

// The rows that state a rule of the economy say the table's numbers.
void Pop_store::RuleTexts() {
    // Takes its figures from the same table as the rules: muscle_from[0] in the text of row "3" is
    // the number equip_health tests. A change in the table then changes both together.
    const EconomyTable& e = Economy();
    const auto from = [](int k) { return std::to_string(k); };
    const auto& s = e.stats;
    const std::pair<const char*, std::string> page_0[] = {
        {"3/bg/desc_txt", Tr("{0}번 곡괭이부터 필요한 근육", {from(e.egg.muscle_from[0])})},
        {"4/bg/desc_txt", Tr("{0}번 곡괭이부터 필요", {from(e.egg.muscle_from[1])})},
        {"5/bg/desc_txt", Tr("{0}번 곡괭이부터 필요", {from(e.egg.muscle_from[2])})},
        {"6/bg/desc_txt", Tr("산소량 ×{0}", {FactorText(s.ox_tong)})},
        {"11/bg/desc_txt", Tr("버는돈 ×{0}", {FactorText(s.board)})},
        {"12/bg/desc_txt", Tr("버는돈 ×{0}", {FactorText(s.dish)})},
        {"13/bg/desc_txt", Tr("버는돈 ×{0}", {FactorText(s.table)})},
        {"14/bg/desc_txt", Tr("버는돈 ×{0}", {FactorText(s.ot)})},
        {"15/bg/desc_txt", Tr("체력 ×{0}", {FactorText(s.box)})},
        {"16/bg/desc_txt", Tr("체력 ×{0}", {FactorText(s.ball)})},
        {"17/bg/desc_txt", Tr("회복력 ×{0}", {FactorText(s.block)})},
        {"18/bg/desc_txt", Tr("회복력 ×{0}", {FactorText(s.gabage)})},
    };
    for (const auto& [path, text] : page_0) Fit(Find(grid_t, path), text);
    const std::string pickaxe = MinutesText(e.videos.auto_pickaxe_seconds);
    const std::string open = MinutesText(e.videos.auto_open_seconds);
    const std::pair<const char*, std::string> page_1[] = {
        {"4/bg/desc_txt", Tr("레드볼 {0}개 → 블랙볼 1개", {from(e.store.red_balls_per_black_ball)})},
        {"ads_1/bg/name_txt", Tr("자동곡괭이 {0}분", {pickaxe})},
        {"ads_1/bg/desc_txt", Tr("영상을 보면 {0}분간 작동", {pickaxe})},
        {"ads_2/bg/name_txt", Tr("자동오픈 {0}분", {open})},
        {"ads_2/bg/desc_txt", Tr("영상을 보면 {0}분간 작동", {open})},
    };
    for (const auto& [path, text] : page_1) Fit(Find(grid_t_1, path), text);
}

void Pop_store::Set_Rate_Btn() {
    FindRefs();
    const std::pair<const char*, bool> switches[] = {{"1/bg/btn (5)", GV::YUMUL_RATE},
                                                     {"1/bg/btn (6)", GV::STAR_RATE_1},
                                                     {"1/bg/btn (7)", GV::STAR_RATE_2},
                                                     {"1/bg/btn (8)", GV::STAR_RATE_3}};
    // Paints the real state of the switches, so it has to be called after each change to one of
    // them.
    for (auto [path, on] : switches) {
        eng::Node* btn = Find(grid_t, path);
        if (!btn) continue;
        btn->color = on ? color_on : color_off;
        if (eng::Node* num = btn->Find("num")) num->text = on ? "ON" : "OFF";
    }
}

int Pop_store::RubiesPerBox() { return ArtifactThrow::BoxCost(); }

void Pop_store::NormaliseRateSwitches() {
    // The order of these two lines matters. With switch 1 off and 2 and 3 on, the first line
    // clears 2 and the second, seeing that, clears 3; the other way round 3 would stay on with 2
    // off.
    if (!GV::STAR_RATE_1) GV::STAR_RATE_2 = false;
    if (!GV::STAR_RATE_2) GV::STAR_RATE_3 = false;
}

void Pop_store::Set_Rate_Title() {
    FindRefs();
    eng::Node* title = Find(grid_t, "1/bg/title");
    // Until BISUK_2_DESTROY is set the rate switches are locked, so the title tells how to open
    // them; afterwards it gives the present cost per box, which is why the switch operations call
    // this again.
    if (!GV::BISUK_2_DESTROY)
        Fit(title, "축복을 받고 해금하세요");
    else
        Fit(title, Tr("현재 유물상자 1개당 루비소모 {0}개", {std::to_string(RubiesPerBox())}));
}

// ------------------------------------------------------------------ scrolling

eng::ScrollList* Pop_store::rows_list() const { return grid_t ? eng::ScrollList::Join(*grid_t) : nullptr; }

int Pop_store::first_row() const {
    eng::ScrollList* l = rows_list();
    // Without a list the top row counts as 0, so ScrollBy still has a number to add to.
    return l ? l->first_row() : 0;
}

int Pop_store::last_first_row() const {
    eng::ScrollList* l = rows_list();
    return l ? l->last_first_row() : 0;
}

void Pop_store::ScrollBy(int rows) { ScrollTo(first_row() + rows); }

void Pop_store::ScrollTo(int first) {
    FindRefs();
    if (eng::ScrollList* l = rows_list()) l->ScrollTo(first);
}

// ------------------------------------------------------------------ helpers

bool Pop_store::Once(const char* op) {
    // Keeps the last frame in which each operation ran. Two "bed" messages in frame 100 give true,
    // then false; frame 101 gives true again. Different operations do not block one another, and a
    // call that is refused later still counts as run.
    const uint64_t frame = eng::FrameCount();
    auto it = ran_in_frame_.find(op);
    if (it != ran_in_frame_.end() && it->second == frame) return false;
    ran_in_frame_[op] = frame;
    return true;
}

// Returns nothing, so a caller can write "return Refuse(...)" and leave in one statement. Refusals
// use message kind 2, purchases kind 1.
void Pop_store::Refuse(const std::string& text) {
    if (HudServices* u = ui()) u->ShowMessage(2, text);
}

bool Pop_store::PayCoins(const BigInt& price) {
    // Shows no message when short; the caller supplies the refusal. Test and subtraction stay
    // together so that COIN cannot drop below zero.
    if (GV::COIN < price) return false;
    GV::COIN -= price;
    if (HudServices* u = ui()) u->SetCoin();
    return true;
}

void Pop_store::Close() {
    // Closing is asked for by message, the one for the store's close icon, and is skipped when
    // there are no HUD services.
    if (ui()) HudServices::Send(node, "Btn_Store_Icon_x");
}

HudServices* Pop_store::ui() const { return HudServices::Of(node); }

// Looked up by tag at each call, not stored. It is null when the popup is in no scene or nothing
// carries the tag, so callers test the result.
FrontManager* Pop_store::front() const {
    eng::Scene* s = node->scene();
    eng::Node* n = s ? s->FindWithTag("front_manager") : nullptr;
    return n ? n->Get<FrontManager>() : nullptr;
}

TouchGather* Pop_store::touch() const {
    eng::Scene* s = node->scene();
    eng::Node* n = s ? s->FindWithTag("touch_gather") : nullptr;
    return n ? n->Get<TouchGather>() : nullptr;
}

// ------------------------------------------------------------------ rate switches

void Pop_store::rate_1() {
    if (!Once("rate_1") || !GV::BISUK_2_DESTROY) return;  // under its lock
    if (Underground()) return Refuse(kSurfaceFirst);
    Play("auto");
    // Stands apart from the star switches, so it may be turned either way at any time on the
    // surface. The title is redone because it states the cost per box.
    GV::YUMUL_RATE = !GV::YUMUL_RATE;
    Set_Rate_Title();
    Set_Rate_Btn();
}

void Pop_store::rate_2() {
    if (!Once("rate_2") || !GV::BISUK_3_DESTROY) return;
    if (Underground()) return Refuse(kSurfaceFirst);
    Play("auto");
    // Turning switch 1 off while a later one is on would break the order, so that is refused.
    // Turning it on needs no other switch.
    if (GV::STAR_RATE_1 && (GV::STAR_RATE_2 || GV::STAR_RATE_3)) return Refuse(kOffInOrder);
    GV::STAR_RATE_1 = !GV::STAR_RATE_1;
    Set_Rate_Title();
    Set_Rate_Btn();
}

void Pop_store::rate_3() {
    if (!Once("rate_3") || !GV::BISUK_3_DESTROY) return;
    if (Underground()) return Refuse(kSurfaceFirst);
    if (!GV::STAR_RATE_1) return Refuse(kOnInOrder);
    Play("auto");
    // Three cases: 2 off goes on; 2 on with 3 off goes off; 2 and 3 both on is refused, because 3
    // has to go off first.
    if (!GV::STAR_RATE_2)
        GV::STAR_RATE_2 = true;
    else if (!GV::STAR_RATE_3)
        GV::STAR_RATE_2 = false;
    else
        return Refuse(kOffInOrder);
    Set_Rate_Title();
    Set_Rate_Btn();
}

void Pop_store::rate_4() {
    if (!Once("rate_4") || !GV::BISUK_3_DESTROY) return;
    if (Underground()) return Refuse(kSurfaceFirst);
    // The last switch needs 2 to be on, but nothing depends on it, so it can be turned off freely.
    if (!GV::STAR_RATE_2) return Refuse(kOnInOrder);
    Play("auto");
    GV::STAR_RATE_3 = !GV::STAR_RATE_3;
    Set_Rate_Title();
    Set_Rate_Btn();
}

// ------------------------------------------------------------------ pills, balls, automations

void Pop_store::eat_peal() {
    if (!Once("eat_peal")) return;
    const int pill = Economy().store.pill_rubies;
    if (GV::GOLD < BigInt(pill)) return Refuse(kNoRubies);
    // Tested before any ruby is taken, so a full counter costs nothing; adding 1 to INT32_MAX
    // would overflow.
    if (GV::PILL_NUM == INT32_MAX || GV::egg_index == INT32_MAX) return;  // the counters are full
    GV::GOLD -= BigInt(pill);
    if (HudServices* u = ui()) {
        u->SetGold();
        u->ShowMessage(1, "파워알약 구매");
    }
    GV::PILL_NUM += 1;
    // Each pill raises egg_index as well as the stock, so both counters had to have room.
    GV::egg_index += 1;
    GV::Save();  // the popup stays up: the pill is kept now
    // With the popup still open, the number of pills on the row must be redone here.
    refreshInfo();
}

void Pop_store::cycle() {
    if (!Once("cycle")) return;
    const int per_black = Economy().store.red_balls_per_black_ball;
    // The same as fewer than per_black: if one black ball costs 5, then 4 red balls are refused
    // and 5 are accepted, leaving 0.
    if (GV::RED_BALL <= per_black - 1) return Refuse("레드볼이 부족합니다");
    if (GV::BLACK_BALL == INT32_MAX) return;
    GV::RED_BALL -= per_black;
    GV::BLACK_BALL += 1;
    if (FrontManager* f = front()) f->SetBall();
    if (HudServices* u = ui()) u->ShowMessage(1, "교환완료");
    Close();
}

void Pop_store::buy_auto_kok() {
    if (!Once("buy_auto_kok") || GV::AUTO_KOK_BUY) return;
    // AUTO_KOK is a different flag from AUTO_KOK_BUY: when the button is already active without
    // the purchase, the sale is refused with a message so no rubies are spent.
    if (GV::AUTO_KOK) return Refuse("이미 자동곡괭이 버튼이 활성화되어있습니다");
    const int price = Economy().store.auto_pickaxe_rubies;
    if (GV::GOLD < BigInt(price)) return Refuse(kNoRubies);
    GV::GOLD -= BigInt(price);
    GV::AUTO_KOK_BUY = true;
    if (HudServices* u = ui()) {
        u->SetGold();
        // Sent after AUTO_KOK_BUY is set, so the buttons are redone with the purchase in force.
        HudServices::Send(node, "SetButtons");
        u->ShowMessage(1, "자동곡괭이 버튼 활성화");
    }
    Close();
}

void Pop_store::buy_auto_open() {
    if (!Once("buy_auto_open") || GV::AUTO_OPEN_BUY) return;
    // The same blessing flag that opens the box rate switch; it is tested before the rubies.
    if (!GV::BISUK_2_DESTROY) return Refuse("두번재 축복을 받은후에 가능합니다");
    const int price = Economy().store.auto_open_rubies;
    if (GV::GOLD < BigInt(price)) return Refuse(kNoRubies);
    GV::GOLD -= BigInt(price);
    GV::AUTO_OPEN_BUY = true;
    if (HudServices* u = ui()) {
        u->SetGold();
        HudServices::Send(node, "SetButtons");
        u->ShowMessage(1, "유물상자 자동오픈");
    }
    Close();
}

void Pop_store::ads_1() {
    // Only asks for the video and changes no game value here. Number 1 stands for the timed
    // pickaxe, number 2 in ads_2 for the timed box opening.
    if (Once("ads_1")) RewardedVideo::RequestVideo(node, 1);
}

void Pop_store::ads_2() {
    if (Once("ads_2")) RewardedVideo::RequestVideo(node, 2);
}

void StoreContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("Pop_Store");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    // A frame without a "content" node takes the pages directly.
    if (!parent) parent = pop;
    // Pages and code are each added only when missing, so a second run doubles nothing. The pages
    // come first because Pop_store looks its nodes up a single time.
    if (!pop->FindDescendant("store_pages") && scene->layout && scene->layout->HasTemplate("store_pages"))
        scene->layout->Instantiate("store_pages", *parent);
    if (!pop->Get<Pop_store>()) pop->Add<Pop_store>();
    // The saved game is loaded by now; the box price reads the switches
    // long before the store is first opened.
    Pop_store::NormaliseRateSwitches();
}

void Pop_store::Fit(eng::Node* n, const std::string& text) {
    if (!n) return;
    // Remembers the font a node had at its first fit, and try_emplace leaves that entry alone
    // later. Without it a text shrunk from 40 to 24 would have 24 as its new limit, and a shorter
    // text could not grow back to 40.
    auto it = layout_font_.try_emplace(n, n->font_size).first;
    store_text::SetFitted(n, text, it->second);
}
