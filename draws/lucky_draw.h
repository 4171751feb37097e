#pragma once
// The free lucky draw (on the HUD's "FreeGachaPop" frame): a wheel of ten
// positions lit one after the other until stop, then the prize under it is
// taken, or a red ball or the rubies are raised by a rewarded video.
// The wheel's lamps, markers and buttons are layout (assets/scene/game/lucky.json).
#include <string>

#include "engine/node.h"

// Prize kinds as the wheel holds them.
enum LuckyKind : int { kLuckyRed = 1, kLuckyBlack = 3, kLuckyRuby = 4 };
// The prize kind at wheel position 1..10; 0 for any other position.
int LuckyWheelKind(int position);

class GachaPop : public eng::Behaviour {
public:
    static constexpr int kPositions = 10;
    static constexpr float kStep = 0.05f;         // twenty lamps a second
    static constexpr float kStopButtonDelay = 0.8f;
    static constexpr float kResultDelay = 1.0f;
    static constexpr int kRaiseRed = 5, kRaiseRuby = 6;  // reward numbers of the videos

    // btn_stop, orizin_get, be_more_get_red, be_more_get_gold; and the
    // wheel as the console reads it: r, b, lit, GET, orizin_sort.
    void Attached() override;
    void Shown() override;
    void Hidden() override;

    void btn_stop();
    void orizin_get();
    void be_more_get_red();
    void be_more_get_gold();
    void PrizeTexts();  // the result captions, from the economy table

    int r = 1;            // position shown next
    int b = 0;            // prize kind at the position shown last
    bool GET = false;     // stopped
    int orizin_sort = 0;  // what "take" pays: 1 red ball, 2 black ball, 3 rubies; 0 nothing yet

    // The position whose lamp is lit, 0 before the first step.
    int lit() const { return lit_; }
    bool turning() const;

private:
    void WheelStep();
    void Light(int position);
    void ShowResult(const char* group);
    bool Offered() const;
    void Raise(int expected_sort, int reward);
    eng::Node* Part(const std::string& name) const;
    int lit_ = 0;
};

// Builds the draw's contents (template "lucky_contents") under the HUD's
// "FreeGachaPop" frame and gives the frame its GachaPop.
class LuckyContents : public eng::Behaviour {
public:
    void Created() override;
};
