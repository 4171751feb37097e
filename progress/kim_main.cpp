/*
 * Dresses the digging figure and answers its animation events by switching named child parts on
 * and off. Attached registers the operations so that messages can call them by name, and GameVar
 * supplies the saved equipment and family state. No field records who is digging: the visible face
 * part is that record, and the tired swap and the relay both read it. A swing goes to the egg, the
 * tombstone or TouchGather depending on GameVar, while a lightning strike also shows a picture
 * that a timer hides again.
 */
#include "progress/kim_main.h"

#include <array>
#include <optional>
#include <sstream>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/saturating.h"
#include "dig/kim_miner.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

constexpr float kThunSeconds = 0.3f;
// Pickaxe parts are named by their plain number, "1" to "47".
constexpr int kPickaxes = 47;

// The four diggers in relay order, with their tired faces.
struct Face {
    const char* plain;
    const char* tired;
};
// SwapFace moves within one row, so the same person comes back after a rest.
constexpr std::array<Face, 4> kFaces{{
    {kim_main::kKimFace, "얼굴라인_김만석_피곤"},
    {kim_main::kWifeFace, "얼굴라인_부인_피곤"},
    {kim_main::kSunFace, "아들모자라인_피곤"},
    {kim_main::kDdalFace, "얼굴라인_딸_피곤"},
}};

// Entry i - 1 is the helmet for armed index i; index 0 means the default part "헬멧".
const char* const kHelmets[] = {"투구_1", "투구_2", "투구_3", "투구_4", "투구_5"};
const char* const kMasks[] = {"마스크_1", "마스크_2", "마스크_3", "마스크_4", "마스크_5"};
// Left and right parts lie side by side, so pair k occupies entries 2(k - 1) and 2(k - 1) + 1.
const char* const kShoes[] = {"신발_1_1", "신발_1_2", "신발_2_1", "신발_2_2", "신발_3_1", "신발_3_2"};

// Faces the standing figures show for a line-up: digger and family size.
struct StandingFaces {
    int kok_man_num;
    const char* digger;
    // The same nullptr rule holds for sun and ddal below.
    const char* wife;  // nullptr: that figure keeps its face
    const char* sun;
    const char* ddal;
};
constexpr const char* K = kim_main::kKimFace;
constexpr const char* W = kim_main::kWifeFace;
constexpr const char* S = kim_main::kSunFace;
constexpr const char* D = kim_main::kDdalFace;
// The digger is absent from the standing figures, so the others rotate through the free places.
// With three people and the wife digging, the WIFE figure shows the son and the SUN figure shows
// Kim. A family size without a row changes nothing.
constexpr std::array<StandingFaces, 9> kStanding{{
    {2, K, W, nullptr, nullptr},
    {2, W, K, nullptr, nullptr},
    {3, K, W, S, nullptr},
    {3, W, S, K, nullptr},
    {3, S, K, W, nullptr},
    {4, K, W, S, D},
    {4, W, S, D, K},
    {4, S, D, K, W},
    {4, D, K, W, S},
}};

void PlaySound(const std::string& name) {
    HudServices::PlaySound(name);
}

// "name,tt" (also "name tt") into its two halves; tt defaults to 1.
std::pair<std::string, int> SplitNameFlag(const std::string& arg) {
    // The first comma or space ends the name, so a part name sent this way can contain neither.
    // "a, 0" cuts at the comma, drops the space before the flag and gives {"a", 0}; a bare "a"
    // gives {"a", 1}.
    const auto cut = arg.find_first_of(", ");
    if (cut == std::string::npos) return {arg, 1};
    std::string flag = arg.substr(cut + 1);
    while (!flag.empty() && flag.front() == ' ') flag.erase(flag.begin());
    return {arg.substr(0, cut), (flag == "0" || flag == "false") ? 0 : 1};
}

bool ParseFlag(const std::string& a) { return a == "1" || a == "true" || a == "True"; }

}  // namespace

// ---------------------------------------------------------------- set-up

void kim_main::Attached() {
    // Set before anything is registered, because the operations reach their parts through t.
    t = node;
    RegisterOperations();
}

// The strings are the contract with whoever sends the messages: renaming a method is harmless, but
// changing its string breaks the call.
void kim_main::RegisterOperations() {
    auto op = [this](const char* name, void (kim_main::*fn)()) {
        eng::Messages::RegisterAction(node, name, [this, fn] { (this->*fn)(); });
    };
    op("kok_setting", &kim_main::kok_setting);
    op("first_tugu_setting", &kim_main::first_tugu_setting);
    op("first_mask_setting", &kim_main::first_mask_setting);
    op("first_sinbal_setting", &kim_main::first_sinbal_setting);
    op("first_health_setting", &kim_main::first_health_setting);
    op("TiredFaceStart", &kim_main::TiredFaceStart);
    op("TiredFaceEnd", &kim_main::TiredFaceEnd);
    op("ChangeMan", &kim_main::ChangeMan);
    op("Sound_kok", &kim_main::Sound_kok);
    op("Skill_Atack", &kim_main::Skill_Atack);
    op("skill_end", &kim_main::skill_end);
    op("thun", &kim_main::thun);
    // These operations carry two values in one text, which SplitNameFlag takes apart.
    auto named = [this](const char* name, void (kim_main::*fn)(const std::string&, int)) {
        eng::Messages::Register(node, name, [this, fn](const std::string& a) -> std::optional<std::string> {
            auto [e_n, tt] = SplitNameFlag(a);
            (this->*fn)(e_n, tt);
            return std::nullopt;
        });
    };
    named("tugu_setting", &kim_main::tugu_setting);
    named("mask_setting", &kim_main::mask_setting);
    named("sinbal_setting", &kim_main::sinbal_setting);
    eng::Messages::Register(node, "health_setting", [this](const std::string& a) -> std::optional<std::string> {
        health_setting(a);
        return std::nullopt;
    });
    eng::Messages::Register(node, "ox_tong_equip", [this](const std::string& a) -> std::optional<std::string> {
        ox_tong_equip(ParseFlag(a));
        return std::nullopt;
    });
}

// A manager or picture that is not found leaves its pointer null, so later uses have to check it.
// Without a scene nothing is looked up at all.
void kim_main::FindManagers() {
    eng::Scene* s = node->scene();
    if (!s) return;
    if (eng::Node* n = s->FindWithTag("ui_manager")) aUIManager = n->Get<HudServices>();
    if (eng::Node* n = s->FindWithTag("front_manager")) aFrontManager = n->Get<FrontManager>();
    if (eng::Node* n = s->FindWithTag("touch_gather")) aTouchGather = n->Get<TouchGather>();
    thun_obj = s->Find("thun_obj");
    thun_big_obj = s->Find("thun_big_obj");
}

void kim_main::Created() {
    FindManagers();
    kok_setting();
}

// The pickaxe is not refreshed here: kok_setting runs from Created and by message.
void kim_main::Shown() {
    ox_tong_equip(GV::OX_TONG);
    first_tugu_setting();
    first_mask_setting();
    first_sinbal_setting();
    first_health_setting();
}

// ---------------------------------------------------------------- parts

eng::Node* kim_main::Part(const std::string& name) const { return t ? t->FindDescendant(name) : nullptr; }

// A missing part is skipped, so the lists of names may include parts that a figure does not have.
void kim_main::ShowPart(const std::string& name, bool on) {
    if (eng::Node* p = Part(name)) p->SetActive(on);
}

bool kim_main::IsPartShown(const std::string& name) const {
    eng::Node* p = Part(name);
    return p && p->active_self();
}

// ---------------------------------------------------------------- look

void kim_main::kok_setting() {
    // Going through every number also switches the previous pickaxe off. An index outside 1 to 47
    // leaves none visible.
    for (int n = 1; n <= kPickaxes; ++n) ShowPart(std::to_string(n), n == GV::cur_kok_index);
}

// Putting a helmet on clears the default and all five others first, since e_n may be one of them
// and has to be shown last. Taking it off brings the default back.
void kim_main::tugu_setting(const std::string& e_n, int tt) {
    if (tt == 1) {
        ShowPart("헬멧", false);
        for (const char* h : kHelmets) ShowPart(h, false);
        ShowPart(e_n, true);
    } else {
        ShowPart(e_n, false);
        ShowPart("헬멧", true);
    }
}

// Works like the helmets but has no default part, so removing a mask leaves the face bare.
void kim_main::mask_setting(const std::string& e_n, int tt) {
    if (tt == 1) {
        for (const char* m : kMasks) ShowPart(m, false);
        ShowPart(e_n, true);
    } else {
        ShowPart(e_n, false);
    }
}

void kim_main::sinbal_setting(const std::string& e_n, int tt) {
    if (tt == 1)
        for (const char* s : kShoes) ShowPart(s, false);
    // e_n names the pair without its side: "신발_2" switches "신발_2_1" and "신발_2_2" together.
    ShowPart(e_n + "_1", tt == 1);
    ShowPart(e_n + "_2", tt == 1);
}

// The first set replaces body and arms. The other two only change torso parts and leave the arms
// as they are, and an unknown name changes nothing.
void kim_main::health_setting(const std::string& e_n) {
    if (e_n == "근돼세트") {
        for (const char* p : {"몸통", "몸통셔츠", "몸통셔츠_1", "팔_1", "팔_2"}) ShowPart(p, false);
        for (const char* p : {"몸통근육", "팔근육", "팔근육_1"}) ShowPart(p, true);
    } else if (e_n == "근돼세트_그레이") {
        ShowPart("몸통근육", true);
        ShowPart("몸통셔츠", true);
        ShowPart("몸통셔츠_1", false);
    } else if (e_n == "근돼세트_레드") {
        ShowPart("몸통근육", true);
        ShowPart("몸통셔츠", true);
        ShowPart("몸통셔츠_1", true);
    }
}

void kim_main::ox_tong_equip(bool tt) { ShowPart("파워통", tt); }

void kim_main::first_tugu_setting() {
    ShowPart("헬멧", GV::cur_armed_index_tugu == 0);
    for (int i = 1; i <= 5; ++i) ShowPart(kHelmets[i - 1], GV::cur_armed_index_tugu == i);
}

void kim_main::first_mask_setting() {
    // Masks use armed indexes 6 to 10: index 8 matches i = 3 and shows "마스크_3".
    for (int i = 1; i <= 5; ++i) ShowPart(kMasks[i - 1], GV::cur_armed_index_mask == 5 + i);
}

void kim_main::first_sinbal_setting() {
    for (int k = 1; k <= 3; ++k) {
        // Shoes use armed indexes 11 to 13: index 12 matches k = 2 and shows entries 2 and 3 of
        // kShoes.
        const bool on = GV::cur_armed_index_sinbal == 10 + k;
        ShowPart(kShoes[2 * (k - 1)], on);
        ShowPart(kShoes[2 * (k - 1) + 1], on);
    }
}

void kim_main::first_health_setting() {
    if (GV::HEALTH) {
        for (const char* p : {"몸통", "몸통셔츠", "몸통셔츠_1", "팔_1", "팔_2"}) ShowPart(p, false);
        for (const char* p : {"몸통근육", "팔근육", "팔근육_1"}) ShowPart(p, true);
    }
    // Has to follow the HEALTH block, which hides both shirt parts; the two colour flags then put
    // theirs back on.
    if (GV::HEALTH_GRAY) ShowPart("몸통셔츠", true);
    if (GV::HEALTH_RED) ShowPart("몸통셔츠_1", true);
}

// ---------------------------------------------------------------- faces and relay

std::string kim_main::CurrentFace() const {
    // Only plain faces are tested, so the result is empty while a tired face is on.
    for (const Face& f : kFaces)
        if (IsPartShown(f.plain)) return f.plain;
    return {};
}

// Changes the first matching face and stops. A repeated call finds no face in the starting state
// and does nothing, so starting or ending a rest twice is harmless to the face.
void kim_main::SwapFace(bool to_tired) {
    for (const Face& f : kFaces) {
        const char* from = to_tired ? f.plain : f.tired;
        const char* to = to_tired ? f.tired : f.plain;
        if (!IsPartShown(from)) continue;
        ShowPart(from, false);
        ShowPart(to, true);
        return;
    }
}

// The animator's "tired" flag slumps the figure while the face is tired, and
// Zs float over whoever digs: a rest a player cannot miss or mistake.
void kim_main::TiredFaceStart() {
    SwapFace(true);
    ShowRestSign(true);
}

void kim_main::TiredFaceEnd() {
    SwapFace(false);
    ShowRestSign(false);
}

void kim_main::ShowRestSign(bool on) {
    if (!t) return;
    t->anim_params["tired"] = on ? 1.0f : 0.0f;
    if (eng::Node* sign = t->Find("rest_sign")) sign->SetActive(on);
}

void kim_main::SetDigger(const std::string& face) {
    // Exactly the matching plain face stays on. Tired faces are not touched, which is why
    // ChangeMan leaves early while one is shown.
    for (const Face& f : kFaces) ShowPart(f.plain, face == f.plain);
}

void kim_main::SetStandingFaces(const std::string& digger) {
    if (!aFrontManager) return;
    for (const StandingFaces& row : kStanding) {
        // Both the family size and the new digger must match; the first such row is applied and
        // the search ends.
        if (row.kok_man_num != GV::KOK_MAN_NUM || digger != row.digger) continue;
        if (row.wife) aFrontManager->SetFrontFace("WIFE", row.wife);
        if (row.sun) aFrontManager->SetFrontFace("SUN", row.sun);
        if (row.ddal) aFrontManager->SetFrontFace("DDAL", row.ddal);
        return;
    }
}

// Hands the pickaxe to the next person in relay order who has joined. With wife and son but no
// daughter the turn goes Kim, wife, son, Kim.
void kim_main::ChangeMan() {
    const std::string now = CurrentFace();
    // Kim is the fallback: when the son or daughter has not joined, the turn returns to him
    // without a notice.
    std::string next = kKimFace;
    std::string notice;
    if (now == kKimFace) {
        // Without the wife there is nobody to relay with, so Kim keeps digging and no figure
        // changes.
        if (!GV::WIFE_OUT) return;
        next = kWifeFace;
        notice = "부인으로 교대!";
    } else if (now == kWifeFace) {
        if (GV::SUN_OUT) {
            next = kSunFace;
            notice = "아들로 교대!";
        }
    } else if (now == kSunFace) {
        if (GV::DDAL_OUT) {
            next = kDdalFace;
            notice = "딸로 교대!";
        }
    } else if (now == kDdalFace) {
        notice = "만석이로 교대!";
    } else {
        return;  // a tired face is on: nobody to hand over from
    }
    if (!notice.empty() && aUIManager) aUIManager->ShowWarn(notice);
    SetDigger(next);
    // Comes after the digger is chosen, because the standing figures depend on who left their
    // place.
    SetStandingFaces(next);
}

// ---------------------------------------------------------------- swing and strike events

void kim_main::Sound_kok() {
    // The checks run in order of priority: a stopped game or open popup swallows the swing, then
    // the rest, then the egg, then the tombstone, and only what remains is an ordinary dig.
    if (GV::KIM_STOP || GV::POP_UP) return;
    if (aTouchGather && aTouchGather->TIRED) return;  // a swing cut short by the rest lands nothing
    if (GV::WHICH == 2) {
        PlaySound("egg");
        if (aUIManager) HudServices::Send(node, "AttackEgg");
        return;
    }
    if (GV::STONE_MEET) {
        PlaySound("stone");
        // Counted before the comparison, so the blow that reaches tombstone_hits is the one that
        // destroys the stone. With a limit of 10, blows 1 to 9 call Check_Gum_bisuk and blow 10
        // calls Destroy_Bisuk.
        GV::stone_energy = SaturatingAdd(GV::stone_energy, 1);
        if (!aFrontManager) return;
        if (GV::stone_energy < Economy().tombstone_hits)
            aFrontManager->Check_Gum_bisuk();
        else
            aFrontManager->Destroy_Bisuk();
        return;
    }
    PlaySound("kok");
    if (aTouchGather) aTouchGather->kim_work_touch();
}

void kim_main::Skill_Atack() {
    PlaySound("thun");
    // The strike's work counts each time, even when a picture is still up and the method returns
    // below.
    if (aTouchGather) aTouchGather->kim_work_touch();
    const bool on = (thun_obj && thun_obj->active_self()) || (thun_big_obj && thun_big_obj->active_self());
    if (on) return;
    // GUL_SORT picks which of the two pictures fits; either one being visible blocks a new one.
    eng::Node* pic = GV::GUL_SORT == 1 ? thun_obj : thun_big_obj;
    if (pic) pic->SetActive(true);
    // The name "thun" keys the timer, so a second one is not started while the first is waiting.
    eng::Timers().InvokeUnlessPending(this, "thun", kThunSeconds, [this] { thun(); });
}

void kim_main::thun() {
    // Both are hidden because GUL_SORT may have changed since the picture was chosen.
    if (thun_obj) thun_obj->SetActive(false);
    if (thun_big_obj) thun_big_obj->SetActive(false);
}

void kim_main::skill_end() {
    // The parent's kim_miner ends the skill when there is one. Otherwise the figure resets its own
    // speed and skill flag, and in both cases TouchGather is told to go on.
    kim_miner* m = t && t->parent() ? t->parent()->Get<kim_miner>() : nullptr;
    if (m) {
        m->skill_end();
    } else if (t) {
        t->anim_speed = 1.0f;
        t->anim_params["skill"] = 0.0f;
    }
    if (aTouchGather) aTouchGather->kim_go();
}
