#pragma once
// The missions popup: five ladders of goals (family, blessings, pickaxes,
// drill pieces, ancient equipment), each paying a small reward per goal
// reached. Rows are rebuilt from GameVar every time the popup shows and after
// every reward.
#include <array>
#include <string>
#include <vector>

#include "engine/node.h"

class HudServices;
class FrontManager;

class Pop_Mission : public eng::Behaviour {
public:
    static constexpr int kRows = 5;

    Pop_Mission();
    void Attached() override;  // reward_1 ... reward_5, refeshInfo_1
    void Shown() override;

    void refeshInfo_1();
    void reward_1() { Reward(1); }
    void reward_2() { Reward(2); }
    void reward_3() { Reward(3); }
    void reward_4() { Reward(4); }
    void reward_5() { Reward(5); }

    // The goal texts of each ladder, in order.
    std::vector<std::string> MISSION_1_GOAL, MISSION_2_GOAL;
    std::vector<int> MISSION_3_GOAL, MISSION_4_GOAL, MISSION_5_GOAL;

    // true while the row's current goal is met and its reward can be taken
    bool EAT_1 = false, EAT_2 = false, EAT_3 = false, EAT_4 = false, EAT_5 = false;

    eng::Color color_yes{0, 169, 255, 255};
    eng::Color color_no{130, 130, 130, 255};

    // Goals in a row, and the goal text of goal `level` (0-based) of row r.
    int Length(int row) const;
    std::string GoalText(int row, int level) const;
    bool GoalMet(int row, int level) const;
    // The row's level as the popup reads it: a level outside its ladder is a
    // damaged value and reads as the first goal.
    static int& Level(int row);

private:
    bool& Eat(int row);
    void Reward(int row);
    void RefreshRow(int row);
    HudServices* aUIManager() const;
    FrontManager* aFrontManager() const;
};

// Builds the rows (template "mission_rows" of missions.json) under the HUD's
// "UpjukPop" frame and gives the frame the Pop_Mission code.
class MissionContents : public eng::Behaviour {
public:
    void Created() override;
};
