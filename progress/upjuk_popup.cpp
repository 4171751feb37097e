/*
 * Tracks five ladders of goals against the player's progress, draws one row for each and pays
 * rewards. RefreshRow tests a row's current goal and stores the answer in its EAT flag; Reward
 * relies on that flag instead of testing again, so a refresh has to run before a reward can be
 * taken. The level reached lives in GameVar and is saved with each payment, while the flags live
 * only in the popup. MissionContents sets up the frame on which Pop_Mission then looks its nodes
 * up by name.
 */
#include "progress/upjuk_popup.h"

#include <algorithm>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "progress/store_text.h"
#include "core/hud_services.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

constexpr float kGoalFont = 19, kSmallestGoalFont = 16;

std::string Two(int row) { return std::string(row < 10 ? "0" : "") + std::to_string(row); }

eng::Node* Find(eng::Node* root, const std::string& name) { return root ? root->FindDescendant(name) : nullptr; }

void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

// A goal text grows with the depths in it: the font shrinks to keep it on
// its plate, down to a floor, and past that it wraps inside the plate.
void SetFittedText(eng::Node* n, const std::string& s, float largest) {
    if (!n) return;
    n->text = s;
    const float width = n->size.x > 0 ? n->size.x : 276;
    const float ems = store_text::Ems(s);
    // Dividing width by ems gives the size at which the text just spans the plate. With width 276
    // and a largest size of 19, 12 ems gives 23 and is cut to 19, 16 ems gives 17.25, and 20 ems
    // gives 13.8, which is raised to 16 and left to wrap. A text measuring zero skips the
    // division.
    n->font_size = ems > 0 ? std::clamp(width / ems, kSmallestGoalFont, largest) : largest;
    n->wrap = width;
}

// Drill pieces owned: the four parts of the first stage, then one per stage
// beyond the first.
int DrillPieces() {
    int n = int(GV::DRILL_1_1) + int(GV::DRILL_1_2) + int(GV::DRILL_1_3) + int(GV::DRILL_1_4);
    // An index of 0 or 1 adds nothing. All four parts with drill_index 3 make 4 + 2 = 6 pieces.
    if (GV::drill_index >= 2) n += GV::drill_index - 1;
    return n;
}

int Equipment() {
    int n = 0;
    // Slot 0 is not counted. The 13 slots match the last goal of MISSION_5_GOAL, which therefore
    // needs all of them set.
    for (size_t i = 1; i <= 13; ++i) n += GV::COSTUME[i] ? 1 : 0;
    return n;
}

const BigInt& TombstoneDepth(int index) {
    return Economy().tombstone_depths[size_t(index < 0 ? 0 : index > 2 ? 2 : index)];
}

const EconomyTable::MissionReward& RewardOf(int row) {
    const auto& rewards = Economy().mission_rewards;
    // Rows count from 1 and the table from 0. A row past the end of the table gets the last entry.
    return rewards[size_t(std::clamp(row, 1, int(rewards.size())) - 1)];
}

std::string RewardLabel(int row) {
    const auto& r = RewardOf(row);
    return Tr(r.red_balls ? "보상: 레드볼 {0}개" : "보상: 루비 {0}개", {std::to_string(r.amount)});
}

}  // namespace

Pop_Mission::Pop_Mission()
    : MISSION_1_GOAL{"부인", "아들", "딸"}, MISSION_2_GOAL{"첫번째", "두번째", "세번째"} {
    // Goals run 2, 4, up to 46, so level 0 asks for a kok_index of 2 and level 22 for 46.
    for (int i = 1; i <= 23; ++i) MISSION_3_GOAL.push_back(2 * i);
    for (int i = 1; i <= 19; ++i) MISSION_4_GOAL.push_back(i);
    for (int i = 1; i <= 13; ++i) MISSION_5_GOAL.push_back(i);
}

void Pop_Mission::Attached() {
    eng::Messages::RegisterAction(node, "refeshInfo_1", [this] { refeshInfo_1(); });
    // The row is captured by value, so each action keeps its own number after the loop ends.
    for (int r = 1; r <= kRows; ++r)
        eng::Messages::RegisterAction(node, "reward_" + std::to_string(r), [this, r] { Reward(r); });
}

void Pop_Mission::Shown() { refeshInfo_1(); }

int& Pop_Mission::Level(int row) {
    // The reference leads straight to the GameVar field, so assigning through it changes the
    // stored progress. The row must be 1 to kRows, as nothing checks it here.
    int* levels[kRows] = {&GV::mission_1_crt_level, &GV::mission_2_crt_level, &GV::mission_3_crt_level,
                          &GV::mission_4_crt_level, &GV::mission_5_crt_level};
    return *levels[row - 1];
}

bool& Pop_Mission::Eat(int row) {
    bool* flags[kRows] = {&EAT_1, &EAT_2, &EAT_3, &EAT_4, &EAT_5};
    return *flags[row - 1];
}

int Pop_Mission::Length(int row) const {
    switch (row) {
        case 1: return int(MISSION_1_GOAL.size());
        case 2: return int(MISSION_2_GOAL.size());
        case 3: return int(MISSION_3_GOAL.size());
        case 4: return int(MISSION_4_GOAL.size());
        default: return int(MISSION_5_GOAL.size());
    }
}

std::string Pop_Mission::GoalText(int row, int level) const {
    // The level must be below Length(row); a finished ladder has to pass its last index instead.
    const size_t l = size_t(level);
    switch (row) {
        case 1: return GV::Translate(MISSION_1_GOAL[l] + " 부르기(가족)");
        case 2: return Tr(MISSION_2_GOAL[l] + " 축복받기 ({0})", {GV::Get_km(TombstoneDepth(level))});
        case 3: return Tr("곡괭이모으기 {0}번 곡괭이", {GV::GetGoldText(BigInt(MISSION_3_GOAL[l]))});
        case 4: return Tr("고대드릴조각 {0}개 모으기", {std::to_string(MISSION_4_GOAL[l])});
        default: return Tr("고대장비 {0}개 모으기", {std::to_string(MISSION_5_GOAL[l])});
    }
}

bool Pop_Mission::GoalMet(int row, int level) const {
    const size_t l = size_t(level);
    switch (row) {
        case 1: {
            // The goal is recognised by its text, so these literals must stay identical to the
            // constructor's strings; a goal reworded in one place only could never be met.
            const std::string& g = MISSION_1_GOAL[l];
            return (g == "부인" && GV::WIFE_OUT) || (g == "아들" && GV::SUN_OUT) || (g == "딸" && GV::DDAL_OUT);
        }
        case 2: {
            const std::string& g = MISSION_2_GOAL[l];
            return (g == "첫번째" && GV::BISUK_1_DESTROY) || (g == "두번째" && GV::BISUK_2_DESTROY) ||
                   (g == "세번째" && GV::BISUK_3_DESTROY);
        }
        case 3: return GV::kok_index >= MISSION_3_GOAL[l];
        case 4: return DrillPieces() >= MISSION_4_GOAL[l];
        default: return Equipment() >= MISSION_5_GOAL[l];
    }
}

void Pop_Mission::refeshInfo_1() {
    for (int r = 1; r <= kRows; ++r) RefreshRow(r);
}

void Pop_Mission::RefreshRow(int row) {
    const int n = Length(row);
    int& level = Level(row);
    // A level equal to n is valid and means the ladder is finished. With three goals, 3 is kept
    // while 4 and -1 become 0.
    if (level < 0 || level > n) level = 0;  // damaged: back to the first goal

    const std::string num = std::to_string(row);
    eng::Node* gauge = Find(node, "GageImg_" + num);
    eng::Node* goal = Find(node, "mission_" + Two(row) + "_txt");
    eng::Node* count = Find(node, "gage_txt_" + Two(row));
    eng::Node* btn = Find(node, "btn_" + num);
    eng::Node* front = Find(btn, "btn_front");
    eng::Node* dot = Find(btn, "dot");
    SetText(Find(Find(node, "row_" + num), "reward_txt"), RewardLabel(row));

    // Index n lies past the goal list, so a finished row shows its last goal. Clearing the flag
    // keeps Reward from raising the level beyond n.
    if (level >= n) {
        SetFittedText(goal, GoalText(row, n - 1), kGoalFont);
        if (gauge) gauge->fill = 1.0f;
        SetText(count, std::to_string(n) + "/" + std::to_string(n));
        if (btn) btn->SetActive(false);
        Eat(row) = false;
        return;
    }
    const bool met = GoalMet(row, level);
    Eat(row) = met;
    SetFittedText(goal, GoalText(row, level), kGoalFont);
    // The gauge shows rewards taken, not progress towards the goal: with one of three taken it
    // stands at a third, even when the second goal is already met.
    if (gauge) gauge->fill = float(level) / float(n);
    SetText(count, std::to_string(level) + "/" + std::to_string(n));
    if (btn) btn->SetActive(true);
    if (front) front->color = met ? color_yes : color_no;
    if (dot) dot->SetActive(met);
}

// One goal paid per press; a row that is several goals behind stays lit.
void Pop_Mission::Reward(int row) {
    if (!Eat(row)) return;
    const auto& r = RewardOf(row);
    if (r.red_balls) {
        GV::RED_BALL = SaturatingAdd(GV::RED_BALL, r.amount);
        if (FrontManager* f = aFrontManager()) f->SetBall();
    } else {
        GV::GOLD += BigInt(r.amount);
        if (HudServices* ui = aUIManager()) ui->SetGold();
    }
    const std::string n = std::to_string(r.amount);
    if (HudServices* ui = aUIManager())
        ui->ShowMessage(1, r.red_balls ? Tr("에너지드링크 - 레드볼 {0}개!", {n}) : Tr("루비 {0}개!", {n}));
    // The level rises before Save so that payment and progress are stored together, and the
    // refresh then tests the next goal. With kok_index 6 at level 0, three presses pay for goals
    // 2, 4 and 6; level 3 asks for 8, and the button turns grey.
    Level(row) = SaturatingAdd(Level(row), 1);
    GV::Save();
    refeshInfo_1();
}

HudServices* Pop_Mission::aUIManager() const { return HudServices::Of(node); }

FrontManager* Pop_Mission::aFrontManager() const {
    eng::Scene* s = node->scene();
    eng::Node* n = s ? s->FindWithTag("front_manager") : nullptr;
    return n ? n->Get<FrontManager>() : nullptr;
}

void MissionContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("UpjukPop");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    // Both this check and the one for Pop_Mission let Created run again without doubling the rows
    // or the behaviour.
    if (!pop->FindDescendant("mission_rows") && scene->layout && scene->layout->HasTemplate("mission_rows"))
        scene->layout->Instantiate("mission_rows", *parent);
    if (!pop->Get<Pop_Mission>()) pop->Add<Pop_Mission>();
}
