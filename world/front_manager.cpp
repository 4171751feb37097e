/*
 * Sets up the surface scene, scrolls it upwards, puts it back for a new dive and fits the shaft to
 * the tool in use. Attached makes the operations callable by name; Created then starts Opening,
 * which finds the scene nodes before anything uses them. Update moves the node only while `di` is
 * set and stops at pos_end_y. Progress, ownership and tool choice are read from GameVar, so the
 * Set methods can be called again whenever those values change. Gul_Change writes GV::GUL_SORT,
 * which the placing of the hit effect and the tombstone then follows.
 */
#include "world/front_manager.h"

#include <array>
#include <cmath>

#include "core/game_manager.h"
#include "core/game_var.h"
#include "dig/touch_gather.h"
#include "engine/body.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "world/bisuk_message.h"
#include "world/ground.h"
#include "world/rock.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;
using world::Show;

constexpr float kDustFirst = 1.0f, kDustPeriod = 1.5f;
constexpr float kOpeningHold = 0.1f;
constexpr float kSecondManDelay = 2.5f;

// The order is the pickaxe number: entry 0 is number 1 and entry 46 is number 47. GetKokName
// repeats the size 47 in its range test, so a new name needs a change in both places.
constexpr std::array<const char*, 47> kKokNames{
    "낫", "우산", "지팡이", "고급 지팡이", "야구 방망이", "삽", "도깨비 방망이", "나무 망치",
    "미니 도끼", "싸구려 곡괭이", "보통 곡괭이", "반도끼", "긴날 큰곡괭이", "긴날 뾰족 곡괭이",
    "양날 도끼", "반달 도끼", "고급 대망치", "삼각뿔 곡괭이", "해머", "긴창 도끼", "긴창 망치 도끼",
    "큰 은도끼", "큰 금도끼", "양날 큰곡괭이", "블루라이트", "노란암살자 1", "노란암살자 2",
    "버터플라이", "빅 버터플라이", "슈퍼 액스", "에볼루션 엑스", "실버 킹엑스", "독수리의 부리",
    "점멸자 1", "점멸자 2", "플라이 슈퍼액스", "갓 해머", "에일리언 엑스", "파워 철퇴",
    "흙속의 은둔자", "불사조의 날개", "바다의 심연", "신의 달", "다크 스켈레톤", "토르의 망치",
    "레드 드래곤", "슈퍼 세이턴"};

}  // namespace

// ---------------------------------------------------------------- set-up

void FrontManager::Attached() { RegisterOperations(); }

// Arguments arrive as text and are converted here. An empty number counts as 0. A flag is true for
// anything except "false" and "0", so a message sent with empty text means true.
void FrontManager::RegisterOperations() {
    eng::Messages::RegisterAction(node, "SetMan", [this] { SetMan(); });
    eng::Messages::RegisterAction(node, "SetStuff", [this] { SetStuff(); });
    eng::Messages::RegisterAction(node, "SetRocketIn", [this] { SetRocketIn(); });
    eng::Messages::RegisterAction(node, "Show_rocket", [this] { Show_rocket(); });
    eng::Messages::RegisterAction(node, "Show_2_man", [this] { Show_2_man(); });
    eng::Messages::RegisterAction(node, "dust_start", [this] { dust_start(); });
    eng::Messages::RegisterAction(node, "step_higher", [this] { step_higher(); });
    eng::Messages::RegisterAction(node, "CrushDummy", [this] { CrushDummy(); });
    eng::Messages::RegisterActionWithText(node, "Check_Gum", [this](const std::string& a) { Check_Gum(a.empty() ? 0 : std::atoi(a.c_str())); });
    eng::Messages::RegisterActionWithText(node, "Gum_big", [this](const std::string& a) { Gum_big(a.empty() ? 0 : std::strtof(a.c_str(), nullptr)); });
    eng::Messages::RegisterAction(node, "Check_Gum_bisuk", [this] { Check_Gum_bisuk(); });
    eng::Messages::RegisterAction(node, "BadakLine_Hit", [this] { BadakLine_Hit(); });
    eng::Messages::RegisterAction(node, "Kok_pa", [this] { Kok_pa(); });
    eng::Messages::RegisterAction(node, "Show_Bisuk", [this] { Show_Bisuk(); });
    eng::Messages::RegisterAction(node, "Hide_Bisuk", [this] { Hide_Bisuk(); });
    // Registered with a reply, unlike the plain actions: the sender gets the answer back as the
    // text "true" or "false".
    eng::Messages::Register(node, "getisBisuk", [this](const std::string&) -> std::optional<std::string> {
        return getisBisuk() ? "true" : "false";
    });
    eng::Messages::RegisterAction(node, "Destroy_Bisuk", [this] { Destroy_Bisuk(); });
    eng::Messages::RegisterAction(node, "show_bisuk_message", [this] { show_bisuk_message(); });
    eng::Messages::RegisterActionWithText(node, "show_bisuk_message_alert", [this](const std::string& a) { show_bisuk_message_alert(a); });
    eng::Messages::RegisterActionWithText(node, "HideObjForEgg", [this](const std::string& a) { HideObjForEgg(a != "false" && a != "0"); });
    eng::Messages::RegisterActionWithText(node, "MoveKim_Egg", [this](const std::string& a) { MoveKim_Egg(a != "false" && a != "0"); });
    eng::Messages::RegisterAction(node, "EggState_Init", [this] { EggState_Init(); });
    eng::Messages::RegisterActionWithText(node, "EggState", [this](const std::string& a) { EggState(std::atoi(a.c_str())); });
    eng::Messages::RegisterAction(node, "Destroy_Egg", [this] { Destroy_Egg(); });
    eng::Messages::RegisterAction(node, "SetTopPosition", [this] { SetTopPosition(); });
    eng::Messages::RegisterAction(node, "Gul_Change", [this] { Gul_Change(); });
    eng::Messages::RegisterAction(node, "Set_HitEffectPos", [this] { Set_HitEffectPos(); });
    eng::Messages::RegisterAction(node, "Set_BisukPos", [this] { Set_BisukPos(); });
    eng::Messages::RegisterAction(node, "RedBall_1", [this] { RedBall_1(); });
    eng::Messages::RegisterAction(node, "BlackBall", [this] { BlackBall(); });
    eng::Messages::RegisterAction(node, "SetBall", [this] { SetBall(); });
    eng::Messages::RegisterActionWithText(node, "HideKim", [this](const std::string& a) { HideKim(a != "false" && a != "0"); });
    eng::Messages::RegisterActionWithText(node, "SetFrontFace", [this](const std::string& a) {
        // "turn,who"
        const auto comma = a.find(',');
        // Split at the first comma; a text without one is ignored.
        if (comma != std::string::npos) SetFrontFace(a.substr(0, comma), a.substr(comma + 1));
    });
    eng::Messages::Register(node, "GetKokName", [](const std::string& a) -> std::optional<std::string> {
        return GetKokName(std::atoi(a.c_str()));
    });
}

// Searches below this node first and the whole scene only after that, so a name used in both
// places resolves to the front scene's own node. The result is null when neither has it.
eng::Node* FrontManager::Child(const std::string& name) const {
    if (eng::Node* n = node->FindDescendant(name)) return n;
    eng::Scene* s = node->scene();
    return s ? s->Find(name) : nullptr;
}

// Run once, at the start of Opening. A missing node leaves its pointer null, which is why users of
// these fields test them first. badak_line_sprite begins as line_1 and is pointed at the line in
// use by Gul_Change.
void FrontManager::FindSceneRefs() {
    eng::Scene* s = node->scene();
    aUIManager = world::FindBehaviour<UIManagerWorld>(s, "ui_manager");
    aGameManager = world::FindBehaviour<GameManager>(s, "gamemanager");
    kim_ojb = Child("kim_ojb");
    if (eng::Node* n = Child("ground")) ground = n->Get<Ground>();
    if (eng::Node* n = Child("gul")) gul = n->Get<Gul>();
    Bisuk = Child("Bisuk");
    Bisuk_Messsage = Child("Bisuk_Messsage");
    gum_sprite = Child("gum_sprite");
    gum_wide_sprite = Child("gum_wide_sprite");
    bisuk_sprite = Child("bisuk_sprite");
    gul_1_sprite = Child("gul_1_sprite");
    gul_2_sprite = Child("gul_2_sprite");
    gul_hide_kim = Child("gul_hide_kim");
    badak_line_sprite = Child("line_1");
    hit_ani = Child("hit_ani");
    crush_t = Child("crush_t");
    crush_t_1 = Child("crush_t_1");
    crush_t_2 = Child("crush_t_2");
    crush_t_wide_1 = Child("crush_t_wide_1");
    crush_t_wide_2 = Child("crush_t_wide_2");
    crush_t_wide_3 = Child("crush_t_wide_3");
    kok_pa_t = Child("kok_pa_t");
    dust_point_t = Child("dust_point_t");
    rocket_t = Child("rocket_t");
    Hugwang = Child("Hugwang");
    Fever = Child("Fever");
    redball_num_txt = Child("redball_txt");
    blackball_num_txt = Child("blackball_txt");
    red_time_txt = Child("red_time_txt");
    black_time_txt = Child("black_time_txt");
}

void FrontManager::Created() {
    // Keeps a repeated Created from running the opening, and its timer set-up, a second time.
    if (started_) return;
    started_ = true;
    eng::StartRoutine(this, Opening());
}

eng::Routine FrontManager::Opening() {
    // Has to come first: the calls below work through the pointers it fills, and SetRocketIn would
    // find no furniture without rocket_t.
    FindSceneRefs();
    SetBall();
    pos_end_y = kRestHeight;
    eng::Timers().InvokeRepeatingUnlessPending(this, "dust_start", kDustFirst, kDustPeriod,
                                               [this] { dust_start(); });
    SetMan();
    SetRocketIn();
    SetStuff();
    // The popup gate is held shut for the 0.1 s wait, then opened before the shaft gets its width.
    GV::POP_UP = true;
    co_await eng::WaitSeconds{kOpeningHold};
    GV::POP_UP = false;
    Gul_Change();
}

// Every frame while it moves, the scene rises towards its resting height.
void FrontManager::Update(float) {
    if (!di) return;
    // The speed grows with the blocks broken per blow: a value of 0 gives 2500 units a second, 1
    // gives 5000, 2 gives 7500.
    const float speed = 2500.0f + 2500.0f * GV::kok_break_how_much;
    node->pos.y += eng::SmoothDeltaTime() * speed;
    // A long frame can carry the node past its target, so the height is set to pos_end_y exactly
    // before the movement ends.
    if (node->pos.y >= pos_end_y) {
        node->pos.y = pos_end_y;
        di = false;
    }
}

// ---------------------------------------------------------------- the surface

void FrontManager::SetMan() {
    if (!GV::STORY_SEE) {
        // The first game brings the miner out with the second dialogue.
        Show(kim_ojb, false);
        return;
    }
    Show(Child("rocket"), true);
    Show(kim_ojb, true);
    eng::Messages::Send("bupum_manager", "call_kok_setting");
    Show(Child("TUZAZA"), true);
}

void FrontManager::SetStuff() {
    Show(Child("pakage_1"), GV::PACKAGE_1);
    Show(Child("pakage_2"), GV::PACKAGE_2);
}

void FrontManager::SetRocketIn() {
    struct Piece {
        const char* name;
        bool owned;
    };
    const Piece pieces[] = {{"bed", GV::BED},     {"chair", GV::CHAIR}, {"desk", GV::DESK},
                            {"board", GV::BOARD}, {"dish", GV::DISH},   {"table", GV::TABLE},
                            {"ot", GV::OT},       {"box", GV::BOX},     {"ball", GV::BALL},
                            {"block", GV::BLOCK}, {"gabage", GV::GABAGE}};
    for (const Piece& p : pieces) Show(rocket_t ? rocket_t->FindDescendant(p.name) : nullptr, p.owned);
    // The flag works both ways for the family: when set, the figure under rocket_t is hidden and
    // the one found under this node is shown; when clear, the reverse. The furniture above has a
    // single place and is simply shown or hidden.
    const Piece family[] = {{"WIFE", GV::WIFE_OUT}, {"SUN", GV::SUN_OUT}, {"DDAL", GV::DDAL_OUT}};
    for (const Piece& f : family) {
        Show(rocket_t ? rocket_t->FindDescendant(f.name) : nullptr, !f.owned);
        Show(node->FindDescendant(f.name), f.owned);
    }
}

void FrontManager::SetFrontFace(const std::string& turn, const std::string& who) {
    eng::Node* t = node->FindDescendant(turn);
    if (!t) return;
    // All four faces are hidden before one is shown, so changing the speaker cannot leave two
    // visible. The search stays inside `turn`, and other groups keep their faces.
    for (const char* face : {"얼굴라인_딸", "얼굴라인_부인", "아들모자라인", "얼굴라인"})
        Show(t->FindDescendant(face), false);
    Show(t->FindDescendant(who), true);
}

// `tt` true shows the figure: it stands at x 0 with its animation running. False moves it to x
// 8000 and stops the animation. The node stays active in both cases.
void FrontManager::HideKim(bool tt) {
    eng::Node* kim = kim_ojb ? kim_ojb->FindDescendant("kim") : Child("kim");
    if (!kim) return;
    // Parked far away, the figure keeps its pose but draws nothing.
    kim->pos = tt ? eng::Vec3{0, 0, -77} : eng::Vec3{8000, 0, -77};
    kim->anim_speed = tt ? 1.0f : 0.0f;
}

void FrontManager::Show_rocket() { Show(Child("rocket"), true); }

void FrontManager::Show_2_man() {
    Show(kim_ojb, true);
    Show(Child("TUZAZA"), true);
    // A second call within the 2.5 s does not queue the dialogue twice. aUIManager is tested when
    // the timer fires, not when it is set.
    eng::Timers().InvokeUnlessPending(this, "second_kim_1", kSecondManDelay, [this] {
        if (aUIManager) aUIManager->ConVer("second_kim_1");
    });
}

void FrontManager::dust_start() {
    // Tests the height the scene is heading for, not where it is now, so the dust stops as soon as
    // a target above 2263 is set, even while the node is still rising.
    if (pos_end_y > kGroundHandOver || !dust_point_t || !node->scene() || !node->scene()->layout) return;
    if (!node->scene()->layout->HasTemplate("dust_pref")) return;
    eng::Node* d = node->scene()->layout->Instantiate("dust_pref", *dust_point_t);
    auto* body = d->Get<eng::Body>();
    if (!body) body = d->Add<eng::Body>();
    body->gravity_scale = -0.02f;  // drifts up out of the shaft
    body->velocity = {eng::Random::Range(-30.0f, 30.0f), 30.0f};
    // The lifetime of 1.4 s is given only when the template brings no Debris of its own; a
    // template that has one keeps its setting.
    if (!d->Get<Debris>()) d->Add<Debris>()->life = 1.4f;
}

// ---------------------------------------------------------------- reset and width

void FrontManager::SetTopPosition() {
    // Movement stops before the heights change. The node is put at 813 while its target is 763, so
    // with `di` still set the next Update would find it past the target and snap it down to 763 at
    // once.
    di = false;
    pos_end_y = kRestHeight;
    node->pos.y = kResetHeight;
    if (ground) {
        ground->node->pos.y = kGroundResetHeight;
        ground->Init();
    }
    if (gul) {
        gul->node->pos.y = kGulResetHeight;
        gul->Init();
    }
    Hide_Bisuk();
    GV::STONE_MEET = false;
    GV::BISUK_1_SHOW = GV::BISUK_2_SHOW = GV::BISUK_3_SHOW = false;
    GV::GROUND_MOVE = false;
    GV::GUL_MOVE = false;
    if (aUIManager) aUIManager->Meter_Init();
    if (auto* tg = world::FindBehaviour<TouchGather>(node->scene(), "touch_gather")) tg->SetBlockEnergy();
    // Both crack pictures are cleared, the hidden one too, so no old crack appears when Gul_Change
    // later switches the width.
    SetCrack(gum_sprite, "none_ui");
    SetCrack(gum_wide_sprite, "none_ui");
    if (aUIManager) aUIManager->InitGround();
    GV::current_ox_somo = 1;
    if (aUIManager) aUIManager->Set_ox_Somo_deep(0);
    // The tag is searched for in the whole scene, so pieces that do not hang under this node are
    // removed as well.
    if (eng::Scene* s = node->scene())
        for (eng::Node* a : s->FindAllWithTag("arti")) a->Destroy();
}

void FrontManager::Gul_Change() {
    // In drill mode only drill_index counts and the pickaxe is ignored. Otherwise number 20 and
    // all from 33 up are wide: 20 gives walls 420 across, 21 gives 280, 33 gives 420 again.
    const bool wide = GV::DRILL_MODE ? GV::drill_index >= 13 : (GV::kok_index == 20 || GV::kok_index >= 33);
    GV::GUL_SORT = wide ? 2 : 1;
    const std::string walls = wide ? "grrrr_total_wide_muni" : "grrrr_total_muni";
    const float width = wide ? 420.0f : 280.0f;
    world::SetSpriteDeep(gul_1_sprite, walls, width);
    world::SetSpriteDeep(gul_2_sprite, walls, width);
    // Both lines are looked up on each call because the width can change either way; one is shown,
    // the other hidden, and badak_line_sprite then follows the visible one.
    eng::Node* line_1 = gul_hide_kim ? gul_hide_kim->FindDescendant("line_1") : Child("line_1");
    eng::Node* line_2 = gul_hide_kim ? gul_hide_kim->FindDescendant("line_2") : Child("line_2");
    Show(line_1, !wide);
    Show(line_2, wide);
    Show(gum_sprite, !wide);
    Show(gum_wide_sprite, wide);
    badak_line_sprite = wide ? line_2 : line_1;
    // These two read GV::GUL_SORT, so they must run after it has been set above.
    Set_HitEffectPos();
    Set_BisukPos();
}

void FrontManager::Set_HitEffectPos() {
    if (!hit_ani) return;
    // The wide shaft moves the effect about 72 units to the right and leaves its height almost
    // unchanged. Any sort other than 1 is treated as wide.
    if (GV::GUL_SORT == 1) {
        hit_ani->pos.x = 25.4857f;
        hit_ani->pos.y = 804.7842f;
    } else {
        hit_ani->pos.x = 97.9023f;
        hit_ani->pos.y = 805.0f;
    }
}

void FrontManager::Set_BisukPos() {
    // The tombstone stands 36.66 units further right in the wide shaft.
    if (Bisuk) Bisuk->pos.x = GV::GUL_SORT == 1 ? 316.0f : 352.66f;
}

std::string FrontManager::GetKokName(int sort) {
    // The test comes before the subtraction, so 0 or a negative number never turns into a huge
    // size_t index.
    if (sort < 1 || sort > 47) return "";
    return kKokNames[size_t(sort - 1)];
}
