/*
 * Runs the free draw's wheel and pays the prize it stops on. Shown clears the last turn and starts
 * a repeating timer; each WheelStep records the prize kind in b and lights the lamp. btn_stop
 * freezes the wheel, turns b into orizin_sort and brings up the matching result group after a
 * delay. Then orizin_get pays the prize, or Raise gives it up for a rewarded video; both go
 * through Offered and clear orizin_sort first, so one turn gives only one of them. Hidden ends the
 * turn and its timers.
 */
#include "draws/lucky_draw.h"

#include <array>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tagged.h"
#include "core/rewarded_video.h"
#include "world/front_manager.h"

using GV = GameVar;

namespace {


const eng::Color kMarkerLit{255, 255, 255, 255};
const eng::Color kMarkerDark{70, 64, 90, 255};

// Offered picks from this list by index, so the order matters: red balls, rubies, black balls.
const char* const kResultGroups[] = {"result_btn_two_red", "result_btn_two_gold", "result_btn_one"};

using eng::Tagged;

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void Play(const char* name) { HudServices::PlaySound(name); }

std::optional<std::string> Number(int v) { return std::to_string(v); }

}  // namespace

int LuckyWheelKind(int position) {
    // Ties the wheel's size to the table: a table with more or fewer entries stops the build
    // instead of being read past its end.
    static_assert(GachaPop::kPositions == std::tuple_size_v<decltype(EconomyTable::Lucky::wheel)>);
    return position >= 1 && position <= GachaPop::kPositions ? Economy().lucky.wheel[size_t(position - 1)] : 0;
}

void GachaPop::Attached() {
    using M = eng::Messages;
    M::RegisterAction(node, "btn_stop", [this] { btn_stop(); });
    M::RegisterAction(node, "orizin_get", [this] { orizin_get(); });
    M::RegisterAction(node, "be_more_get_red", [this] { be_more_get_red(); });
    M::RegisterAction(node, "be_more_get_gold", [this] { be_more_get_gold(); });
    M::Register(node, "r", [this](const std::string&) { return Number(r); });
    M::Register(node, "b", [this](const std::string&) { return Number(b); });
    M::Register(node, "lit", [this](const std::string&) { return Number(lit_); });
    M::Register(node, "orizin_sort", [this](const std::string&) { return Number(orizin_sort); });
    M::Register(node, "GET", [this](const std::string&) -> std::optional<std::string> {
        return std::string(GET ? "true" : "false");
    });
}

eng::Node* GachaPop::Part(const std::string& name) const {
    eng::Node* contents = node->FindDescendant("lucky_contents");
    // Null while the contents are not built or when the part is missing; Show, Light and Offered
    // check for it.
    return contents ? contents->FindDescendant(name) : nullptr;
}

// The running timer is itself the state, so cancelling "wheel" is all it takes to stop turning.
bool GachaPop::turning() const { return eng::Timers().IsPending(this, "wheel"); }

// The prizes as the table has them.
void GachaPop::PrizeTexts() {
    const EconomyTable::Lucky& l = Economy().lucky;
    const auto n = [](int k) { return std::to_string(k); };
    const std::pair<const char*, std::string> texts[] = {
        {"result_btn_two_red/caption", Tr("레드볼 {0}개 당첨!", {n(l.red_balls)})},
        {"result_btn_two_red/video/label", Tr("영상보고 {0}개", {n(l.video_red_balls)})},
        {"result_btn_two_gold/caption", Tr("루비 {0}개 당첨!", {n(l.rubies)})},
        {"result_btn_two_gold/video/label", Tr("영상보고 {0}개", {n(l.video_rubies)})},
        {"result_btn_one/caption", Tr("블랙볼 {0}개 당첨!", {n(l.black_balls)})},
    };
    // The texts are found by path, since the result groups use the same names for their captions
    // and labels.
    eng::Node* contents = node->FindDescendant("lucky_contents");
    for (const auto& [path, text] : texts)
        if (eng::Node* t = contents ? contents->Find(path) : nullptr) t->text = text;
}

void GachaPop::Shown() {
    PrizeTexts();
    Show(Part("btn_stop"), false);
    for (const char* g : kResultGroups) Show(Part(g), false);
    GET = false;
    orizin_sort = 0;  // nothing to take until this turn stops
    // By 0.8 s the wheel has made about sixteen steps, so b holds a prize before the button comes
    // up.
    eng::Timers().Invoke(this, "show_stop", kStopButtonDelay, [this] { Show(Part("btn_stop"), true); });
    // Shown again while still turning, the popup keeps the running timer and does not pick a new
    // start.
    if (turning()) return;
    r = eng::Random::Range(1, kPositions + 1);
    Light(0);
    eng::Timers().InvokeRepeating(this, "wheel", kStep, kStep, [this] { WheelStep(); });
}

// Closed however it was closed, the turn is over: the wheel stops and no
// result group comes up later, so nothing is left to take.
void GachaPop::Hidden() {
    eng::Timers().CancelAll(this);
    GET = false;
    orizin_sort = 0;
    Show(Part("btn_stop"), false);
    for (const char* g : kResultGroups) Show(Part(g), false);
}

void GachaPop::WheelStep() {
    Play("bear_touch");
    b = LuckyWheelKind(r);
    Light(r);
    // r now names the next position while b and lit_ still describe the one on show; position 10
    // wraps to 10 % 10 + 1 = 1.
    r = r % kPositions + 1;
}

// Lights the lamp of `position` and the marker of its prize; 0 darkens all.
void GachaPop::Light(int position) {
    lit_ = position;
    for (int k = 1; k <= kPositions; ++k)
        if (eng::Node* lamp = Part("lucky_lamp_" + std::to_string(k)))
            lamp->sprite = k == position ? "lucky/lamp_lit" : "lucky/lamp_off";
    // Position 0 gives kind 0, which matches no entry below, so the markers all go dark. The -1 of
    // m_kk is none of the LuckyKind values.
    const int kind = LuckyWheelKind(position);
    const std::pair<const char*, int> markers[] = {
        {"m_red", kLuckyRed}, {"m_black", kLuckyBlack}, {"m_rubi", kLuckyRuby}, {"m_kk", -1}};
    for (const auto& [name, k] : markers)
        if (eng::Node* m = Part(name)) {
            m->color = k == kind ? kMarkerLit : kMarkerDark;
            if (eng::Node* plate = Part(std::string(name) + "_plate"))
                plate->sprite = k == kind ? "lucky/marker_plate_lit" : "lucky/marker_plate";
        }
}

void GachaPop::btn_stop() {
    if (GET || !turning()) return;
    GET = true;
    eng::Timers().Cancel(this, "wheel");
    eng::Timers().Cancel(this, "show_stop");
    Show(Part("btn_stop"), false);
    // Kinds and sorts are numbered differently: black is kind 3 but sort 2, rubies are kind 4 but
    // sort 3.
    switch (b) {
        case kLuckyRed: orizin_sort = 1; ShowResult("result_btn_two_red"); break;
        case kLuckyBlack: orizin_sort = 2; ShowResult("result_btn_one"); break;
        case kLuckyRuby: orizin_sort = 3; ShowResult("result_btn_two_gold"); break;
        default: break;
    }
}

// The prize can be taken or raised only once its group is on show.
bool GachaPop::Offered() const {
    if (!GET || orizin_sort < 1 || orizin_sort > 3) return false;
    eng::Node* group = Part(kResultGroups[orizin_sort == 1 ? 0 : orizin_sort == 3 ? 1 : 2]);
    return group && group->active_in_hierarchy();
}

void GachaPop::ShowResult(const char* group) {
    // The group name doubles as the timer's name. The callers pass string literals, so the pointer
    // is still good when the timer fires.
    eng::Timers().InvokeUnlessPending(this, group, kResultDelay, [this, group] { Show(Part(group), true); });
}

// Pays once: the prize is cleared before the popup closes, so a second press
// in the same frame, or a send after closing, finds nothing to take.
void GachaPop::orizin_get() {
    if (!Offered()) return;
    const int sort = orizin_sort;
    orizin_sort = 0;
    // Either may be null; the prize is added all the same and only the display is skipped.
    HudServices* ui = Tagged<HudServices>(node, "ui_manager");
    FrontManager* front = Tagged<FrontManager>(node, "front_manager");
    if (sort == 3) {
        const int rubies = Economy().lucky.rubies;
        if (ui) ui->ShowMessage(1, Tr("루비 {0}개", {std::to_string(rubies)}));
        GV::GOLD += BigInt(rubies);
        if (ui) ui->SetGold();
    } else if (sort == 2) {
        const int n = Economy().lucky.black_balls;
        if (ui) ui->ShowMessage(1, Tr("에너지드링크 - 블랙볼 {0}개!", {std::to_string(n)}));
        GV::BLACK_BALL = SaturatingAdd(GV::BLACK_BALL, n);
        if (front) front->SetBall();
    } else {
        const int n = Economy().lucky.red_balls;
        if (ui) ui->ShowMessage(1, Tr("에너지드링크 - 레드볼 {0}개!", {std::to_string(n)}));
        GV::RED_BALL = SaturatingAdd(GV::RED_BALL, n);
        if (front) front->SetBall();
    }
    if (ui) HudServices::Send(node, "Btn_FreeGacha_x");
}

void GachaPop::be_more_get_red() { Raise(1, kRaiseRed); }
void GachaPop::be_more_get_gold() { Raise(3, kRaiseRuby); }

// The popup closes at once; the bigger prize comes only with a video watched
// to the end (the reward table of the videos pays it). A black ball cannot
// be raised, nor a prize not yet stopped on.
void GachaPop::Raise(int expected_sort, int reward) {
    // The sort must match the button pressed: with rubies on offer, be_more_get_red does nothing.
    if (!Offered() || orizin_sort != expected_sort) return;
    orizin_sort = 0;
    if (HudServices::Of(node)) HudServices::Send(node, "Btn_FreeGacha_x");
    RewardedVideo::RequestVideo(node, reward);
}

// ---------------------------------------------------------------- contents

void LuckyContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("FreeGachaPop");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // This check and the one on GachaPop keep a second run from adding either twice; without the
    // template the frame still gets its GachaPop.
    if (!pop->FindDescendant("lucky_contents") && scene->layout && scene->layout->HasTemplate("lucky_contents"))
        scene->layout->Instantiate("lucky_contents", *parent);
    if (!pop->Get<GachaPop>()) pop->Add<GachaPop>();
}
