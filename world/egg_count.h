#pragma once
// The countdown before the egg: 3, 2, 1, then the 20 seconds start.
#include "engine/node.h"

class UIManagerWorld;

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

// On the dungeon HUD: an egg broken just before the application is sent
// away pays its pickaxe at once, so the save made now already holds it.
class EggWatch : public eng::Behaviour {
public:
    void AppPaused(bool paused) override;
    void AppFocus(bool focused) override;
    void AppQuit() override;

private:
    void Settle();
};
