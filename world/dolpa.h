#pragma once
// Breakthrough missions: ten depths to reach within one dive, in order. The
// depth step (UIManager::NextMeter) shows the popup when the next one is
// reached; the player takes 15 rubies, or 30 for a watched video.
#include <string>

#include "engine/node.h"

// The headline of mission `index` (0..9), e.g. "5km 돌파미션 성공!".
std::string DolpaHeadline(int index);

// The next mission's depth has been reached in this dive.
bool DolpaDue();

// The popup's code, on the HUD's "DolpaPop" frame.
class DolpaPop : public eng::Behaviour {
public:
    void Attached() override;  // get_1, get_ads
    void Shown() override;

    void get_1();    // 15 rubies
    void get_ads();  // the video reward (paid when the video is watched)

    eng::Node* con_txt = nullptr;

private:
    bool Claimable() const;
    void Passed();
};

// Builds the popup's contents (template "dolpa_contents" of dolpa.json) under
// the frame's "content" and gives the frame the DolpaPop code.
class DolpaContents : public eng::Behaviour {
public:
    void Created() override;
};
