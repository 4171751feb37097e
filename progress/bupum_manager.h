#pragma once
// The pickaxe part manager (tag "bupum_manager"): everything that dresses the
// digging miner goes through it — the pickaxe in hand, helmet, mask, shoes,
// outfit and oxygen tank — and it sends the new pickaxe's flight after an egg
// breaks. The flight is its child "1" (Bupum): the pickaxe flies from the side
// into the miner's hand and its card shows.
#include <string>

#include "engine/node.h"

class kim_main;

class BupumManager : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;

    void SetPart();
    void SetAutoPart();
    void ShakeCam();
    // What a landed pickaxe does to the miner. The flight calls it on arrival;
    // SetPart calls it at once when the scene has no flight.
    void PickaxeLanded();

    void call_kok_setting();
    void call_tugu_setting(const std::string& e_n, int tt);
    void call_mask_setting(const std::string& e_n, int tt);
    void call_sinbal_setting(const std::string& e_n, int tt);
    void call_health_setting(const std::string& e_n);
    void call_ox_tong_equip(bool tt);

    eng::Node* t = nullptr;
    eng::Node* ShakeAni = nullptr;
    eng::Node* bupum_part = nullptr;  // the pickaxe flight "1", if any
    kim_main* akim_main = nullptr;
    int auto_index = 0;

private:
    kim_main* Kim();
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
