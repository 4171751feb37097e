#pragma once
// Artifact boxes: after the second blessing a broken block may throw out a
// box that costs rubies, lands, and opens (by a touch or by itself) into
// coins, one ruby or, after the third blessing, a star that flies into the
// star button.
//
// A box is the template "Artifact_pref" (tag "arti") carrying Artifact,
// Up_Artifact and Up_Parts, with the children "arti" (the closed box, also
// the touch target), "opened" (the open box) and "stuff" (the reward).
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "world/artifact_throw.h"

class HudServices;
class GameManager;
namespace eng {
class Body;
class Scene;
}

class Up_Artifact;
class Up_Parts;

class Artifact : public eng::Behaviour, public ArtifactThrow {
public:
    ~Artifact() override;
    void Attached() override;
    void Created() override;
    void Update(float dt) override;

    void Arti_Touch();
    void OpenLogic();
    void Normal_Artifact();
    void Star_Artifact();
    void kimup();

    // --- the rules, apart so they read as tables (the throw's in world/artifact_throw.h)
    // Chance in percent that an opened box holds a star (0 before the third blessing).
    static int StarChance();
    static constexpr float kFlightMin = 0.51f, kFlightMax = 0.85f;
    static constexpr float kAutoOpenDelay = 1.0f;
    static constexpr float kWaitForTouch = 5.0f;

    float angle = 0;
    float speed = 300;  // degrees per second while flying
    bool di = true;     // still flying: spins and cannot be opened
    bool OPEN = false;

    HudServices* aUIManager = nullptr;
    GameManager* aGameManager = nullptr;
    Up_Artifact* up_artifact = nullptr;
    Up_Parts* up_parts = nullptr;

private:
    eng::Routine Life();
    eng::Node* Child(const std::string& name) const;
    void Find();
    // The subscription to KimUp must not outlive the box.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool found_ = false;
};

// A coin or ruby rising out of an opened box, then fading away with it.
class Up_Artifact : public eng::Behaviour {
public:
    void FixedUpdate(float dt) override;
    void Enable();
    bool enabled = false;
    uint8_t a_index = 255;
    // The tint the fade keeps while the alpha falls; white keeps the picture's
    // own colours.
    uint8_t r = 255, g = 255, b = 255;
    static constexpr float kRise = 150.0f;
    static constexpr float kFadeAfter = 0.8f;
    static constexpr float kFadeStep = 0.005f;

private:
    void FadeTick();
    bool fading_ = false;
};

// A star flying from its box into the star button.
class Up_Parts : public eng::Behaviour {
public:
    void Update(float dt) override;
    void Hidden() override;  // removed on the way: the gauge shows the star anyway
    void Enable();
    bool enabled = false;
    bool GO = false;
    bool HIDE = false;
    eng::Node* anchor = nullptr;  // the star button (tag "kok_btn_pos")
    static constexpr float kHold = 0.5f;
    static constexpr float kSpeed = 5000.0f;
    static constexpr float kArrive = 100.0f;

private:
    void Go();
    float pulse_ = 0;
};

// A small coin that is gone 0.8 s after it is made.
class Coin : public eng::Behaviour {
public:
    void Created() override;
    static constexpr float kLife = 0.8f;
};

// A big coin that drops from (0, 75) to (0, -445) while its three stars
// "basic/s_1".."s_3" sparkle in turn; hidden, it is ready to drop again.
class BigCoin : public eng::Behaviour {
public:
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;
    static constexpr float kTop = 75.0f, kBottom = -445.0f, kFall = 2500.0f;
    static constexpr float kFirstSparkle = 0.1f, kSparklePeriod = 0.2f;

private:
    void Sparkle();
    int next_star_ = 0;
};
