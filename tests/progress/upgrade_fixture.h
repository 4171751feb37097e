#pragma once
// The upgrade rows (assets/scene/game/upgrade.json) built under a bare
// "Pop_Upgrade" frame, with stand-ins for the HUD and the work loop.
#include "tests/progress/popup_fixture.h"

#include "engine/behaviour_registry.h"
#include "engine/routine.h"
#include "engine/scheduler.h"
#include "progress/register_upgrade.h"
#include "progress/upgrade_popup.h"

class UpgradeFixture : public PopupFixture {
protected:
    void SetUp() override {
        Begin({"present", "alam", "button"});
        RegisterUpgradeBehaviours();

        NewScene();
        frame = BareFrame("Pop_Upgrade");
        Build("upgrade.json");
        Stand("UIManager", "ui_manager", {"ShowMessage", "SetCoin", "SetGold"});
        Stand("TouchGather", "touch_gather",
              {"SetUpgrade_OX_amount", "Check_ox_charge_in_upgrade", "SetUpgrade_HP_amount"});
        StartScene();
        pop = frame->Get<Pop_Upgrade>();
    }

    void Open() { frame->SetActive(true); }
    eng::Node* Text(const std::string& name) { return frame->FindDescendant(name); }
    eng::Node* Button(const std::string& key) { return frame->FindDescendant("btn_" + key); }
    // The button's own bindings, as a finger would send them.
    void Down(const std::string& key) { eng::Messages::SendCommand(*scene, Button(key)->on_press); }
    void Up(const std::string& key) { eng::Messages::SendCommand(*scene, Button(key)->on_release); }
    void Tap(const std::string& key) {
        Down(key);
        Up(key);
    }
    // Frames of 10 ms: timers, then routines, as the loop runs them.
    void Run(double seconds) {
        for (int i = 0, n = int(seconds * 100 + 0.5); i < n; ++i) {
            eng::Timers().Advance(0.01);
            eng::Routines().Advance(0.01);
        }
    }

    eng::Node* frame = nullptr;
    Pop_Upgrade* pop = nullptr;
};
