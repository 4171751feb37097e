#pragma once
// Scenery that passes by or scrolls on its own around the play field: birds,
// trains, the tractor, scrolling strips and the parallax hills. None of it
// touches game progress; a few of them make a sound.
#include <string>

#include "engine/node.h"
#include "engine/random.h"

namespace ambience {
// The frame time scenery moves by: the smoothed one, so a hitch does not jolt it.
float FrameTime();
void Play(const std::string& sound);
// The scenery's own seeded source, so that how often a sparkle or a train
// comes never changes what the digging draws from the game's source.
eng::RandomSource& Rng();
}  // namespace ambience

// Hangs its node into the surface scene (the node tagged "front_manager") at
// its own sorting order, so scenery rises with the surface and sits between
// the sky, the dunes and the figures. Its position is then local to that scene.
class AmbienceMount : public eng::Behaviour {
public:
    void Created() override;

private:
    void Mount();
};

class Bird : public eng::Behaviour {
public:
    static constexpr float kScrollSpeed = 230, kCrowX = -759, kWrapAt = 5400, kWrapTo = -9230;
    float ScrollSpeed = kScrollSpeed;
    void LateUpdate(float dt) override;
    bool crowed() const { return crowed_; }

private:
    bool crowed_ = false;
};

class RollingBG : public eng::Behaviour {
public:
    static constexpr float kScrollSpeed = 70, kWrapAt = -2796, kWrapTo = -1448;
    float ScrollSpeed = kScrollSpeed;
    void LateUpdate(float dt) override;
};

class SprintBG : public eng::Behaviour {
public:
    static constexpr float kScrollSpeed = 15000, kY = 816, kZ = -980, kWrapAt = -2347;
    float ScrollSpeed = kScrollSpeed;
    void LateUpdate(float dt) override;
};

class Dust : public eng::Behaviour {
public:
    static constexpr float kScrollSpeed = 800, kLife = 4;
    float ScrollSpeed = kScrollSpeed;
    void Created() override;
    void LateUpdate(float dt) override;

private:
    float y_ = 0;
};

class STrain : public eng::Behaviour {
public:
    static constexpr float kSpeed = 400, kLife = 15;
    void Created() override;
    void LateUpdate(float dt) override;
};

class Tractor : public eng::Behaviour {
public:
    static constexpr float kSpeed = 80, kSoundAfter = 7;
    float sp = kSpeed;
    void Attached() override;
    void Created() override;
    void LateUpdate(float dt) override;
    void tractor() {}
    void stop() { sp = 0; }
    void go() { sp = kSpeed; }
};

class peal : public eng::Behaviour {
public:
    static constexpr float kSpeed = 50, kLife = 2.5f;
    void Created() override;
    void LateUpdate(float dt) override;
};

class chip : public eng::Behaviour {
public:
    static constexpr float kEndX = 72, kRestartX = -55;
    static float SpeedFor(const std::string& name);  // 0 for a name it does not know
    void Attached() override;
    void LateUpdate(float dt) override;
    void Chip_Go() { moving_ = true; }
    void Chip_Stop() { moving_ = false; }

private:
    bool moving_ = false;
};

// World position follows the reference "Front_gun_t": x divided by a divisor
// chosen by the object's name, y and z as they are.
class Far_gun : public eng::Behaviour {
public:
    static float DivisorFor(const std::string& name);  // 0 for a name it does not know
    void Created() override;
    void LateUpdate(float dt) override;

private:
    eng::Node* ref_ = nullptr;
    float div_ = 0;
};

// Puts a copy of a layout template under its node now and then: a node named
// "train_spawner" makes "train". The copy lands at a random point of the
// node's size box; the first after `first` s, then every min_gap to max_gap s
// (anim_params "first", "min_gap", "max_gap" set them from the layout).
class AmbienceSpawner : public eng::Behaviour {
public:
    float first = 6, min_gap = 35, max_gap = 70;
    static std::string TemplateFor(const std::string& node_name);
    void Created() override;

private:
    void Spawn();
};
