/*
 * Sends numbered drill parts flying out to landing points and back, one part per timer tick. The
 * manager counts through child nodes named by number and activates each, or relaunches one that is
 * already active. The part then moves itself every fixed step and switches its node off on
 * arrival. Direction is not passed along: a part reads GV::DRILL_MODE when it launches, so the
 * mode must be set before the timers tick. The manager also relays the parts' set and unset calls
 * to the Drill.
 */
#include "progress/bupum_drill.h"

#include <algorithm>

#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/animator.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/step_toward.h"
#include "progress/camera_shake.h"
#include "progress/drill.h"

namespace {

using GV = GameVar;

// Entry n - 1 belongs to part n. The limit of 16 is repeated in StageOf, Stages and Landing, so a
// change in length must reach all of them.
constexpr eng::Vec3 kLandings[16] = {
    {66, 73, 0},   {15, 86, 0},      {119, 82, 0},     {-16, 79, 0},     {148, 80, 0},  {69, 159, 0},
    {10, 141, 0},  {138, 146, 0},    {67, 231, 0},     {63, 280, 0},     {-3.9f, 220, 0}, {130, 220, 0},
    {-7.5f, 78.2f, 0}, {140.9f, 78.2f, 0}, {-10.3f, 28.3f, 0}, {136.5f, 28.3f, 0},
};

void PlaySound(const std::string& name) {
    HudServices::PlaySound(name);
}

// Converting the number back to text rejects names atoi would half accept: "7" gives 7, but "07"
// and "7a" both give 0, meaning not a part.
int StageOf(const std::string& name) {
    const int n = std::atoi(name.c_str());
    return n >= 1 && n <= 16 && std::to_string(n) == name ? n : 0;
}

}  // namespace

// ---------------------------------------------------------------- a part

void Bupum_Drill::Created() {
    t = node;
    if (node->parent()) aBupumDrillManager = node->parent()->Get<BupumDrillManager>();
    size_ani = node->Find("img");
    target = orizin;
}

void Bupum_Drill::Shown() { Launch(); }

// The position is left alone, so a part relaunched in mid-flight turns round from where it is. The
// Drill is told at take-off when leaving, but only on arrival when flying in.
void Bupum_Drill::Launch() {
    const int n = StageOf(node->name);
    if (n == 0) return;
    STOP = false;
    node->order = kFlightOrder;
    if (GV::DRILL_MODE) {
        leaving_ = false;
        target = BupumDrillManager::Landing(n);
        return;
    }
    leaving_ = true;
    target = orizin;
    PlaySound("part");
    if (aBupumDrillManager) aBupumDrillManager->UnSetDrill(node->name);
}

void Bupum_Drill::FixedUpdate(float dt) {
    if (STOP) return;
    const float step = (leaving_ ? kOutSpeed : kInSpeed) * dt;
    if (eng::StepToward(node->pos, target.x, target.y, step)) Arrive();
}

void Bupum_Drill::Arrive() {
    STOP = true;
    if (leaving_) {
        node->SetActive(false);
        return;
    }
    if (aBupumDrillManager) aBupumDrillManager->ShakeCam();
    PlaySound("part");
    if (size_ani)
        if (auto* a = size_ani->Get<eng::Animator>()) a->Play("part");
    node->SetActive(false);
    if (aBupumDrillManager) aBupumDrillManager->SetDrill(node->name);
}

// ---------------------------------------------------------------- the manager

void BupumDrillManager::Attached() {
    t = node;
    auto op = [this](const char* name, void (BupumDrillManager::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("Equip", &BupumDrillManager::Equip);
    op("UnEquip", &BupumDrillManager::UnEquip);
    op("SetPart", &BupumDrillManager::SetPart);
    op("UnSetPart", &BupumDrillManager::UnSetPart);
    op("ShakeCam", &BupumDrillManager::ShakeCam);
    eng::Messages::RegisterActionWithText(node, "SetDrill", [this](const std::string& a) { SetDrill(a); });
    eng::Messages::RegisterActionWithText(node, "UnSetDrill", [this](const std::string& a) { UnSetDrill(a); });
}

void BupumDrillManager::Created() {
    if (eng::Scene* s = node->scene()) {
        eng::Node* d = s->FindWithTag("drill");
        if (!d) d = s->Find("Drill");
        if (d) aDrill = d->Get<Drill>();
    }
}

// Clamped to the landing table: a drill_index of 20 counts as 16, and 0 or less makes Equip and
// UnEquip do nothing.
int BupumDrillManager::Stages() { return std::clamp(GV::drill_index, 0, 16); }

eng::Vec3 BupumDrillManager::Landing(int n) { return n >= 1 && n <= 16 ? kLandings[n - 1] : eng::Vec3{}; }

void BupumDrillManager::Equip() {
    if (Stages() <= 0 || eng::Timers().IsPending(this, "SetPart")) return;
    // The mode ended and started again before every part had left: those
    // still to leave stay where they are and are sent again below.
    eng::Timers().Cancel(this, "UnSetPart");
    // SetPart adds one before showing, so starting at 0 sends part 1 first.
    auto_index = 0;
    eng::Timers().InvokeRepeating(this, "SetPart", kFirst, kPeriod, [this] { SetPart(); });
}

void BupumDrillManager::UnEquip() {
    if (Stages() <= 0 || eng::Timers().IsPending(this, "UnSetPart")) return;
    // A mode that ends while parts are still being sent takes them all back.
    eng::Timers().Cancel(this, "SetPart");
    auto_index = Stages();
    eng::Timers().InvokeRepeating(this, "UnSetPart", kFirst, kPeriod, [this] { UnSetPart(); });
}

void BupumDrillManager::SetPart() {
    auto_index += 1;
    ShowPart(auto_index);
    // Stages is read again on each tick, and >= still ends the run if the count drops below the
    // index midway.
    if (auto_index >= Stages()) {
        auto_index = 0;
        eng::Timers().Cancel(this, "SetPart");
    }
}

// Counts down from Stages: with 3 stages it sends 3, 2, 1, then cancels its timer with auto_index
// back at 0.
void BupumDrillManager::UnSetPart() {
    const int shown = auto_index;
    ShowPart(shown);
    auto_index -= 1;
    if (shown <= 1) eng::Timers().Cancel(this, "UnSetPart");
}

void BupumDrillManager::ShowPart(int n) {
    eng::Node* part = node->Find(std::to_string(n));
    if (!part) return;
    if (part->active_self()) {
        // Already out (flying in, or sent back while landing): turn it round.
        if (auto* b = part->Get<Bupum_Drill>()) b->Launch();
        return;
    }
    part->SetActive(true);
}

void BupumDrillManager::SetDrill(const std::string& _sort) {
    if (aDrill) aDrill->SetDrill(_sort);
}

void BupumDrillManager::UnSetDrill(const std::string& _sort) {
    if (aDrill) aDrill->UnSetDrill(_sort);
}

void BupumDrillManager::ShakeCam() { ShakeCameraOnce(this); }
