#pragma once
// The rocket on the surface: its landing in the opening, the door that closes
// and opens over every trip, and the picture that rises into the sky.
#include "engine/node.h"

class UIManagerWorld;

// Lands at height 147 in the opening; stands there on later starts.
class Rocket : public eng::Behaviour {
public:
    static constexpr float kStandHeight = 147.0f;
    static constexpr float kSinkSpeed = 700.0f;
    void Shown() override;
    void Update(float dt) override;
    bool di = false;  // standing on the ground
private:
    void Land();
    void ShowChild(const char* name, bool on);
};

// The door: two panels close over the screen, the move happens behind them
// and they open again; it hides itself when done.
class screen_move : public eng::Behaviour {
public:
    static constexpr float kStep = 15.0f;
    static constexpr float kTick = 0.005f;
    static constexpr float kClosedBelow = 777.0f;
    static constexpr float kOpenAbove = 2207.0f;
    void Created() override;
    void Shown() override;
    void Hidden() override;
    void close_screen();
    void ready_time();
    void open_screen();
    UIManagerWorld* aUIManager = nullptr;
    eng::Node *up_t = nullptr, *down_t = nullptr;
    eng::Node* TimeCountBG = nullptr;
    float up_y = 0, down_y = 0;
    bool running() const;
private:
    void FindParts();
    void MoveBehind();
    void SetPanels();
};

// The cabin inside the rocket. The gate stays shut for the whole visit even
// when a tank refilled after a family member joined lets the miner go again.
class RocketRoom : public eng::Behaviour {
public:
    void Update(float dt) override;
};

// The picture that rises into the sky and fades.
class SpaceUp : public eng::Behaviour {
public:
    void Attached() override;
    void Update(float dt) override;
    void Effect_Start();
    void fade();
    int tran = 255;
    bool CROW = true;
};
