#pragma once
// The status popup's contents (on the HUD's "Pop_Info" frame): the miner's
// five totals and boxes dug up, how much of each collection he holds, and the
// chances the blessings and store switches have unlocked. A drawer slides the
// lower sheet out of the way and back; a bag view opens from it.
// Every text is rebuilt from GameVar each time the popup is shown.
#include <array>
#include <string>

#include "engine/node.h"

class Pop_Info : public eng::Behaviour {
public:
    void Attached() override;  // "Refresh" by name
    void Created() override;
    void Shown() override;

    void Refresh();

    // The counts and chances the texts are built from.
    static int CosNum();                 // pieces of equipment owned, of 13
    static int DrillNum(int previous);   // drill pieces owned, of 19
    static int BoxChance();              // per cent
    static int StarChance();             // per cent, 0 for a combination the store never sells
    static std::string InfoText();       // the five totals and the boxes dug up
    static std::string CollectionText(int cos_num, int drill_num);
    static std::string ChanceText();     // empty text while the chances are not shown

    eng::Node *info_txt = nullptr, *info_txt_1 = nullptr, *info_txt_2 = nullptr, *yumul_on_txt = nullptr;
    int cos_num = 0;
    int drill_num = 0;

private:
    void FindRefs();
    bool found_ = false;
};

// The lower sheet of the status popup. Its button slides it down out of the
// frame, the next press brings it back; the arrow beside it says which way.
class PopMoveLeft : public eng::Behaviour {
public:
    ~PopMoveLeft() override;
    void Attached() override;  // "Move_Btn", "stop_time" by name
    void Created() override;
    void Update(float dt) override;

    void Move_Btn();
    void stop_time();

    static constexpr float kDownY = -798, kUpY = -75, kZ = 72;
    static constexpr float kStepPerFrame = 90;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kArrowDown = "status/a_btn";  // the sheet is up
    static constexpr const char* kArrowUp = "status/a_1_btn";  // the sheet is down

    eng::Node* t = nullptr;
    eng::Node* arrow_sprite = nullptr;  // found by name "arrow"
    std::array<std::string, 2> ItemSprite{kArrowDown, kArrowUp};
    eng::Vec3 target_pos;
    bool UP = true;
    bool MOVE = false;
};

// The bag: seven slots, each a gauge and a count out of two. Nothing fills
// them yet; while shown it redraws what it holds every two seconds.
class Pop_Bag : public eng::Behaviour {
public:
    static constexpr int kSlots = 7;
    static constexpr int kSlotMax = 2;

    ~Pop_Bag() override;
    void Attached() override;  // "Btn_Bag", "Btn_Bag_x", "Refresh" by name
    void Shown() override;
    void Hidden() override;

    void Btn_Bag();
    void Btn_Bag_x();
    void Refresh();

    static std::string SlotName(int i) { return "saup_" + std::to_string(i); }

    std::array<int, kSlots> counts{};
    int refreshes = 0;  // how often the view was redrawn since it was built
};

// Builds the status sheet (template "status_pages" of status.json) under the
// HUD's "Pop_Info" frame and gives the frame, the drawer and the bag their code.
class StatusContents : public eng::Behaviour {
public:
    void Created() override;
};
