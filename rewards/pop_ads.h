#pragma once
// The ad popup: four boosts with their countdowns, two one-off videos and
// the two offerwalls whose points become black balls. Its rows are the
// template "ads_popup" (assets/scene/game/ads_popup.json), built under the
// HUD's Pop_Ads/content by AdsPopupContents.
#include <string>

#include "engine/node.h"

class Pop_Ads : public eng::Behaviour {
public:
    static constexpr float kCheckEvery = 0.5f;
    static constexpr eng::Color color_change{130, 130, 130, 255};  // running boost
    static constexpr eng::Color color_orin{250, 250, 250, 255};    // idle
    static constexpr const char* kIdleText = "광고보기";

    // The popup of the scene `from` is in, or null.
    static Pop_Ads* Find(const eng::Node* from);
    // "4 : 05"; both 0 is the idle text.
    static std::string TimerText(int m, int s);

    void Attached() override;
    void Created() override;  // sets up the offerwalls
    void Shown() override;
    void RuleTexts();
    void Hidden() override;

    // boosts 1..4
    void auto_kok();
    void auto_open();
    void auto_rubi_1();
    void auto_rubi_2();
    void get_rubi_random();
    void get_redball();
    void install_1();
    void install_2();
    void check_reward();

    void BtnColor(int n, bool on);
    void SetTimer(int n, int m, int s);

    // A balance reported by offerwall `which`.
    void OnPoints(int which, int balance);

private:
    void FindRefs();
    void AskPoints();
    void Refuse(const std::string& text) const;
    void Alam() const;
    eng::Node* timer_txt_[4] = {};
    eng::Node* btn_img_[4] = {};
    bool found_ = false;
};

// Builds the rows under Pop_Ads/content and gives it the Pop_Ads code.
class AdsPopupContents : public eng::Behaviour {
public:
    void Created() override;
};
