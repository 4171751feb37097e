/*
 * Fills the collection popup and carries out what its buttons ask. DogamContents builds the pages
 * and the card from templates and attaches their code; Pop_kok then finds its nodes by name, and
 * SetInit picks a page and redraws it from the GameVar fields. Equip and LevelUp check their
 * conditions, change those fields and pass through Recompute, which brings the matching total up
 * to date. The saved state lives in GameVar, so the nodes are only a picture of it and need a
 * refresh after a change.
 */
#include "progress/dogam_popup.h"

#include <algorithm>
#include <functional>

#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "progress/equipment.h"
#include "progress/kok_card.h"
#include "world/front_manager.h"

using GV = GameVar;

namespace {

constexpr int kDrillCells = 19;

int Number(const std::string& a, int fallback) {
    try {
        // The whole text must be a number: "12" gives 12, while "12a", an empty text or a value
        // too large for int gives the fallback. With the fallback 0 used below, a bad page opens
        // page 0 and a bad pickaxe number is refused by touch_level.
        size_t used = 0;
        const int n = std::stoi(a, &used);
        return used == a.size() ? n : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// Accepts null so that a layout lacking some cell or label still refreshes the rest; SetText does
// the same.
void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

void Play(const char* name) { HudServices::PlaySound(name); }

const char* UpgradeDoneText(EquipSlot s) {
    switch (s) {
        case EquipSlot::Helmet: return "투구 업그레이드 완료";
        case EquipSlot::Mask: return "마스크 업그레이드 완료";
        default: return "신발 업그레이드 완료";
    }
}

}  // namespace

// ---------------------------------------------------------------- set-up

void Pop_kok::Attached() {
    auto action = [this](const std::string& name, std::function<void(const std::string&)> fn) {
        eng::Messages::RegisterActionWithText(node, name, std::move(fn));
    };
    action("SetInit", [this](const std::string& a) { SetInit(Number(a, 0)); });
    action("refreshInfo", [this](const std::string& a) { refreshInfo(Number(a, 0)); });
    action("touch_level", [this](const std::string& a) { touch_level(Number(a, 0)); });
    for (const Equipment& e : Equipments()) {
        // The index is copied into both handlers, which run long after this loop has ended.
        const int i = e.index;
        // "1" puts on, "0" takes off; anything else is no choice at all.
        action(e.equip_op, [this, i](const std::string& a) {
            if (a == "1" || a == "0") Equip(i, a == "1" ? 1 : 0);
        });
        action(e.lv_up_op, [this, i](const std::string&) { LevelUp(i); });
    }
}

void Pop_kok::Created() { FindRefs(); }

void Pop_kok::FindRefs() {
    if (found_) return;
    auto find = [this](const std::string& name) { return node->FindDescendant(name); };
    grid_t = find("grid_t_kok");
    // found_ stays false here, so each later call tries again until the first grid exists; after
    // that the lookups are not repeated.
    if (!grid_t) return;  // the pages are not built yet
    found_ = true;
    grid_t_costume = find("grid_t_costume");
    grid_t_drill = find("grid_t_drill");
    grid_t_bomul = find("grid_t_bomul");
    for (int s = 0; s < 4; ++s) {
        s_btn_img[s] = find("s_btn_" + std::to_string(s) + "_img");
        Scroll[s] = find("Scroll_" + std::to_string(s));
    }
    drill_info_txt = find("drill_info_txt");
    drill_besu_txt = find("drill_besu_txt");
    kok_count_txt = find("kok_count_txt");
    kok_hand_txt = find("kok_hand_txt");
}

void Pop_kok::Shown() {
    FindRefs();
    SetInit(page);
}

// ---------------------------------------------------------------- pages

void Pop_kok::SetInit(int s) {
    // A page outside 0 … 3 is dropped before anything changes, so page holds a valid number for
    // Shown to reopen. Shown comes through here too, so opening the popup also plays the button
    // sound.
    if (s < 0 || s > 3) return;
    FindRefs();
    Play("button");
    page = s;
    for (int k = 0; k < 4; ++k) {
        if (s_btn_img[k]) s_btn_img[k]->color = k == s ? color_press : color_orin;
        Show(Scroll[k], k == s);
    }
    refreshInfo(s);
}

void Pop_kok::refreshInfo(int s) {
    FindRefs();
    switch (s) {
        case 0: return RefreshKok();
        case 1: return RefreshCostume();
        case 2: return RefreshDrill();
        case 3: return RefreshBomul();
        default: return;
    }
}

// Covers only ever come off: pickaxes are never lost.
void Pop_kok::RefreshKok() {
    if (!grid_t) return;
    // Pickaxes are owned in order, so kok_index 5 uncovers cells 2 to 5. Cell 1 is left as the
    // layout has it.
    for (int n = 2; n <= kPickaxeCount; ++n) {
        eng::Node* cell = grid_t->Find(KokCell(n));
        if (!cell || GV::kok_index < n) continue;
        Show(cell->Find("bg/kok"), true);
        Show(cell->Find("bg/lock"), false);
    }
    for (int n = 1; n <= kPickaxeCount; ++n)
        if (eng::Node* cell = grid_t->Find(KokCell(n))) Show(cell->Find("bg/on"), n == GV::cur_kok_index);
    // Keeps the footer within the table: a stored 50 reads as 47/47 and a negative value as 0/47.
    const int owned = std::max(0, std::min(GV::kok_index, kPickaxeCount));
    SetText(kok_count_txt, "보유 곡괭이 " + std::to_string(owned) + "/" + std::to_string(kPickaxeCount));
    const std::string name = FrontManager::GetKokName(GV::cur_kok_index);
    SetText(kok_hand_txt, name.empty() ? std::string("손에 든 곡괭이 없음")
                                       : "Lv." + std::to_string(GV::cur_kok_index) + " " + name);
}

void Pop_kok::RefreshCostume() {
    if (!grid_t_costume) return;
    for (const Equipment& e : Equipments()) {
        eng::Node* row = grid_t_costume->Find(EquipRow(e.index));
        if (!row) continue;
        const bool worn = WornIndex(e.slot) == e.index;
        Show(row->Find("lock"), !GV::COSTUME[size_t(e.index)]);
        if (eng::Node* btn = row->Find("btn")) {
            // The button takes the piece off while it is worn, else puts it on.
            btn->on_press = std::string("Pop_Dogam.") + e.equip_op + (worn ? ":0" : ":1");
            if (eng::Node* front = btn->Find("btn_front")) front->color = worn ? amred_color : no_amred_color;
            SetText(btn->Find("btn_front/txt"), worn ? "장착중" : "장 착");
        }
        SetText(row->Find("img/lv"), "Lv." + std::to_string(*e.level));
        SetText(row->Find("exp"), std::string(SlotEffectName(e.slot)) + "\n" + EquipmentPercent(e).ToString() + "%증가");
        const int have = GV::BOMUL[size_t(e.treasure)];
        SetText(row->Find("up_btn/cost"), std::to_string(have));
        Show(row->Find("upgrade_mak"), have < 1);
    }
}

void Pop_kok::RefreshDrill() {
    const bool pieces[4] = {GV::DRILL_1_1, GV::DRILL_1_2, GV::DRILL_1_3, GV::DRILL_1_4};
    eng::Node* picture = node->FindDescendant("drill");
    // Counted afresh on each refresh, otherwise reopening the page would add the same four pieces
    // again.
    drill_num = 0;
    for (int k = 1; k <= 4; ++k) {
        if (!pieces[k - 1]) continue;
        ++drill_num;
        if (grid_t_drill)
            if (eng::Node* cell = grid_t_drill->Find(DrillCell(k))) Show(cell->Find("lock"), false);
        if (picture) Show(picture->Find(std::to_string(k)), true);
    }
    for (int i = 5; i <= kDrillCells; ++i) {
        // Cells 5 to 19 stand for stages 2 to 16, hence the offset of 3: stage 2 opens cell 5 and
        // stage 16 opens cell 19.
        if (GV::drill_index < i - 3) continue;
        if (grid_t_drill)
            if (eng::Node* cell = grid_t_drill->Find(DrillCell(i))) Show(cell->Find("lock"), false);
        if (picture) Show(picture->Find(std::to_string(i)), true);
    }
    // Stage 1 has no cell of its own, so it is subtracted. With all four pieces and stage 5 the
    // count is 5 + 4 - 1 = 8, matching open cells 1 to 8.
    const int count = GV::drill_index > 1 ? GV::drill_index + drill_num - 1 : drill_num;
    SetText(drill_info_txt, std::to_string(count) + "조각");
    const bool all = drill_num == 4;
    SetText(drill_besu_txt, all ? "발동시 " + (GV::get_drill_besu() * 10 - 100).ToString() + "% 파워증가"
                                : std::string("발동시 50% 이상 파워증가"));
}

void Pop_kok::RefreshBomul() {
    if (!grid_t_bomul) return;
    for (int j = 1; j <= kTreasureCount; ++j) {
        eng::Node* cell = grid_t_bomul->Find(BomulCell(j));
        if (!cell) continue;
        const int have = GV::BOMUL[size_t(j)];
        SetText(cell->Find("bg/num"), std::to_string(have));
        if (eng::Node* pic = cell->Find("bg/kok")) pic->color = have >= 1 ? color_bomul_on : color_bomul_off;
    }
}

// ---------------------------------------------------------------- pickaxes

void Pop_kok::touch_level(int sort) {
    // Pickaxes not yet owned open no card. This only asks for the card and leaves the pickaxe in
    // hand unchanged.
    if (sort < 1 || sort > kPickaxeCount || GV::kok_index < sort) return;
    Play("button");
    Send("ui_manager", "show_kok_pop_other", std::to_string(sort));
}

// ---------------------------------------------------------------- equipment

void Pop_kok::Equip(int i, int bb) {
    const Equipment* e = FindEquipment(i);
    // The row's cover keeps a finger off pieces not owned; a message is refused the same.
    if (!e || !GV::COSTUME[size_t(i)]) return;
    if (GV::cur_meter > 0) return Message(2, "장비를 장착하려면, 밖으로 나와야 합니다");
    int32_t& worn = WornIndex(e->slot);
    // Taking off a piece that is not worn is ignored; otherwise taking off helmet 2 while helmet 3
    // is worn would clear helmet 3.
    if (bb == 0 && worn != i) return;
    Play("button");
    Send("ui_manager", "scene_start_equip", std::string(e->part) + "," + (bb == 1 ? "1" : "0"));
    // worn refers to the slot's own GameVar field, so putting a piece on replaces the one worn
    // there, and 0 means an empty slot. It must be set before Recompute, which works out the
    // totals for the new state.
    worn = bb == 1 ? i : 0;
    Recompute(*e, bb == 0 && e->slot == EquipSlot::Shoes);
    Send("ui_manager", "Btn_Yumul_Icon_x");
}

void Pop_kok::LevelUp(int i) {
    const Equipment* e = FindEquipment(i);
    if (!e || !GV::COSTUME[size_t(i)]) return;
    // Both refusals come before the payment, so a piece at its limit or a missing treasure costs
    // nothing. There is no depth check as in Equip: levelling works below ground too.
    if (*e->level >= up_lv_limit) return Message(2, "업그레이드 한계입니다");
    int32_t& treasure = GV::BOMUL[size_t(e->treasure)];
    if (treasure <= 0) return Message(2, "고대보물이 부족합니다");
    treasure -= 1;
    Message(1, UpgradeDoneText(e->slot));
    *e->level += 1;
    Recompute(*e, false);
    // The whole page is redrawn because pieces share treasures: pieces 1, 7 and 13 all pay with
    // treasure 1, so one payment changes the count in three rows.
    refreshInfo(1);
}

// Totals follow the piece, worn or not; taking shoes off empties the oxygen,
// which refills at once on the surface.
void Pop_kok::Recompute(const Equipment& e, bool taking_off_shoes) {
    switch (e.slot) {
        case EquipSlot::Helmet:
            GV::calurate_power_total_kim();
            return;
        case EquipSlot::Mask:
            GV::calurate_hp_total_kim();
            Send("touch_gather", "SetUpgrade_HP_amount");
            return;
        case EquipSlot::Shoes:
            if (taking_off_shoes) GV::current_ox = 0;
            GV::calurate_ox_total_kim();
            Send("touch_gather", "SetUpgrade_OX_amount");
            // Shoes can be levelled below ground, so the charge check is sent only at depth 0.
            if (GV::cur_meter == 0) Send("touch_gather", "Check_ox_charge");
            return;
    }
}

void Pop_kok::Message(int kind, const std::string& text) const {
    // Sent as "kind,text", with 1 for success and 2 for a refusal. The text may hold commas
    // itself, so only the first one separates the two.
    Send("ui_manager", "ShowMessage", std::to_string(kind) + "," + text);
}

void Pop_kok::Send(const std::string& target, const std::string& op, const std::string& arg) const {
    // A node outside a scene falls back to the send that names no scene.
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, target, op, arg);
    else eng::Messages::Send(target, op, arg);
}

// ---------------------------------------------------------------- contents

namespace {

// Builds a template under a HUD frame's "content" once and gives the frame its code.
template <class T>
void Fill(eng::Scene& scene, const char* frame, const char* templ, const char* marker) {
    eng::Node* pop = scene.canvas().FindDescendant(frame);
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // The marker is a node from inside the template; finding it means the content is already
    // built, so a second run adds no copy. Building comes before adding the component, so that its
    // first search can find the nodes.
    if (!pop->FindDescendant(marker) && scene.layout && scene.layout->HasTemplate(templ))
        scene.layout->Instantiate(templ, *parent);
    if (!pop->Get<T>()) pop->Add<T>();
}

}  // namespace

void DogamContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    // The two frames are independent: if one is missing from the HUD, the other is still filled.
    Fill<Pop_kok>(*scene, "Pop_Dogam", "dogam_pages", "grid_t_kok");
    Fill<KokPop>(*scene, "KokPop", "kok_card", "kok_name_txt");
}
