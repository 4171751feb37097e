// One blow on the front scene: the ground steps up, the block breaks into
// chips and may throw an artifact box, the cracks grow; and the tombstone
// that stands in the way.
#include <array>
#include <string>

#include "core/game_var.h"
#include "dig/touch_gather.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/artifact_throw.h"
#include "world/bisuk_message.h"
#include "world/front_manager.h"
#include "world/rock.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;
using world::Show;

constexpr float kBisukMessageDelay = 1.5f;
constexpr float kHitFlash = 0.12f;

// The seven pushes of one burst, in order.
constexpr std::array<eng::Vec2, 7> kBurst{{{-36000, 63000}, {-28000, 42000}, {-20000, 25000},
                                           {-12000, 0},     {36000, 63000},  {28000, 42000},
                                           {20000, 25000}}};

// The ground layer reached in this dive, 1..5, for the colour of the chips.
int CurrentLayer() {
    // Each reached layer's flag adds one: with GROUND_LEVEL_2 and GROUND_LEVEL_3 set the result is
    // 3. InitGround clears the flags, which brings it back to 1.
    return 1 + int(GV::GROUND_LEVEL_2) + int(GV::GROUND_LEVEL_3) + int(GV::GROUND_LEVEL_4) +
           int(GV::GROUND_LEVEL_5);
}

// "fx/debris_<layer>_<piece>", layer 1..5, piece 1..3: named once, a burst is seven.
const std::string& DebrisSprite(int layer, int piece) {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const auto names = [] {
        std::array<std::array<std::string, 3>, 5> n;
        for (int l = 0; l < 5; ++l)
            for (int k = 0; k < 3; ++k) n[l][k] = "fx/debris_" + std::to_string(l + 1) + "_" + std::to_string(k + 1);
        return n;
    }();
    // Both numbers count from 1 and are not checked, so callers must keep to layer 1..5 and piece
    // 1..3.
    return names[layer - 1][piece - 1];
}

// Drawn sizes of the crack pictures, so a bigger burst is drawn bigger.
eng::Vec2 CrackSize(const std::string& name) {
    if (name == "none_ui") return {4, 4};
    if (name == "gum_big") return {180, 130};
    // The last character is read as the digit, so only one-digit names fit: "gum_big_3" gives 180
    // + 120 by 130 + 78, that is 300 by 208. The plain "gum_big" has no digit and is handled
    // above.
    if (name.rfind("gum_big_", 0) == 0) {
        const int k = name.back() - '0';
        return {180.0f + 40.0f * k, 130.0f + 26.0f * k};
    }
    return {240, 150};
}

}  // namespace

void FrontManager::SetCrack(eng::Node* n, const std::string& name) {
    if (!n) return;
    world::SetSprite(n, name);
    n->size = CrackSize(name);
}

// ---------------------------------------------------------------- one blow

void FrontManager::step_higher() {
    // Comes first because it moves the depth on through NextMeter before the ground itself steps
    // up.
    CrushDummy();
    di = true;
    // One step plus one more for each unit of kok_break_how_much: a value of 2 raises the ground
    // by 300.
    const float h = 100.0f + 100.0f * GV::kok_break_how_much;
    // Tests the height before this step, so GROUND_MOVE is set by the first blow that starts above
    // the hand-over height. GUL_MOVE below is tested after the step, so the blow that crosses its
    // height sets it.
    if (!GV::GROUND_MOVE && pos_end_y > kGroundHandOver) {
        pos_end_y += h;
        GV::GROUND_MOVE = true;
    } else {
        pos_end_y += h;
    }
    if (!GV::GUL_MOVE && pos_end_y > kGulHandOver) GV::GUL_MOVE = true;
}

void FrontManager::CrushDummy() {
    // NextMeter may set a new layer flag, and Fragment picks the chip colour from those flags.
    // Called first, it lets this blow's chips already have the colour of the layer just reached.
    if (aUIManager) aUIManager->NextMeter();
    const bool narrow = GV::GUL_SORT == 1;
    const std::string tpl = narrow ? "pa_pref" : "pa_pref_wide";
    eng::Node* p1 = narrow ? crush_t : crush_t_wide_1;
    eng::Node* p2 = narrow ? crush_t_1 : crush_t_wide_2;
    eng::Node* p3 = narrow ? crush_t_2 : crush_t_wide_3;
    Burst(tpl, p1);
    // _deep is what Gum_big stored last. Up to 3 there is one burst of seven chips, above 3 there
    // are two, and above 5 three, that is 21 chips.
    if (_deep > 3) Burst(tpl, p2);
    if (_deep > 5) Burst(tpl, p3);
    // The box roll also plays the break sound ("wood_clear" or "artifact").
    if (eng::Scene* s = node->scene())
        ArtifactThrow::AppearanceRoll(*s, crush_t, ord, aUIManager);
    else
        world::PlaySound("wood_clear");
}

void FrontManager::Burst(const std::string& template_name, eng::Node* at) {
    if (!at) return;
    const eng::Vec3 p = at->WorldPos();  // the chips of a burst start together
    for (const eng::Vec2& f : kBurst) Fragment(template_name, p, f.x, f.y);
}

void FrontManager::Fragment(const std::string& template_name, eng::Node* at, float fx, float fy) {
    if (at) Fragment(template_name, at->WorldPos(), fx, fy);
}

void FrontManager::Fragment(const std::string& template_name, eng::Vec3 p, float fx, float fy) {
    eng::Scene* s = node->scene();
    // Without a scene, a layout or the named template the chip is simply left out.
    if (!s || !s->layout || !s->layout->HasTemplate(template_name)) return;
    eng::Body& body = Debris::Spawn(template_name, s->world());
    eng::Node* f = body.node;
    // The chip hangs under the scene's world node and not under the block, so it takes the world
    // position it was given.
    f->pos = {p.x, p.y, p.z};
    f->order = 40;
    // Tombstone chips keep the picture of their template; others that carry a debris picture get
    // one for the current layer. DebrisSprite has pieces 1..3 only, so the 4 must stay an excluded
    // upper bound.
    if (template_name != "pa_bisuk_pref" && f->sprite.rfind("fx/debris_", 0) == 0)
        f->sprite = DebrisSprite(CurrentLayer(), eng::Random::Range(1, 4));
    // Set on every chip, because Spawn returns a reused body with its default mass and gravity.
    body.mass = kFragmentMass;
    body.gravity_scale = kFragmentGravityScale;
    body.angular_velocity = eng::Random::Range(-540.0f, 540.0f);
    body.Push({fx, fy});
    // A template that brings its own Debris keeps that life; one without would otherwise never be
    // removed.
    if (!f->Get<Debris>()) f->Add<Debris>()->life = kFragmentLife;
}

eng::Node* FrontManager::CurrentGum() const { return GV::GUL_SORT == 1 ? gum_sprite : gum_wide_sprite; }

std::string FrontManager::GumSprite(int s) { return s == 0 ? "none_ui" : "ground_gum_" + std::to_string(s); }

// Depths 3 to 7 map to "gum_big_1" to "gum_big_5", so 5 gives "gum_big_3". Only exact values
// match: 3.5 or 8 falls through to "gum_big_6".
std::string FrontManager::GumBigSprite(float deep) {
    if (deep == 0) return "ground_gum_4";
    if (deep == 2) return "gum_big";
    for (int k = 3; k <= 7; ++k)
        if (deep == float(k)) return "gum_big_" + std::to_string(k - 2);
    return "gum_big_6";
}

// Four energy points share a picture: 5 gives "bisuk_m_2", and 16 or more gives "bisuk_m_5".
std::string FrontManager::BisukSprite(int e) {
    if (e >= 0 && e <= 3) return "bisuk_m_1";
    if (e >= 4 && e <= 7) return "bisuk_m_2";
    if (e >= 8 && e <= 11) return "bisuk_m_3";
    if (e >= 12 && e <= 15) return "bisuk_m_4";
    return "bisuk_m_5";
}

void FrontManager::Check_Gum(int s) { SetCrack(CurrentGum(), GumSprite(s)); }

void FrontManager::Gum_big(float deep) {
    // Kept for CrushDummy, which decides from it how many bursts the break throws.
    _deep = deep;
    SetCrack(CurrentGum(), GumBigSprite(deep));
}

void FrontManager::Check_Gum_bisuk() { world::SetSprite(bisuk_sprite, BisukSprite(GV::stone_energy)); }

void FrontManager::BadakLine_Hit() {
    if (hit_ani) {
        // "hit_1": a short spark where the pickaxe lands.
        Show(hit_ani, true);
        eng::Timers().Invoke(this, "hit_1", kHitFlash, [this] { Show(hit_ani, false); });
    }
    world::SetSprite(badak_line_sprite, badak_line_sort == 0 ? "badak_line_jjin_3_w" : "badak_line_jjin_2_w");
    // Flips between 0 and 1, so successive hits alternate the two line pictures.
    badak_line_sort = 1 - badak_line_sort;
}

void FrontManager::Kok_pa() { Fragment("pa_pref", kok_pa_t, -36000, 36000); }

// ---------------------------------------------------------------- tombstone

void FrontManager::Show_Bisuk() { Show(Bisuk, true); }
void FrontManager::Hide_Bisuk() { Show(Bisuk, false); }
bool FrontManager::getisBisuk() const { return world::IsShown(Bisuk); }

// Ends the fight with the stone that NextMeter chose through BISUK_SORT. The flag set here lets
// NextMeter offer the next stone and tells PickBlessing which blessing is due.
void FrontManager::Destroy_Bisuk() {
    world::PlaySound("wood_clear");
    GV::STONE_MEET = false;
    switch (GV::BISUK_SORT) {
        case 1: GV::BISUK_1_DESTROY = true; break;
        case 2: GV::BISUK_2_DESTROY = true; break;
        case 3: GV::BISUK_3_DESTROY = true; break;
        case 4: GV::BISUK_4_DESTROY = true; break;
        default: break;
    }
    // Saved after the flag is set, so the broken stone is part of what is stored.
    GV::Save();
    if (aUIManager) {
        aUIManager->Upjuk_Alarm(true);
        aUIManager->SetChubok_Alarm();
    }
    // Energy and picture go back together: "bisuk_m_1" is what BisukSprite returns for 0, ready
    // for the next stone.
    GV::stone_energy = 0;
    world::SetSprite(bisuk_sprite, "bisuk_m_1");
    Hide_Bisuk();
    Burst("pa_bisuk_pref", crush_t);
    if (auto* tg = world::FindBehaviour<TouchGather>(node->scene(), "touch_gather"))
        tg->kim_stop();
    else
        GV::KIM_STOP = true;
    // While this is set, StartBall refuses the balls and bisuk_touch ignores touches.
    GV::POP_UP = true;
    GV::READY_TIME = true;
    // The message waits 1.5 seconds after the burst, and a second call in that time does not queue
    // another.
    eng::Timers().InvokeUnlessPending(this, "show_bisuk_message", kBisukMessageDelay,
                                      [this] { show_bisuk_message(); });
}

void FrontManager::show_bisuk_message() {
    world::PlaySound("jong");
    Show(Bisuk_Messsage, true);
    // The text key follows the stone just broken, for example "bisuk_2" for the second.
    if (auto* m = Bisuk_Messsage ? Bisuk_Messsage->Get<bisuk_message>() : nullptr)
        m->SetSort("bisuk_" + std::to_string(GV::BISUK_SORT));
}

// Uses the same popup as show_bisuk_message, but the caller names the text.
void FrontManager::show_bisuk_message_alert(const std::string& sort) {
    world::PlaySound("jong");
    Show(Bisuk_Messsage, true);
    if (auto* m = Bisuk_Messsage ? Bisuk_Messsage->Get<bisuk_message>() : nullptr) m->SetSort(sort);
}
