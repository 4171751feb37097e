#pragma once
// A short-lived flying piece: pushed up when created, gone 0.8 s later.
#include <string>

#include "engine/node.h"

namespace eng {
class Body;
}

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
    // A fragment of the template added under parent: the eng::Body it
    // falls with (its node is body.node). Bursts come several a second: one
    // whose life ended before is used again, its Debris and Body as new
    // (eng::InstantiateShelved), when the template gives it its Debris.
    static eng::Body& Spawn(const std::string& template_name, eng::Node& parent);
};
