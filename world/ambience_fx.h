#pragma once
// Small scenery effects (the compass needle, spinning wings, sparkles,
// blinkers, fades, short-lived pieces) and the camera helpers.
#include <string>

#include "engine/node.h"
#include "engine/routine.h"

class Nachimpan : public eng::Behaviour {
public:
    static constexpr float kSpeed = 50, kMinWait = 0.1f, kMaxWait = 0.8f;
    float mySpeed = kSpeed;
    void Created() override;
    void LateUpdate(float dt) override;
    float d() const { return d_; }

private:
    eng::Routine Twitch();
    float d_ = 1, angle_ = 0;
};

class Wing : public eng::Behaviour {
public:
    static float SpeedFor(const std::string& name) { return name == "key" ? 100.0f : 800.0f; }
    void LateUpdate(float dt) override;
};

class Star1 : public eng::Behaviour {
public:
    static constexpr float kStart = 0.5f, kGrow = 0.003f, kTick = 0.02f;
    void Created() override;
    void Shown() override;
};

class point : public eng::Behaviour {
public:
    static constexpr float kPeriod = 0.5f;
    void Created() override;
};

class peal_table : public eng::Behaviour {
public:
    static constexpr float kPeriod = 2.5f;
    bool SHOT = false;
    void Attached() override;
    void Created() override;
    void Peal_Go() { SHOT = true; }
    void Peal_Stop() { SHOT = false; }
};

class EffectHide : public eng::Behaviour {
public:
    static constexpr float kDelay = 0.5f, kTick = 0.01f;
    static constexpr int kStep = 5, kGone = 10;
    void Shown() override;
};

// A light fading out; its intensity (0..1) shows as the sprite's alpha.
class DestroyLight : public eng::Behaviour {
public:
    float delay = 0, duration = 1;
    float intensity = 1;
    void Created() override;
    void Update(float dt) override;

private:
    float start_ = 1, t_ = 0;
};

// Blinks the first time it is ever shown, and remembers that in the plain
// preference entry named after the object.
class StuffBirth : public eng::Behaviour {
public:
    static constexpr float kPeriod = 0.2f;
    static constexpr int kToggles = 8;
    void Shown() override;

private:
    int toggles_ = 0;
    bool blinking_ = false;
};

// Removed a fixed time after it is created (TeamDon also at its first
// contact with a trigger, which this scene has none of).
class Lifetime : public eng::Behaviour {
public:
    explicit Lifetime(float seconds = 1, float to = 0) : lo_(seconds), hi_(to) {}
    void Created() override;

private:
    float lo_, hi_;
};

class NoBehaviour : public eng::Behaviour {};

class PinchZoom : public eng::Behaviour {
public:
    static constexpr float kMin = 250, kMax = 500, kGain = 0.3f, kStep = 60;
    void Attached() override;
    void Update(float dt) override;
    void Zoom();
    float size() const;
    void set_size(float s);

private:
    float last_ = -1;
};

class CtrlCamZoomMove : public eng::Behaviour {
public:
    float valueMin = 0.8f, valueMax = 1, accelerateTime = 1;
    float factor = 1;
    void Attached() override;
    void Update(float dt) override;
    void ZoomOutWide();   // valueMin 0.7, toward the minimum
    void ZoomBack();      // toward the maximum
    void ZoomInClose();   // valueMax 1.4, toward the maximum
    bool toward_max() const { return to_max_; }

private:
    bool to_max_ = true;
    bool moving_ = false;
    float t_ = 0;
};

// Anchors an object to a screen edge for the 640x960 design: the name of
// the anchor is its tag's suffix, "anchor_left" ... "anchor_bottom".
class StartPos : public eng::Behaviour {
public:
    enum class Edge { None, Left, Right, Top, Bottom };
    static eng::Vec3 Anchored(eng::Vec3 p, Edge e, float w, float h);
    static Edge EdgeFor(const std::string& tag);
    void Created() override;
};
