#pragma once
// The pickaxe part: a newly won pickaxe flies from the side into the miner's
// hand, and its card shows. BupumManager (tag "bupum_manager") sends it and
// passes the look changes on to the figure; Bupum is the flying part "1".
#include <string>

#include "engine/node.h"

class Bupum;

class BupumManager : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name
    void SetPart();
    void call_kok_setting();
    Bupum* part() const;
};

class Bupum : public eng::Behaviour {
public:
    static constexpr float kSpeed = 1700.0f;            // units per second
    static constexpr eng::Vec2 kTarget{15, 110};        // the miner's hand
    static constexpr eng::Vec2 kWaiting{-771, 15};      // off the left of the screen
    void Shown() override;
    void FixedUpdate(float dt) override;
    bool STOP = true;

private:
    void Arrive();
};

