#pragma once
// The scrolling pieces that make the miner seem to sink: the ground strip,
// the shaft walls and the tombstone carrier each rise one step per blow and
// glide there; the ground decorations light up once they have gone by.
#include <functional>
#include <memory>

#include "engine/events.h"
#include "engine/node.h"

class FrontManager;

// Joins a GameManager event for as long as the behaviour lives: the
// callback goes quiet once the subscriber is gone, whichever dies first.
class EventLink {
public:
    ~EventLink() { *alive_ = false; }
    void Join(eng::Event& e, std::function<void()> fn);
private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One blow's step: 100 units per block broken.
float StepHeight();
// How fast a piece glides up, units per second.
float StepSpeed();

// What the three pieces share: a resting height and a moving flag.
class ScrollPiece : public eng::Behaviour {
public:
    EventLink link;
    void Update(float dt) override;
    // Takes the current height as the resting height.
    void Init();
    float pos_end_y = 0;
    bool moving = true;  // true when created, as the pieces start
protected:
    void Rise();         // adds one step to the resting height and starts moving
    virtual void Stopped() {}
    // Called every frame while moving, before the height is compared with
    // the resting height; returns false when the piece stopped itself.
    virtual bool Moving() { return true; }
};

// The ground strip. Only the object named "ground" reacts to the steps.
class Ground : public ScrollPiece {
public:
    static constexpr float kWrapAt = 7204.822f;
    static constexpr float kWrapTo = 2311.0f;
    void Attached() override;
    void Created() override;
    void higher();
    FrontManager* aFrontManager = nullptr;
protected:
    void Stopped() override;
    bool Moving() override;
};

// The shaft walls.
class Gul : public ScrollPiece {
public:
    static constexpr float kWrapAt = 2160.94f;
    static constexpr float kWrapTo = 579.8f;
    void Attached() override;
    void Created() override;
    void higher();
protected:
    void Stopped() override;
    bool Moving() override;
};

// The tombstone carrier: placed far below the miner when shown, it rises with
// the ground until it meets him.
class StoneObj : public ScrollPiece {
public:
    static constexpr float kStartHeight = -1167.0f;
    static constexpr float kMeetHeight = 730.0f;
    void Created() override;
    void Shown() override;
    void higher();
protected:
    bool Moving() override;
};

// A ground decoration: drawn behind the ground's front pieces once it has
// risen past the miner, back in front when the ground wraps or is reset.
class Ulluck : public eng::Behaviour {
public:
    static constexpr float kMarkHeight = 903.0f;
    static constexpr int kOrderPassed = 9;
    static constexpr int kOrderWaiting = 502;
    void Created() override;
    void Update(float dt) override;
    void aGoTop();
    void aGroundInit();
    bool marked = false;
    EventLink link;
};
