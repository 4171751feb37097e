#include "progress/bupum_manager.h"

#include <cmath>

#include "core/game_var.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"
#include "world/front_manager.h"
#include "world/ui_manager_egg.h"

namespace {

using GV = GameVar;

void PlaySound(const std::string& name) {
    if (SoundManager* s = SoundManager::GetInstance()) s->PlaySound(name, false);
}

template <class T>
T* ByTag(eng::Scene* s, const char* tag) {
    eng::Node* n = s ? s->FindWithTag(tag) : nullptr;
    return n ? n->Get<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- manager

void BupumManager::Attached() {
    eng::Messages::RegisterAction(node, "SetPart", [this] { SetPart(); });
    eng::Messages::RegisterAction(node, "call_kok_setting", [this] { call_kok_setting(); });
}

Bupum* BupumManager::part() const {
    eng::Node* p = node->Find("1");
    return p ? p->Get<Bupum>() : nullptr;
}

void BupumManager::SetPart() {
    eng::Node* p = node->Find("1");
    if (!p) return;
    // A part already in flight starts over from the side.
    p->SetActive(false);
    p->SetActive(true);
}

void BupumManager::call_kok_setting() {
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, "kim", "kok_setting");
}

// ---------------------------------------------------------------- the part

void Bupum::Shown() {
    STOP = false;
    node->pos = {kWaiting.x, kWaiting.y, 0};
    if (eng::Node* img = node->Find("img")) {
        img->order = 55;
        img->sprite = "kok/kok_" + std::to_string(GV::cur_kok_index);
    }
}

void Bupum::FixedUpdate(float dt) {
    if (STOP) return;
    const float dx = kTarget.x - node->pos.x, dy = kTarget.y - node->pos.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float step = kSpeed * dt;
    if (d <= step) {
        node->pos.x = kTarget.x;
        node->pos.y = kTarget.y;
        Arrive();
        return;
    }
    node->pos.x += dx / d * step;
    node->pos.y += dy / d * step;
}

void Bupum::Arrive() {
    STOP = true;
    PlaySound("part");
    eng::Scene* s = node->scene();
    if (s) eng::Messages::Send(*s, "kim", "kok_setting");
    GV::calurate_power_total_kim();
    PlaySound("get_kok");
    auto* ui = ByTag<UIManager>(s, "ui_manager");
    if (ui) ui->ShowMessageMute("장착 완료");
    if (ui) ui->show_kok_pop();
    if (auto* front = ByTag<FrontManager>(s, "front_manager")) front->Gul_Change();
    node->pos = {kWaiting.x, kWaiting.y, 0};
    node->SetActive(false);
}

