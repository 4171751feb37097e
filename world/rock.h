#pragma once
// A short-lived flying piece: pushed up when created, gone 0.8 s later.
#include <string>

#include "engine/node.h"

class rock : public eng::Behaviour {
public:
    static constexpr float kLife = 0.8f;
    void Attached() override;
    void Created() override;
    void SetText(const std::string& a);
};

// A fragment of a broken block or tombstone: a falling body that removes
// itself after a while. It counts its own life down rather than keep a
// timer: a busy shaft has a thousand of them in the air.
class Debris : public eng::Behaviour {
public:
    void Update(float dt) override;
    float life = 1.5f;
};
