#pragma once
// The ancient drill that replaces the digging miner in drill mode. Its child
// "drill_obj" is the machine; under it "drill_1" … "drill_16" are the stage
// parts, shown as their flights land, and "KIM" is the miner seated in it.
// The spinning bit ("drill_ani") and the booster flame ("drill_effect") are
// inside too: they play on drill taps.
#include <string>

#include "engine/animator.h"
#include "engine/node.h"

class FrontManager;

class Drill : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;

    void SetDrill(const std::string& _sort);
    void UnSetDrill(const std::string& _sort);

    // Stages beyond this one seat the miner at the second, higher place.
    static constexpr int kSecondSeatAfter = 5;
    static constexpr eng::Vec3 kSecondSeat{-179.5f, 85.1f, -478.9115f};

    FrontManager* aFrontManager = nullptr;
    eng::Node* t = nullptr;  // own node
    eng::Vec3 temp_kim;      // the first seat, as laid out

private:
    eng::Node* Obj() const;
};

// Plays the drill's clips (anim/drill.json): "drill" on the bit, "rocket" on
// the booster flame. Each plays once per tap and rests at its end pose.
class DrillAnimator : public eng::Animator {
public:
    void Attached() override;
};
