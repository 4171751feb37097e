#pragma once
// Figures that walk, patrol or turn around by themselves, and the stick
// figure's animation they share ("idle" on: standing, off: walking).
#include <string>

#include "engine/animator.h"
#include "engine/node.h"

namespace ambience {
// Turned about the vertical axis: a mirror image, children included.
void Face(eng::Node& n, bool back);
bool FacingBack(const eng::Node& n);
void SetIdle(eng::Node* figure, bool on);
// The x of `other` in n's parent's space (rotation aside).
float LocalX(const eng::Node& n, const eng::Node& other);
// x moved toward target by at most step; y and z kept.
float StepToward(float x, float target, float step);
}  // namespace ambience

// The walking figure's clips (assets/anim/stickman.json). Step events call
// "SoundOn" on the figure; an event the figure has no operation for goes to
// the figure's parent, the object that carries it.
class StickAnimator : public eng::Animator {
public:
    static std::string ClipsPath();
    void Attached() override;
};

class SkySheep : public eng::Behaviour {
public:
    static constexpr float kRunSpeed = 50, kRight = 1200, kLeft = -350;
    float run_speed = kRunSpeed;
    void LateUpdate(float dt) override;
};

class DeskFace : public eng::Behaviour {
public:
    static constexpr float kSpeed = 80, kTop = -686, kBottom = -858;
    void LateUpdate(float dt) override;

private:
    float d_ = 1;
};

class Gigu_Man : public eng::Behaviour {
public:
    static constexpr float kPeriod = 5;
    void Shown() override;
};

// The patrolling guard: walk 10 s, rest 10 s, turn and walk again.
class Security : public eng::Behaviour {
public:
    static constexpr float kLeft = -4331, kRight = 480, kStep = 2.5f, kWalk = 10, kRest = 10,
                           kAnimSpeed = 0.6f;
    float left = kLeft, right = kRight;
    void Created() override;
    void LateUpdate(float dt) override;
    void patrol();
    void turn();
    bool walking() const { return walking_; }
    float target() const { return target_; }

private:
    eng::Node* figure_ = nullptr;
    bool walking_ = true;
    float target_ = kLeft;
};

class Jungein : public eng::Behaviour {
public:
    static constexpr float kStep = 5.5f, kNear = 500, kWait = 1;
    void Attached() override;
    void Created() override;
    void LateUpdate(float dt) override;
    void Go_To_Kim();
    bool walking() const { return walking_; }

private:
    eng::Node* figure_ = nullptr;
    eng::Node* goal_ = nullptr;
    bool walking_ = false;
};

class Jungein_Foot : public eng::Behaviour {
public:
    void Attached() override;
    void SoundOn();
};

class Meeting_Kim : public eng::Behaviour {
public:
    void Shown() override;
};

class FarmWalkerMover;

// The figure a FarmWalkerMover carries.
class FarmWalker : public eng::Behaviour {
public:
    void Attached() override;
    void Created() override;
    void RunMan();
    void IdleMan();
    void Directioin_Left();
    void Directioin_Right();
    FarmWalkerMover* mover = nullptr;
};

class FarmWalkerMover : public eng::Behaviour {
public:
    static constexpr float kStep = 4.5f, kStopLeft = 250, kStopRight = 210, kLeftFigureX = -70;
    void Attached() override;
    void Created() override;
    void LateUpdate(float dt) override;
    void Search() { FindCloseTong(2); }
    void FindCloseTong(int i);
    bool moving() const { return moving_; }
    const std::string& direction() const { return dir_; }
    eng::Node* goal() const { return goal_; }
    FarmWalker* walker = nullptr;

private:
    eng::Node* goal_ = nullptr;
    bool moving_ = false;
    std::string dir_ = "R";
};

class Staff_Move : public eng::Behaviour {
public:
    void Attached() override;
    void GameEnd();
};

class Staff_Talk : public eng::Behaviour {
public:
    void Attached() override;
    void SetText(const std::string& te);
};
