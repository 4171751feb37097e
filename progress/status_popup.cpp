/*
 * Runs the status popup: its texts, the sliding lower sheet and the bag view. StatusContents
 * builds the sheet under the HUD frame if it is absent and attaches the other behaviours to it.
 * Pop_Info then rebuilds its texts from GameVar on each showing or "Refresh" message. The drawer
 * and the bag rely on named timers, which they cancel when destroyed because the callbacks hold a
 * pointer to them.
 */
#include "progress/status_popup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_var.h"
#include "core/economy.h"
#include "core/hud_services.h"
#include "core/popup_stack.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

using GV = GameVar;

namespace {

constexpr int kPickaxes = 47, kEquipment = 13, kDrillPieces = 19;

void Play(const char* name) {
    HudServices::PlaySound(name);
}

void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

}  // namespace

// ---------------------------------------------------------------- status

void Pop_Info::Attached() {
    eng::Messages::RegisterAction(node, "Refresh", [this] { Refresh(); });
}

void Pop_Info::Created() { FindRefs(); }

void Pop_Info::FindRefs() {
    // info_txt stands for the whole sheet: until it is found each Refresh searches again, and
    // afterwards the other three are not looked up any more.
    if (found_) return;
    info_txt = node->FindDescendant("info_txt");
    if (!info_txt) return;  // the sheet is not built yet
    found_ = true;
    info_txt_1 = node->FindDescendant("info_txt_1");
    info_txt_2 = node->FindDescendant("info_txt_2");
    yumul_on_txt = node->FindDescendant("yumul_on_txt");
}

void Pop_Info::Shown() { Refresh(); }

void Pop_Info::Refresh() {
    FindRefs();
    SetText(info_txt, InfoText());
    cos_num = CosNum();
    // The old count goes in because DrillNum returns it unchanged when no piece is flagged yet.
    drill_num = DrillNum(drill_num);
    SetText(info_txt_1, CollectionText(cos_num, drill_num));
    // The first two blessings together unlock both the chance text and the artifact box switch.
    const bool shown = GV::BISUK_1_DESTROY && GV::BISUK_2_DESTROY;
    SetText(info_txt_2, shown ? ChanceText() : std::string("두번째 축복을 받으면 공개됩니다"));
    if (yumul_on_txt) {
        yumul_on_txt->SetActive(shown);
        yumul_on_txt->text = GV::ARTIFACT_SHOW_ON ? "유물상자: ON" : "유물상자: OFF";
    }
}

std::string Pop_Info::InfoText() {
    return Tr("총 버는돈: {0}\n총 산소량: {1}\n총 곡괭이파워: {2}\n총 체력: {3}\n총 회복력: {4}\n유물상자 발굴횟수: {5}개",
              {GV::GetGoldText(GV::TOTAL_EARN_KIM), GV::GetGoldText(GV::TOTAL_OX_KIM),
               GV::GetGoldText(GV::TOTAL_POWER_KIM), GV::GetGoldText(GV::TOTAL_HP_KIM),
               GV::GetGoldText(GV::TOTAL_RESTORE_KIM), std::to_string(GV::YUMUL_OPEN_NUM)});
}

int Pop_Info::CosNum() {
    int n = 0;
    // Costume slots count from 1, so entry 0 is never read.
    for (int i = 1; i <= kEquipment; ++i) n += GV::COSTUME[size_t(i)] ? 1 : 0;
    return n;
}

// Before the first drill is done the count is the last piece found; each
// later stage adds one to the four pieces.
int Pop_Info::DrillNum(int previous) {
    // Pieces are tested from the highest down, so the furthest one found decides the count even if
    // an earlier flag is unset.
    if (GV::drill_index == 0) {
        if (GV::DRILL_1_4) return 4;
        if (GV::DRILL_1_3) return 3;
        if (GV::DRILL_1_2) return 2;
        if (GV::DRILL_1_1) return 1;
        return previous;
    }
    if (GV::drill_index == 1) return 4;
    // Stage 2 gives 5 pieces and stage 16 gives 19, the full set.
    return GV::drill_index + 3;
}

std::string Pop_Info::CollectionText(int cos, int drill) {
    return Tr("곡괭이: {0}/{1}\n고대장비: {2}/{3}\n고대드릴: {4}/{5}",
              {std::to_string(GV::kok_index), std::to_string(kPickaxes), std::to_string(cos),
               std::to_string(kEquipment), std::to_string(drill), std::to_string(kDrillPieces)});
}

int Pop_Info::BoxChance() { return Economy().boxes.Chance(GV::YUMUL_RATE); }

int Pop_Info::StarChance() { return Economy().boxes.StarChance(GV::STAR_RATE_1, GV::STAR_RATE_2, GV::STAR_RATE_3); }

std::string Pop_Info::ChanceText() {
    if (!(GV::BISUK_1_DESTROY && GV::BISUK_2_DESTROY)) return {};
    std::string text = Tr("유물상자 출현 확률: {0}%", {std::to_string(BoxChance())});
    // The star and ancient item chances wait for the third blessing; before it only the box chance
    // is returned.
    if (!GV::BISUK_3_DESTROY) return text;
    char rate[64];
    std::snprintf(rate, sizeof rate, "%.1f", double(GV::ancient_rate));
    return text + Tr("\n유물상자에서 별 나올 확률: {0}%\n별 뽑기시 고대아이템 나올확률: {1}%",
                     {std::to_string(StarChance()), rate});
}

// ---------------------------------------------------------------- drawer

PopMoveLeft::~PopMoveLeft() { eng::Timers().CancelAll(this); }

void PopMoveLeft::Attached() {
    t = node;
    eng::Messages::RegisterAction(node, "Move_Btn", [this] { Move_Btn(); });
    eng::Messages::RegisterAction(node, "stop_time", [this] { stop_time(); });
}

void PopMoveLeft::Created() {
    // The arrow sits on the frame, not on the sheet, so it stays in reach.
    for (eng::Node* p = node->parent(); p && !arrow_sprite; p = p->parent()) arrow_sprite = p->FindDescendant("arrow");
    if (arrow_sprite) arrow_sprite->sprite = ItemSprite[0];
}

void PopMoveLeft::Move_Btn() {
    // A press during a slide is ignored. UP only flips when the slide ends, so a second press
    // would still aim at the same end.
    if (eng::Timers().IsPending(this, "stop_time")) return;
    Play("bolloc");
    // Only the height changes between the two ends; x is kept and z is fixed.
    target_pos = {t->pos.x, UP ? kDownY : kUpY, kZ};
    MOVE = true;
    eng::Timers().Invoke(this, "stop_time", kSlideSeconds, [this] { stop_time(); });
}

void PopMoveLeft::Update(float) {
    if (!MOVE) return;
    // A fixed step a frame, whatever the frame time.
    eng::Vec3& p = t->pos;
    const float dx = target_pos.x - p.x, dy = target_pos.y - p.y, dz = target_pos.z - p.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The last step lands exactly on the target, and a distance of zero never reaches the division
    // below. From -75 to -798 is 723 units: eight steps of 90 cover 720, and the ninth frame
    // closes the last 3.
    if (d <= kStepPerFrame) {
        p = target_pos;
        return;
    }
    const float k = kStepPerFrame / d;
    p = {p.x + dx * k, p.y + dy * k, p.z + dz * k};
}

void PopMoveLeft::stop_time() {
    // When called by name before the timer fires, this drops the waiting call, which would
    // otherwise flip UP a second time.
    eng::Timers().Cancel(this, "stop_time");
    // The slide ends where it was going even when the popup closed half way.
    if (MOVE) t->pos = target_pos;
    MOVE = false;
    // UP still holds the state before the slide here, so true means the sheet has just gone down
    // and gets the second sprite. The flip has to come after this line.
    if (arrow_sprite) arrow_sprite->sprite = UP ? ItemSprite[1] : ItemSprite[0];
    UP = !UP;
}

// ---------------------------------------------------------------- bag

Pop_Bag::~Pop_Bag() { eng::Timers().CancelAll(this); }

void Pop_Bag::Attached() {
    eng::Messages::RegisterAction(node, "Btn_Bag", [this] { Btn_Bag(); });
    eng::Messages::RegisterAction(node, "Btn_Bag_x", [this] { Btn_Bag_x(); });
    eng::Messages::RegisterAction(node, "Refresh", [this] { Refresh(); });
}

void Pop_Bag::Shown() {
    // The first redraw follows almost at once, then one every two seconds. A timer that is already
    // waiting is kept, so showing the bag twice does not double the redraws.
    eng::Timers().InvokeRepeatingUnlessPending(this, "Refresh", 0.01f, 2.0f, [this] { Refresh(); });
}

// Ends the redraws while the bag is out of sight; the next Shown starts them again.
void Pop_Bag::Hidden() { eng::Timers().Cancel(this, "Refresh"); }

void Pop_Bag::Btn_Bag() {
    // An open bag ignores the button, so the click sound plays only when something changes.
    // Btn_Bag_x mirrors this for closing.
    if (node->active_self()) return;
    Play("button");
    node->SetActive(true);
}

void Pop_Bag::Btn_Bag_x() {
    if (!node->active_self()) return;
    Play("button");
    node->SetActive(false);
}

void Pop_Bag::Refresh() {
    ++refreshes;
    for (int i = 0; i < kSlots; ++i) {
        eng::Node* slot = node->FindDescendant(SlotName(i));
        if (!slot) continue;
        // Clamping keeps gauge and text in step: a count of 1 gives a half-full gauge and "1/2",
        // and a count of 5 shows as "2/2".
        const int n = std::clamp(counts[size_t(i)], 0, kSlotMax);
        if (eng::Node* fill = slot->Find("gauge/fill")) fill->fill = float(n) / float(kSlotMax);
        SetText(slot->Find("count"), std::to_string(n) + "/" + std::to_string(kSlotMax));
    }
}

// ---------------------------------------------------------------- contents

void StatusContents::Created() {
    // Each step first checks whether its part is already there, so running this again adds neither
    // a second sheet nor a second behaviour.
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("Pop_Info");
    if (!pop) return;
    // The frame itself holds the sheet when it has no "content" node.
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // Has to come before the lookups below, since the drawer and bag nodes may arrive with this
    // template.
    if (!pop->FindDescendant("info_txt") && scene->layout && scene->layout->HasTemplate("status_pages"))
        scene->layout->Instantiate("status_pages", *parent);
    if (eng::Node* panel = pop->FindDescendant("PopMoveLeft"); panel && !panel->Get<PopMoveLeft>())
        panel->Add<PopMoveLeft>();
    // The bag opens over the status popup as a popup of its own.
    if (eng::Node* bag = pop->FindDescendant("Pop_Bag"); bag && !bag->Get<Pop_Bag>()) {
        bag->Add<StackedPopup>();
        bag->Add<Pop_Bag>();
    }
    // Added last, when the sheet's text nodes are already in place for it to find.
    if (!pop->Get<Pop_Info>()) pop->Add<Pop_Info>();
}
