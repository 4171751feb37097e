#pragma once
// The pickaxe part manager (tag "bupum_manager"): everything that dresses the
// digging miner goes through it — the pickaxe in hand, helmet, mask, shoes,
// outfit and oxygen tank — and it sends the new pickaxe's flight after an egg
// breaks. The flight itself is its child "1" when the scene has one.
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
