#pragma once
// The settings popup "Env": the effect-sound switch and, beside it, the
// music volume slider (class Slide). Its two marks show which side of the
// switch is on: "check_1" while effect sounds play, "check_2" while they
// are off. The marks' parents are the two switch buttons; the one not
// chosen is drawn dimmer. Below them the language buttons ("lan_kor",
// "lan_eng", "lan_jap", the chosen one bright), the pace buttons
// ("pace_standard", "pace_brisk": the economy table a game plays) and the
// buttons to the coupon popup, the fan page and the exit popup.
#include <string>

#include "engine/node.h"

class Env : public eng::Behaviour {
public:
    void Attached() override;  // registers its buttons' operations by name
    void Created() override;
    void Shown() override;

    // s = 1 switches the effect sounds on, anything else off.
    void Effect_Sound(int s);
    void RedrawMarks();
    // "kor", "eng" or "jap"; any other text changes nothing.
    void Language(const std::string& nara);
    // "standard" or "brisk": kept for the next start, which plays it; the
    // table in use stays until then (the totals and the save were made with it).
    void Pace(const std::string& table);
    void Coupon_btn();
    void cafe();
    void Exit_btn();

    // Where the coupon popup is opened; nothing happens while it is missing.
    static constexpr const char* kCouponOpen = "ComName.Open";

    eng::Node* check_1 = nullptr;
    eng::Node* check_2 = nullptr;

private:
    void FindMarks();
    void RedrawLanguages();
    void RedrawPaces();
};
