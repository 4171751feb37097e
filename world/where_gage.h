#pragma once
// The progress marker on the depth bar: from the surface (-275.2) to the
// water (+274.8), never further right.
#include "engine/node.h"

class WhereGage : public eng::Behaviour {
public:
    static constexpr float kRight = 274.8f;
    void Created() override;
    void Update(float dt) override;
    // The marker's x for the current depth and goal.
    static float MarkerX();
};
