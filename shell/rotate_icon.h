#pragma once
// The automatic-pickaxe button: a touch switches the automatic taps on and
// off; the icon spins while they run and switches them off when it is hidden
// (the top bar is hidden inside the rocket and the egg dungeon).
#include "engine/node.h"

class UIManager;

class RotateIcon : public eng::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 300.0f;

    float angle = 0;  // degrees

    void Attached() override;
    void Created() override;
    void Update(float dt) override;
    void Hidden() override;

    // Refused while a popup is open or the miner is stopped.
    void auto_start();

private:
    void StartTaps();
    void StopTaps();
    UIManager* ui_ = nullptr;
};
