/*
 * Dresses the miner and runs the flight of a new pickaxe into his hand. Operations arrive by name
 * through the message registry, and the dressing ones go through Kim(), which looks up the miner's
 * component once and keeps it. SetPart switches on the child "1"; Bupum then resets itself in
 * Shown, moves in FixedUpdate and finishes in Arrive, which updates the miner and the power total
 * and switches the node off again. Without that child SetPart applies the pickaxe at once.
 */
#include "progress/bupum_manager.h"

#include <optional>

#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/step_toward.h"
#include "engine/tagged.h"
#include "progress/camera_shake.h"
#include "progress/kim_main.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

void PlaySound(const std::string& name) {
    HudServices::PlaySound(name);
}

// "name,tt" (also "name tt"); tt defaults to 1, "0" and "false" clear it.
std::pair<std::string, int> NameAndFlag(const std::string& arg) {
    // Splits at the first comma or space: "투구_1,0" and "투구_1, 0" both give {"투구_1", 0}, since
    // leading spaces of the flag are dropped. An empty flag, as in "투구_1,", counts as 1.
    const auto cut = arg.find_first_of(", ");
    if (cut == std::string::npos) return {arg, 1};
    std::string flag = arg.substr(cut + 1);
    while (!flag.empty() && flag.front() == ' ') flag.erase(flag.begin());
    return {arg.substr(0, cut), (flag == "0" || flag == "false") ? 0 : 1};
}

bool Flag(const std::string& a) { return a == "1" || a == "true" || a == "True"; }

}  // namespace

void BupumManager::Attached() {
    t = node;
    auto op = [this](const char* name, void (BupumManager::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("SetPart", &BupumManager::SetPart);
    op("SetAutoPart", &BupumManager::SetAutoPart);
    op("ShakeCam", &BupumManager::ShakeCam);
    op("PickaxeLanded", &BupumManager::PickaxeLanded);
    op("call_kok_setting", &BupumManager::call_kok_setting);
    auto named = [this](const char* name, void (BupumManager::*fn)(const std::string&, int)) {
        eng::Messages::RegisterActionWithText(node, name, [this, fn](const std::string& a) {
            auto [e_n, tt] = NameAndFlag(a);
            (this->*fn)(e_n, tt);
        });
    };
    named("call_tugu_setting", &BupumManager::call_tugu_setting);
    named("call_mask_setting", &BupumManager::call_mask_setting);
    named("call_sinbal_setting", &BupumManager::call_sinbal_setting);
    eng::Messages::RegisterActionWithText(node, "call_health_setting",
                                          [this](const std::string& a) { call_health_setting(a); });
    eng::Messages::RegisterActionWithText(node, "call_ox_tong_equip",
                                          [this](const std::string& a) { call_ox_tong_equip(Flag(a)); });
    // Serves as both getter and setter: empty text only reads, other text is stored first, and the
    // reply is the value after the write. Text that is not a number stores 0, as atoi does.
    eng::Messages::Register(node, "auto_index", [this](const std::string& a) -> std::optional<std::string> {
        if (!a.empty()) auto_index = std::atoi(a.c_str());
        return std::to_string(auto_index);
    });
}

void BupumManager::Created() {
    bupum_part = node->Find("1");
    Kim();
}

// Found late as well: the dressing calls can come before this node is created.
kim_main* BupumManager::Kim() {
    // Only a successful lookup is kept, so a call made before the miner exists does nothing and
    // the next call searches again.
    if (akim_main) return akim_main;
    eng::Scene* s = node->scene();
    if (!s) return nullptr;
    eng::Node* kim = s->Find("kim_ojb/kim");
    if (!kim) kim = s->Find("kim");
    akim_main = kim ? kim->Get<kim_main>() : nullptr;
    return akim_main;
}

void BupumManager::SetPart() {
    if (!bupum_part) bupum_part = node->Find("1");
    if (bupum_part) {
        // A part already in flight starts over from the side.
        bupum_part->SetActive(false);
        bupum_part->SetActive(true);
        return;
    }
    PickaxeLanded();
}

void BupumManager::SetAutoPart() {
    // Unlike SetPart, this does not switch the part off first, and an index with no child of that
    // name is ignored.
    if (eng::Node* part = node->Find(std::to_string(auto_index))) part->SetActive(true);
}

void BupumManager::ShakeCam() { ShakeCameraOnce(this); }

void BupumManager::PickaxeLanded() {
    call_kok_setting();
    if (eng::Scene* s = node->scene())
        if (eng::Node* f = s->FindWithTag("front_manager"))
            if (auto* fm = f->Get<FrontManager>()) fm->Gul_Change();
}

void BupumManager::call_kok_setting() {
    if (kim_main* k = Kim()) k->kok_setting();
}
void BupumManager::call_tugu_setting(const std::string& e_n, int tt) {
    if (kim_main* k = Kim()) k->tugu_setting(e_n, tt);
}
void BupumManager::call_mask_setting(const std::string& e_n, int tt) {
    if (kim_main* k = Kim()) k->mask_setting(e_n, tt);
}
void BupumManager::call_sinbal_setting(const std::string& e_n, int tt) {
    if (kim_main* k = Kim()) k->sinbal_setting(e_n, tt);
}
void BupumManager::call_health_setting(const std::string& e_n) {
    if (kim_main* k = Kim()) k->health_setting(e_n);
}
void BupumManager::call_ox_tong_equip(bool tt) {
    if (kim_main* k = Kim()) k->ox_tong_equip(tt);
}

// ---------------------------------------------------------------- the part

void Bupum::Shown() {
    // The picture is taken from cur_kok_index here, so the new index must be stored before SetPart
    // starts the flight; a later change does not alter a pickaxe already in the air.
    STOP = false;
    node->pos = {kWaiting.x, kWaiting.y, 0};
    if (eng::Node* img = node->Find("img")) {
        img->order = 55;
        img->sprite = "kok/kok_" + std::to_string(GV::cur_kok_index);
    }
}

void Bupum::FixedUpdate(float dt) {
    if (STOP) return;
    // The way from (-771, 15) to (15, 110) is about 792 units, so at 1700 units per second the
    // flight lasts about 0.47 s. Scaling by dt keeps that time the same at other tick lengths.
    if (eng::StepToward(node->pos, kTarget.x, kTarget.y, kSpeed * dt)) Arrive();
}

void Bupum::Arrive() {
    // Stopping comes first, so further ticks cannot land the same flight twice.
    STOP = true;
    PlaySound("part");
    eng::Scene* s = node->scene();
    if (s) eng::Messages::Send(*s, "kim", "kok_setting");
    GV::calurate_power_total_kim();
    PlaySound("get_kok");
    auto* ui = eng::Tagged<HudServices>(s, "ui_manager");
    if (ui) ui->ShowMessageMute("장착 완료");
    if (ui) HudServices::Send(node, "show_kok_pop");
    if (auto* front = eng::Tagged<FrontManager>(s, "front_manager")) front->Gul_Change();
    // Goes back to the waiting place and switches off, leaving the node ready for the next SetPart
    // to show it again.
    node->pos = {kWaiting.x, kWaiting.y, 0};
    node->SetActive(false);
}

