#pragma once
// What every room asks of the HUD: a message or a warning, a counter shown
// anew, whether a popup holds the gate, a dialogue, a sound. The HUD
// (`UIManager`, shell/ui_manager.h) answers them; it sits above the rooms, so
// they reach it only through this. A scene without a HUD (a test's fixture)
// gives no HudServices, and the rooms then go on without one.
//
// Everything else the rooms ask of the HUD they send by name through
// HudServices::Send ("SetButtons", "Set_hadan_btn_ground" with "1").
#include <string>

namespace eng {
class Node;
class Scene;
}  // namespace eng

class PopupStack;

class HudServices {
public:
    // The message pop (kind 1 rings "present", kind 2 "alam"), its quiet
    // form, and the warning strip.
    virtual void ShowMessage(int kind, const std::string& text) = 0;
    virtual void ShowMessageMute(const std::string& text) = 0;
    virtual void ShowWarn(const std::string& text) = 0;
    // Starts the dialogue whose first page is KEY.
    virtual void ConVer(const std::string& key) = 0;

    // The counters, shown anew from the game's state.
    virtual void SetJawon() = 0;
    virtual void SetCoin() = 0;
    virtual void SetGold() = 0;
    virtual void SetStar() = 0;
    virtual void SetStarTxt() = 0;

    // True while a popup (or the short pause after one) holds the gate.
    virtual bool isPopup() const = 0;

    // The one order of everything open over the game (core/popup_stack.h).
    virtual PopupStack* Popups() { return nullptr; }

    // The HUD of a scene: the behaviour on the node tagged "ui_manager".
    static HudServices* Of(eng::Scene* scene);
    static HudServices* Of(const eng::Node* from);

    // One of the HUD's operations by name, in FROM's scene; nothing happens
    // when that scene has no HUD.
    static void Send(const eng::Node* from, const std::string& op, const std::string& arg = {});

    // A sound effect by name, through the run's sound manager; it plays with
    // or without a HUD. Nothing plays until the sound manager installs itself.
    static void PlaySound(const std::string& name);
    using SoundPlayer = void (*)(const std::string& name);
    static void InstallSound(SoundPlayer play);

protected:
    ~HudServices() = default;
};
