#pragma once
// The star draw popup (on the HUD's "GachaPop" frame): the draw buttons, one
// reveal or six, each star cracking, breaking in two and showing its prize.
// Prizes are decided and credited when the draw is pressed (draws/star_draw.h);
// the reveals show them. Other objects are reached by sending operation names
// to the tags "ui_manager" and "front_manager".
#include <optional>
#include <string>
#include <vector>

#include "draws/star_draw.h"
#include "engine/node.h"
#include "engine/routine.h"

class GachaTotal : public eng::Behaviour {
public:
    static constexpr float kGetButtonDelay = 1.5f;

    void Attached() override;  // Gacha_1_Time_Btn, Gacha_6_Time_Btn, Gacha_Total_x
    void Shown() override;
    void Hidden() override;

    void Gacha_1_Time_Btn();
    void Gacha_6_Time_Btn();
    void Gacha_Total_x();

    eng::Node* rate_txt = nullptr;

    // The HUD ("ui_manager") or the front scene ("front_manager") the draw
    // talks to, found once: a tag search walks the whole scene, and a
    // six-draw sends a dozen messages. Null when the scene has none.
    eng::Node* Peer(const std::string& tag);

private:
    void Draw(int stars, int count, int sort);
    eng::Node* ui_ = nullptr;
    eng::Node* front_ = nullptr;
    eng::Node* Find(const std::string& path) const;
};

// One reveal: whole star, cracked at 1.5 s, broken open with its prize at
// 3 s, "touch_star" at 3.5 s.
class GachaBG : public eng::Behaviour {
public:
    static constexpr float kCrack = 1.5f, kBreak = 1.5f, kTouch = 0.5f;

    void Attached() override;
    void Shown() override;
    void Hidden() override;

    // `last`: the draw's last star, whose opening brings the counters up to date.
    void SetPrize(const StarPrize& p, bool last) {
        prize_ = p;
        last_ = last;
    }
    const std::optional<StarPrize>& prize() const { return prize_; }
    void ShowItem();

    int radom_value = 0;

private:
    eng::Routine Reveal();
    eng::Node* Child(const char* name) const { return node->Find(name); }
    std::optional<StarPrize> prize_;
    bool last_ = false;
    eng::RoutineHandle routine_ = eng::kNoRoutine;
};

// "item_normal": coins, rubies or a red ball.
class Gacah_Normal : public eng::Behaviour {
public:
    void Shown() override;
};

// "item_ancient": a piece of equipment, a drill piece or a treasure.
class Gacha_Ancient : public eng::Behaviour {
public:
    void Shown() override;
    int sort = 0;  // 1 equipment, 2 drill piece, 3 treasure
};

// The six reveals of a six-draw, 0.5 s apart, and its own "get_btn" 3.5 s
// after the last.
class Gacha_6_BG : public eng::Behaviour {
public:
    static constexpr float kApart = 0.5f, kGetButtonDelay = 3.5f;
    void Shown() override;
    void Hidden() override;

private:
    eng::Routine Sequence();
    eng::RoutineHandle routine_ = eng::kNoRoutine;
};

// A broken star's half: flies for 1 s at 3000 units a second, "break_1"
// up and "break_2" down, and goes home when hidden.
class BreakStar : public eng::Behaviour {
public:
    static constexpr float kSpeed = 3000.0f, kSeconds = 1.0f;
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;

private:
    float t_ = kSeconds;
};

// Builds the draw's contents (template "gacha_contents" of stars.json) under
// the HUD's "GachaPop" frame and gives the frame its code.
class StarsContents : public eng::Behaviour {
public:
    void Created() override;
};
