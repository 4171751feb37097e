#pragma once
// The drill's flying parts. When drill mode starts, BupumDrillManager sends
// parts "1" … drill_index one every 0.07 s from their waiting place off to
// the left onto the miner; each that lands adds its stage to the Drill. When
// the mode ends they leave in the reverse order.
#include <string>

#include "engine/node.h"

class Drill;
class BupumDrillManager;

class Bupum_Drill : public eng::Behaviour {
public:
    void Created() override;
    void Shown() override;
    void FixedUpdate(float dt) override;

    // Starts the flight the mode asks for: in while DRILL_MODE holds, else out.
    void Launch();
    bool flying() const { return !STOP; }

    static constexpr float kInSpeed = 2000.0f, kOutSpeed = 2500.0f;  // units per second
    static constexpr int kFlightOrder = 55;

    BupumDrillManager* aBupumDrillManager = nullptr;
    eng::Node* t = nullptr;
    bool STOP = true;
    eng::Vec3 target;
    eng::Node* size_ani = nullptr;  // the picture
    eng::Vec3 orizin{-1000.0f, 73.0f, 0.0f};

private:
    void Arrive();
    bool leaving_ = false;
};

class BupumDrillManager : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;

    void Equip();
    void UnEquip();
    void SetPart();
    void UnSetPart();
    void SetDrill(const std::string& _sort);
    void UnSetDrill(const std::string& _sort);
    void ShakeCam();

    // The stage count the flights use: drill_index kept within 0 … 16, so a
    // stored value out of range sends no part that does not exist.
    static int Stages();
    // Where part n (1 … 16) lands, in this node's space.
    static eng::Vec3 Landing(int n);

    static constexpr float kFirst = 0.01f, kPeriod = 0.07f;

    Drill* aDrill = nullptr;
    eng::Node* t = nullptr;
    int auto_index = 0;

private:
    void ShowPart(int n);
};
