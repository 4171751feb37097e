#pragma once
// A floating text (the coin and power texts over the miner): takes its text
// through "SetText", rises and fades, then removes itself.
#include <string>

#include "engine/node.h"

class FloatText : public eng::Behaviour {
public:
    void Attached() override;
    void Update(float dt) override;
    void SetText(const std::string& text);

    float life = 0.8f;     // seconds until gone
    float rise = 90.0f;    // units per second
    float age() const { return age_; }
    // For eng::InstantiateShelved: a node that holds just its FloatText
    // (and its "SetText") starts again as new.
    static bool Renew(eng::Node& n);

private:
    float age_ = 0;
    uint8_t start_alpha_ = 255;
    bool started_ = false;
};
