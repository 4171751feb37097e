#include "draws/star_draw_popup.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"

using GV = GameVar;

namespace {

constexpr int kSixReveals = 6;

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

void Play(const char* name) { HudServices::PlaySound(name); }

// The popup a node of the draw belongs to (the node itself included).
GachaTotal* PopupOf(eng::Node* n) {
    for (; n; n = n->parent())
        if (GachaTotal* t = n->Get<GachaTotal>()) return t;
    return nullptr;
}

void Send(eng::Node* from, const std::string& target, const std::string& op, const std::string& arg = {}) {
    if (GachaTotal* pop = PopupOf(from))
        if (eng::Node* to = pop->Peer(target))
            if (eng::Messages::Send(to, op, arg).found_op) return;
    if (eng::Scene* s = from->scene()) eng::Messages::Send(*s, target, op, arg);
    else eng::Messages::Send(target, op, arg);
}

void RefreshCounters(eng::Node* from) {
    Send(from, "ui_manager", "SetCoin");
    Send(from, "ui_manager", "SetGold");
    Send(from, "front_manager", "SetBall");
}

// The reveal an item object belongs to.
GachaBG* RevealOf(eng::Node* n) {
    for (eng::Node* p = n ? n->parent() : nullptr; p; p = p->parent())
        if (GachaBG* bg = p->Get<GachaBG>()) return bg;
    return nullptr;
}

// Shows only the child named `keep` among `names`.
void ShowOnly(eng::Node* parent, std::initializer_list<const char*> names, const std::string& keep) {
    if (!parent) return;
    for (const char* n : names) Show(parent->Find(n), keep == n);
}

void HideChildren(eng::Node* group) {
    if (!group) return;
    for (auto& c : group->children()) c->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- the popup

void GachaTotal::Attached() {
    eng::Messages::RegisterAction(node, "Gacha_1_Time_Btn", [this] { Gacha_1_Time_Btn(); });
    eng::Messages::RegisterAction(node, "Gacha_6_Time_Btn", [this] { Gacha_6_Time_Btn(); });
    eng::Messages::RegisterAction(node, "Gacha_Total_x", [this] { Gacha_Total_x(); });
}

eng::Node* GachaTotal::Peer(const std::string& tag) {
    eng::Node** slot = tag == "ui_manager" ? &ui_ : tag == "front_manager" ? &front_ : nullptr;
    if (!slot) return nullptr;
    if (!*slot || (*slot)->destroyed())
        if (eng::Scene* s = node->scene()) *slot = s->FindWithTag(tag);
    return *slot;
}

eng::Node* GachaTotal::Find(const std::string& path) const {
    eng::Node* contents = node->FindDescendant("gacha_contents");
    return contents ? contents->Find(path) : nullptr;
}

void GachaTotal::Shown() {
    GV::gacha_sort = 0;
    if (!rate_txt) rate_txt = Find("front_obj/rate_txt");
    SetText(rate_txt, AncientRateText());
}

// Ready for the next opening: the buttons again, no reveal left over.
void GachaTotal::Hidden() {
    Show(Find("front_obj"), true);
    Show(Find("gacha_1"), false);
    Show(Find("gacha_6"), false);
    GV::gacha_sort = 0;
}

void GachaTotal::Gacha_1_Time_Btn() { Draw(Economy().stars.draw, 1, 1); }
void GachaTotal::Gacha_6_Time_Btn() { Draw(Economy().stars.six_draws, kSixReveals, 2); }

void GachaTotal::Draw(int stars, int count, int sort) {
    // A draw runs only on the open popup and one at a time: a second press in
    // the same frame, before the buttons are gone, draws nothing.
    if (!node->active_in_hierarchy() || GV::gacha_sort != 0) return;
    if (GV::STAR < stars) {
        Send(node, "ui_manager", "ShowMessage", "2,별이 부족합니다");
        return;
    }
    eng::Node* one = Find("gacha_1");
    eng::Node* six = Find("gacha_6");
    if (!one || !six) return;
    Send(node, "ui_manager", "hideStarGage", "0");
    GV::STAR -= stars;
    std::vector<GachaBG*> reveals;
    if (count == 1) reveals.push_back(one->Get<GachaBG>());
    for (int k = 1; count > 1 && k <= count; ++k)
        if (eng::Node* r = six->Find("gacha_" + std::to_string(k))) reveals.push_back(r->Get<GachaBG>());
    for (size_t k = 0; k < reveals.size(); ++k) {
        // Rolled in order, so each star sees what the one before it gave.
        const StarPrize p = DrawStarPrize();
        if (reveals[k]) reveals[k]->SetPrize(p, k + 1 == reveals.size());
    }
    // The top bar's counter as well as the gauge: both show the stars held.
    Send(node, "ui_manager", "SetStarTxt");
    Send(node, "ui_manager", "SetStar");
    GV::gacha_sort = sort;
    GV::Save();  // the stars and what they drew, before the reveal plays
    Show(Find("front_obj"), false);
    Show(one, sort == 1);
    Show(six, sort == 2);
}

void GachaTotal::Gacha_Total_x() {
    Play("button");
    if (GV::DRILL_AVAIL && !GV::DRILL_FIRST_AVAIL_SHOW) {
        GV::DRILL_FIRST_AVAIL_SHOW = true;
        Send(node, "ui_manager", "Birth_DrillGage");
    }
    Send(node, "ui_manager", "hideStarGage", "1");
    RefreshCounters(node);  // closed before the last star opened
    Send(node, "ui_manager", "kok_icon_touch_x");
    node->SetActive(false);
}

// ---------------------------------------------------------------- one reveal

void GachaBG::Attached() {
    eng::Messages::RegisterAction(node, "ShowItem", [this] { ShowItem(); });
}

void GachaBG::Shown() {
    Show(Child("star_one"), true);
    Show(Child("star_one_b"), false);
    Show(Child("break_1"), false);
    Show(Child("break_2"), false);
    eng::StopRoutine(routine_);
    routine_ = eng::StartRoutine(this, Reveal());
}

eng::Routine GachaBG::Reveal() {
    co_await eng::WaitSeconds{kCrack};
    Play("break");
    Show(Child("star_one"), false);
    Show(Child("star_one_b"), true);
    co_await eng::WaitSeconds{kBreak};
    Play("star_break");
    Show(Child("star_one"), false);
    Show(Child("star_one_b"), false);
    Show(Child("break_1"), true);
    Show(Child("break_2"), true);
    ShowItem();
    co_await eng::WaitSeconds{kTouch};
    Play("touch_star");
}

void GachaBG::ShowItem() {
    if (!prize_) return;  // nothing was drawn for this star
    radom_value = prize_->roll;
    const bool ancient = prize_->ancient();
    Show(Child(ancient ? "item_normal" : "item_ancient"), false);
    Show(Child(ancient ? "item_ancient" : "item_normal"), true);
    if (GV::gacha_sort == 1)
        eng::Timers().Invoke(this, "get_btn", GachaTotal::kGetButtonDelay, [this] { Show(Child("get_btn"), true); });
    // Every prize of the draw is already counted; the counters take them all
    // when the draw's last star opens, not the whole sum at its first.
    if (last_) RefreshCounters(node);
}

void GachaBG::Hidden() {
    eng::StopRoutine(routine_);
    routine_ = eng::kNoRoutine;
    eng::Timers().Cancel(this, "get_btn");
    for (const char* n : {"item_normal", "item_ancient", "get_btn", "star_one", "star_one_b", "break_1", "break_2"})
        Show(Child(n), false);
    prize_.reset();
    last_ = false;
    node->SetActive(false);
}

// ---------------------------------------------------------------- the prizes

void Gacah_Normal::Shown() {
    GachaBG* bg = RevealOf(node);
    if (!bg || !bg->prize()) return;
    const StarPrize& p = *bg->prize();
    using K = StarPrize::Kind;
    const char* icon = p.kind == K::Coin ? "coin" : p.kind == K::Ruby ? "rubi" : "redball";
    ShowOnly(node, {"rubi", "coin", "redball", "blackball"}, icon);
    SetText(node->Find("item_name_txt"), p.name);
    const char* said = p.kind == K::Coin ? "1,코인 획득" : p.kind == K::Ruby ? "1,루비 획득" : "1,레드볼 획득";
    Send(node, "ui_manager", "ShowMessage", said);
}

void Gacha_Ancient::Shown() {
    GachaBG* bg = RevealOf(node);
    if (!bg || !bg->prize()) return;
    const StarPrize& p = *bg->prize();
    using K = StarPrize::Kind;
    const char* group = p.kind == K::Equipment ? "costume" : p.kind == K::Drill ? "drill" : "bomul";
    sort = p.kind == K::Equipment ? 1 : p.kind == K::Drill ? 2 : 3;
    ShowOnly(node, {"costume", "drill", "bomul"}, group);
    eng::Node* g = node->Find(group);
    HideChildren(g);
    if (g) Show(g->Find(std::to_string(p.index)), true);
    SetText(node->Find("item_name_title_txt"), p.title);
    SetText(node->Find("item_name_txt"), p.name);
    // Treasures do not light the new-item badge.
    if (p.kind != K::Treasure) Send(node, "ui_manager", "Upjuk_Alarm", "1");
}

// ---------------------------------------------------------------- six reveals

void Gacha_6_BG::Shown() {
    eng::StopRoutine(routine_);
    routine_ = eng::StartRoutine(this, Sequence());
}

eng::Routine Gacha_6_BG::Sequence() {
    for (int k = 1; k < kSixReveals; ++k) {
        Show(node->Find("gacha_" + std::to_string(k)), true);
        co_await eng::WaitSeconds{kApart};
    }
    Show(node->Find("gacha_" + std::to_string(kSixReveals)), true);
    co_await eng::WaitSeconds{kGetButtonDelay};
    Show(node->Find("get_btn"), true);
}

void Gacha_6_BG::Hidden() {
    eng::StopRoutine(routine_);
    routine_ = eng::kNoRoutine;
    Show(node->Find("get_btn"), false);
}

// ---------------------------------------------------------------- broken halves

void BreakStar::Shown() { t_ = 0; }

void BreakStar::Update(float) {
    if (t_ >= kSeconds) return;
    const float step = eng::SmoothDeltaTime();
    t_ += step;
    node->pos.y += (node->name == "break_1" ? 1.0f : -1.0f) * kSpeed * step;
}

void BreakStar::Hidden() {
    t_ = kSeconds;
    node->pos.x = 0;
    node->pos.y = node->name == "break_1" ? 45.0f : -78.0f;
}

// ---------------------------------------------------------------- contents

void StarsContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("GachaPop");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    if (!pop->FindDescendant("gacha_contents") && scene->layout && scene->layout->HasTemplate("gacha_contents"))
        scene->layout->Instantiate("gacha_contents", *parent);
    GachaTotal* total = pop->Get<GachaTotal>();
    if (!total) total = pop->Add<GachaTotal>();
    // Found while the scene starts, not in the frame of the first draw.
    total->Peer("ui_manager");
    total->Peer("front_manager");
    // The frame's close button is the draw's own exit: it restores the star
    // gauge, introduces the drill when due, saves and hides the popup.
    if (eng::Node* close = pop->Find("close_btn")) close->on_press = "GachaPop.Gacha_Total_x";
}
