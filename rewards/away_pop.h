#pragma once
// The "while you were away" popup (away.json): on the first start after
// time away, once the title is gone and nothing else is on show, it shows
// the coins the family dug meanwhile (core/away_earnings.h) with a button
// that takes them and, where a video is loaded, one that doubles them after
// the video. "AwayEarnings" stays active and watches; its child "AwayPop" is
// the frame; as a PopupFrame it joins the HUD's popup stack when shown.
#include <string>

#include "engine/node.h"

class AwayEarnings : public eng::Behaviour {
public:
    static constexpr int kVideoReward = 10;  // ads_sort of the doubled coins

    void Attached() override;  // registers take, take_video and Double
    void Update(float dt) override;

    void Open();
    void take();        // the plain coins
    void take_video();  // asks for the video; its reward calls Double
    void Double();      // the video's reward: the coins twice over

    // "3시간 20분", "45분", "3일 0시간", in the player's language.
    static std::string AwayText(long long seconds);

private:
    eng::Node* Pop() const;
    bool Claimable() const;
    void Close(int times);
    bool VideoLoaded() const;
};
