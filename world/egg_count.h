#pragma once
// The countdown before the egg: 3, 2, 1, then the 20 seconds start.
#include "engine/node.h"

class UIManager;

class TimeCount : public eng::Behaviour {
public:
    static constexpr float kFirst = 1.5f;
    static constexpr float kPeriod = 1.0f;
    void Shown() override;
    void Hidden() override;
    void count_down();
    int count = 3;

private:
    void ShowCount();
};
