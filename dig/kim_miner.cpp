/*
 * Turns named messages into an animation speed and parameters on the child figure. The child is
 * looked up on every call, so while it is absent the operations do nothing and the state query
 * answers false.
 */
#include "dig/kim_miner.h"

#include <optional>

#include "engine/animator.h"
#include "engine/messages.h"

namespace {
constexpr float kSpeed1 = 2.0f, kSpeed2 = 3.0f, kSpeed3 = 5.0f;
}  // namespace

void kim_miner::Attached() {
    auto op = [this](const char* name, void (kim_miner::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("kok_1", &kim_miner::kok_1);
    op("kok_2", &kim_miner::kok_2);
    op("kok_3", &kim_miner::kok_3);
    op("idle", &kim_miner::idle);
    op("skill", &kim_miner::skill);
    op("skill_end", &kim_miner::skill_end);
    eng::Messages::Register(node, "isAniIsPlaying", [this](const std::string& a) -> std::optional<std::string> {
        return isAniIsPlaying(a) ? "true" : "false";
    });
}


eng::Node* kim_miner::figure() const { return node ? node->Find("kim") : nullptr; }

// Writes only the speed and the kok parameter. The skill parameter keeps its value, so a swing
// doesn't end a skill; skill_end has to do that.
void kim_miner::SetSwing(float speed, bool kok) {
    eng::Node* f = figure();
    if (!f) return;
    f->anim_speed = speed;
    f->anim_params["kok"] = kok ? 1.0f : 0.0f;
}

// Speed returns to 1 both on start and on end, or a skill begun after kok_3 would play five times
// too fast.
void kim_miner::SetSkill(bool on) {
    eng::Node* f = figure();
    if (!f) return;
    f->anim_speed = 1.0f;
    f->anim_params["skill"] = on ? 1.0f : 0.0f;
}

void kim_miner::kok_1() { SetSwing(kSpeed1, true); }
void kim_miner::kok_2() { SetSwing(kSpeed2, true); }
void kim_miner::kok_3() { SetSwing(kSpeed3, true); }
void kim_miner::idle() { SetSwing(1.0f, false); }
void kim_miner::skill() { SetSkill(true); }
void kim_miner::skill_end() { SetSkill(false); }

bool kim_miner::isAniIsPlaying(const std::string& name) const {
    eng::Node* f = figure();
    if (!f) return false;
    const auto* a = f->Get<eng::Animator>();
    return a && a->IsPlaying(name);
}
