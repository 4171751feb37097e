/*
 * Decides whether a broken block gives up a box, takes the rubies for it and pushes the box into
 * the world as a physics body. AppearanceRoll tests switches, chance, template and money in that
 * order, and only a roll that passes them all spends, saves and goes on to Throw. The side is kept
 * by the caller in `ord`, so successive boxes leave on alternate sides.
 */
#include "world/artifact_throw.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/saturating.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace {

using GV = GameVar;

void Play(const char* name) { HudServices::PlaySound(name); }

}  // namespace

int ArtifactThrow::BoxCost() {
    const auto& b = Economy().boxes;
    // Each switch that is off adds 0, so with all four off the price is rubies_box alone.
    return b.rubies_box + (GV::YUMUL_RATE ? b.rubies_raised : 0) + (GV::STAR_RATE_1 ? b.rubies_star_switch[0] : 0) +
           (GV::STAR_RATE_2 ? b.rubies_star_switch[1] : 0) + (GV::STAR_RATE_3 ? b.rubies_star_switch[2] : 0);
}

int ArtifactThrow::AppearRate() {
    return Economy().boxes.Chance(GV::YUMUL_RATE);
}

eng::Node* ArtifactThrow::AppearanceRoll(eng::Scene& scene, eng::Node* at, int& ord, HudServices* ui) {
    if (!GV::ARTIFACT_SHOW_ON || !GV::BISUK_2_DESTROY) {
        Play("wood_clear");
        return nullptr;
    }
    // A rate of 0 can never win, since the lowest roll, 1, is already above it.
    if (eng::Random::Range(1, 101) > AppearRate()) {
        Play("wood_clear");
        return nullptr;
    }
    // Without a box to throw nothing is charged.
    if (!at || !scene.layout || !scene.layout->HasTemplate("Artifact_pref")) {
        Play("wood_clear");
        return nullptr;
    }
    // Read once, so the amount tested is the amount taken.
    const int cost = BoxCost();
    if (GV::GOLD < BigInt(cost)) {
        Play("wood_clear");
        if (ui) ui->ShowWarn("루비가 부족해요. 유물출현 버튼을 끄세요");
        return nullptr;
    }
    GV::GOLD -= BigInt(cost);
    if (ui) ui->SetGold();
    Play("artifact");
    GV::YUMUL_OPEN_NUM = SaturatingAdd(GV::YUMUL_OPEN_NUM, 1);
    // Saved after both the rubies and the counter have changed, so the two cannot disagree in the
    // save.
    GV::Save();
    return Throw(scene, at, ord);
}

eng::Node* ArtifactThrow::Throw(eng::Scene& scene, eng::Node* at, int& ord) {
    // Checked again because Throw can be called without the roll; on null `ord` keeps its side.
    if (!at || !scene.layout || !scene.layout->HasTemplate("Artifact_pref")) return nullptr;
    eng::Node* box = scene.layout->Instantiate("Artifact_pref", scene.world());
    const eng::Vec3 p = at->WorldPos();
    box->pos = {p.x, p.y, p.z};
    auto* body = box->Get<eng::Body>();
    if (!body) body = box->Add<eng::Body>();
    body->mass = kMass;
    body->gravity_scale = kGravityScale;
    body->Push({ord == 1 ? -kPushX : kPushX, kPushY});
    // 1 pushes towards negative x and becomes 2; every other value pushes towards positive x and
    // becomes 1.
    ord = ord == 1 ? 2 : 1;
    return box;
}
