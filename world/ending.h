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
