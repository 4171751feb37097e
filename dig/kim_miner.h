#pragma once
// The miner on screen: drives the animation of its child figure "kim".
// Swing speeds 2, 3 and 5 scale the whole swing; idle breathes at speed 1.
#include <string>

#include "engine/node.h"

class kim_miner : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name

    void kok_1();  // swing at speed 2
    void kok_2();  // speed 3
    void kok_3();  // speed 5
    void idle();
    void skill();
    void skill_end();
    // Whether the figure's animator is in the state of that name on its first layer.
    bool isAniIsPlaying(const std::string& name) const;

    eng::Node* figure() const;  // the child "kim", or nullptr

private:
    void SetSwing(float speed, bool kok);
    void SetSkill(bool on);
};
