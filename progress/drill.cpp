/*
 * Shows and hides the stages of the drill the miner rides. SetDrill and UnSetDrill take a stage
 * number as text, by message or by direct call, and switch the child named "drill_" plus that
 * number. Stage 1 also switches the whole drill_obj and calls HideKim on the front manager, so it
 * has to come first and go last. DrillAnimator only supplies the clips.
 */
#include "progress/drill.h"

#include <cstdlib>
#include <memory>

#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "world/front_manager.h"

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

namespace {

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

bool IsStage(const std::string& s) {
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && n >= 1 && n <= 16;
}

}  // namespace

void Drill::Attached() {
    t = node;
    eng::Messages::RegisterActionWithText(node, "SetDrill", [this](const std::string& a) { SetDrill(a); });
    eng::Messages::RegisterActionWithText(node, "UnSetDrill", [this](const std::string& a) { UnSetDrill(a); });
}

void Drill::Created() {
    // The seat from the layout is saved before SetDrill can move him, so it can be restored later.
    if (eng::Node* kim = Obj() ? Obj()->Find("KIM") : nullptr) temp_kim = kim->pos;
    if (eng::Scene* s = node->scene())
        if (eng::Node* n = s->FindWithTag("front_manager")) aFrontManager = n->Get<FrontManager>();
}

eng::Node* Drill::Obj() const { return node ? node->Find("drill_obj") : nullptr; }

void Drill::SetDrill(const std::string& _sort) {
    if (!IsStage(_sort)) return;
    eng::Node* obj = Obj();
    if (_sort == "1") {
        Show(obj, true);
        if (aFrontManager) aFrontManager->HideKim(false);  // he sits in the drill now
    }
    if (!obj) return;
    Show(obj->Find("drill_" + _sort), true);
    if (_sort == "10") GameVar::DRILL_10_EQUIP = true;
    // The seat follows drill_index, not the stage being added, so it is the same for each part of
    // one run.
    if (eng::Node* kim = obj->Find("KIM"))
        kim->pos = GameVar::drill_index > kSecondSeatAfter ? kSecondSeat : temp_kim;
}

void Drill::UnSetDrill(const std::string& _sort) {
    if (!IsStage(_sort)) return;
    eng::Node* obj = Obj();
    if (_sort == "1") {
        Show(obj, false);
        if (aFrontManager) aFrontManager->HideKim(true);
    }
    if (obj) Show(obj->Find("drill_" + _sort), false);
}

void DrillAnimator::Attached() {
    // Being static, the clips are read from the file once and shared by all drill animators.
    static const std::shared_ptr<const eng::AnimController> clips = [] {
        const char* env = std::getenv("TOSEONG_ASSETS");
        const std::string base = env && *env ? env : TOSEONG_ASSET_DIR;
        return eng::AnimController::FromFile(base + "/anim/drill.json");
    }();
    SetController(clips);
}
