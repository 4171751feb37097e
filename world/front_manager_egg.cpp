// The front scene's side of the egg dungeon: what hides while the miner is
// inside, the egg beside him with its cracks, and the burst of its shell.
#include <array>
#include <string>

#include "core/game_var.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "world/front_manager.h"
#include "world/rock.h"
#include "world/ui_manager_egg.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;
using world::Show;

// The four shell pieces, left to right.
constexpr std::array<eng::Vec2, 4> kShellPush{{{-32000, 56000}, {-24000, 30000}, {24000, 30000}, {32000, 56000}}};

// Kind first, crack stage second: kind 2 at stage 3 is egg/egg_2_3.
std::string EggSprite(int sort, int stage) {
    return "egg/egg_" + std::to_string(sort) + "_" + std::to_string(stage);
}

}  // namespace

// False hides all six nodes. True brings them back, but shows a family member only if that person
// has come out of the rocket.
void FrontManager::HideObjForEgg(bool tt) {
    if (!tt) {
        for (const char* n : {"WIFE", "SUN", "DDAL", "TUZAZA", "rocket", "bisuk_front"})
            Show(node->FindDescendant(n), false);
        return;
    }
    Show(node->FindDescendant("WIFE"), GV::WIFE_OUT);
    Show(node->FindDescendant("SUN"), GV::SUN_OUT);
    Show(node->FindDescendant("DDAL"), GV::DDAL_OUT);
    for (const char* n : {"TUZAZA", "rocket", "bisuk_front"}) Show(node->FindDescendant(n), true);
}

// Yields an egg only if egg_sort is 1 to 4 and its node is switched on. It tests the node's own
// switch, so a hidden parent does not count as no egg.
eng::Node* FrontManager::ShownEgg() const {
    if (!kim_ojb || GV::egg_sort < 1 || GV::egg_sort > 4) return nullptr;
    eng::Node* e = kim_ojb->Find("egg_" + std::to_string(GV::egg_sort));
    return e && e->active_self() ? e : nullptr;
}

void FrontManager::MoveKim_Egg(bool tt) {
    if (!kim_ojb) return;
    const eng::Vec2 at = tt ? kKimEgg : kKimHome;
    kim_ojb->pos.x = at.x;
    kim_ojb->pos.y = at.y;
    // Goes through all four eggs, so one left over from an earlier visit is switched off. On the
    // way out tt is false and none stays on.
    for (int i = 1; i <= 4; ++i) Show(kim_ojb->Find("egg_" + std::to_string(i)), tt && i == GV::egg_sort);
    Show(kim_ojb->Find("tong"), tt && GV::egg_sort == 1);
    if (!tt) return;
    kim_y = egg::ClassFor(GV::kok_index).kim_y;
    // Must come after the egg is switched on, because ShownEgg returns null for an inactive one
    // and the first picture would not be set.
    EggState_Init();
    // The block gauge has no block to show here; the way out brings it back.
    Show(kim_ojb->Find("Canvas/work_gage"), false);
}

void FrontManager::EggState_Init() {
    if (eng::Node* e = ShownEgg()) e->sprite = EggSprite(GV::egg_sort, 0);
}

void FrontManager::EggState(int i) {
    if (eng::Node* e = ShownEgg()) e->sprite = EggSprite(GV::egg_sort, i);
}

// The egg and its world position are taken before MoveKim_Egg(false), which hides the egg and
// moves the miner back. Done the other way round, the shell would burst at crush_t.
void FrontManager::Destroy_Egg() {
    eng::Node* egg_node = ShownEgg();
    // The shell bursts where the egg stood.
    eng::Node* at = egg_node ? egg_node : crush_t;
    const eng::Vec3 p = at ? at->WorldPos() : eng::Vec3{};
    MoveKim_Egg(false);
    // The pieces are scaled by the class of the pickaxe in use.
    scale = egg::ClassFor(GV::kok_index).scale;
    world::PlaySound("wood_clear");
    eng::Scene* s = node->scene();
    if (!s || !s->layout) return;
    for (size_t i = 0; i < kShellPush.size(); ++i) {
        const std::string tpl = "pa_egg_" + std::to_string(i + 1) + "_pref";
        // Templates count from 1, so push 0 belongs to pa_egg_1_pref. A missing template drops
        // that piece alone and the others still fly.
        if (!s->layout->HasTemplate(tpl)) continue;
        eng::Node* f = s->layout->Instantiate(tpl, s->world());
        f->pos = {p.x, p.y, p.z};
        f->scale = {scale, scale};
        f->order = 40;
        auto* body = f->Get<eng::Body>();
        if (!body) body = f->Add<eng::Body>();
        body->mass = kFragmentMass;
        body->gravity_scale = kFragmentGravityScale;
        body->angular_velocity = eng::Random::Range(-360.0f, 360.0f);
        body->Push(kShellPush[i]);
        if (!f->Get<Debris>()) f->Add<Debris>()->life = kFragmentLife;
    }
}
