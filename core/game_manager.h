#pragma once
// Keeps the game alive: saves when the application is sent away, shows the
// exit popup on the back key, and carries the named game events through which
// the digging loop tells the scenery that a step has been dug.
#include "engine/events.h"
#include "engine/node.h"
#include "engine/routine.h"

class GameManager : public eng::Behaviour {
public:
    // The one GameManager; looks in the scene, else makes an object for it.
    static GameManager* GetInstance();

    void Attached() override;
    void Created() override;
    void LateUpdate(float dt) override;
    void AppPaused(bool paused) override;
    void AppFocus(bool focused) override;
    void AppQuit() override;
    ~GameManager() override;

    void ShowExitPop();
    void HideExitPop();  // the exit popup's cancel button
    void Exit();
    eng::Routine SaveRoutine();
    void Pause();
    void UnPause();

    // Named events: calling one raises it, e.g. Step_Start(); subscribers
    // join with Step_Start.Subscribe(fn, owner).
    eng::Event Step_Start, Step_StartGul, GoTop, GroundInit;
    // Declared for the scenery that may listen; nothing raises them.
    eng::Event YumulByong, YumulSururuk, ChangeSpeed, RacerReady, RacerIdle, Rocket, RocketEnd,
        RacerFiveFire, PealRemove, Saup_1_Start, End_Start, KimUp;

    eng::Node* ExitPop = nullptr;

private:
    void OnStep_StartEvent() { Step_Start(); }
    void OnStep_StartGulEvent() { Step_StartGul(); }
    void OnGoTopEvent() { GoTop(); }
    void OnGroundInitEvent() { GroundInit(); }
    eng::Routine ExitRoutine();

    static inline GameManager* instance = nullptr;
};
