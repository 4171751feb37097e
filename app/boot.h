#pragma once
// Start-up: the logo scene, the title inside the game scene, and the split
// between a first game (the opening story) and a returning game.
#include "engine/node.h"
#include "engine/routine.h"

class UIManager;
class TouchGather;

// The logo scene's object: installs the hash keys, loads, opens the game.
class CtrLogo : public eng::Behaviour {
public:
    void Attached() override;
    void Created() override;
    void touch();
    void SetEncryptedKey();

    bool LOADING = false;

    // How long the logo stays up before the game scene opens by itself.
    static constexpr float kLogoSeconds = 1.2f;

private:
    eng::Routine Loading();
};

// The title inside the game scene.
class Title : public eng::Behaviour {
public:
    void Attached() override;
    void Created() override;
    void SetEncryptedKey();

private:
    eng::Routine Loading();
};

// Starts the game proper once the title is tapped.
class StoryStart : public eng::Behaviour {
public:
    void Attached() override;
    void Shown() override;

    void FirtGameEnter();
    void NotFirstGame();
    void first_con();
    void Rocket_UI();
    void Rocket_out_UI();
    void set_door(bool tt);

    UIManager* aUIManager = nullptr;
    TouchGather* aTouchGather = nullptr;
    eng::Node *obj_1 = nullptr, *obj_2 = nullptr, *obj_3 = nullptr, *rocket_ui = nullptr;

private:
    void FindManagers();
    bool started_ = false;
};

// The private text and the five key texts of the protected store.
void InstallHashKeys();

// Screen, input and frame-rate settings both the logo and the title make.
void ApplyDisplaySettings();

// The nine numbers from 1 to 98, joined: the player's identifier.
std::string MakeUniqueUserId();
