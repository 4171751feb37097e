#pragma once
// The ending picture: water or oil rising from the shaft, the family around
// it, and the button that sends the miner down again.
#include "engine/node.h"

namespace world {
// Keeps the popup gate shut and the miner still: an ending is playing.
void HoldEndingGate();
}  // namespace world

// On the ending picture: while it is up nothing digs, nothing drains and no
// tap reaches the field, whatever closes a dialogue over it; the picture's
// own button (`UIManager.ReDig`) takes it away.
class EndingPicture : public eng::Behaviour {
public:
    void Shown() override;
    void Update(float dt) override;
};

// A gushing column of water or oil: it surges up and down a little around
// its splash base, which stays where the scene put it.
class Gusher : public eng::Behaviour {
public:
    static constexpr float kSurge = 0.035f;   // share of the height
    static constexpr float kPeriod = 0.45f;   // seconds per surge
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;

private:
    bool placed_ = false;
    float base_y_ = 0;
    float phase_ = 0;
    void Place(float surge);
};
