#pragma once
// The digging figure "kim": who digs (김만석, wife, son, daughter), what he
// wears, the pickaxe in hand, the tired face, the events of the swing and of
// the lightning strike, and the family relay.
#include <string>

#include "dig/front_scene.h"
#include "engine/node.h"

class HudServices;
class FrontManager;
class TouchGather;

class kim_main : public eng::Behaviour, public MinerLook {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;
    void Shown() override;     // rebuilds the look from the saved state

    void kok_setting();
    void tugu_setting(const std::string& e_n, int tt);
    void mask_setting(const std::string& e_n, int tt);
    void sinbal_setting(const std::string& e_n, int tt);
    void health_setting(const std::string& e_n);
    void ox_tong_equip(bool tt);
    void first_tugu_setting();
    void first_mask_setting();
    void first_sinbal_setting();
    void first_health_setting();

    void TiredFaceStart() override;
    void TiredFaceEnd() override;
    void ChangeMan() override;

    void Sound_kok();
    void Skill_Atack();
    void skill_end();
    void thun();  // hides the lightning pictures

    // Face part names of the four diggers, in relay order.
    static constexpr const char* kKimFace = "얼굴라인";
    static constexpr const char* kWifeFace = "얼굴라인_부인";
    static constexpr const char* kSunFace = "아들모자라인";
    static constexpr const char* kDdalFace = "얼굴라인_딸";

    // The face now shown ("" when none of the four plain faces is).
    std::string CurrentFace() const;
    bool IsPartShown(const std::string& part) const;

    HudServices* aUIManager = nullptr;
    FrontManager* aFrontManager = nullptr;
    TouchGather* aTouchGather = nullptr;
    eng::Node* t = nullptr;  // own node
    eng::Node* thun_obj = nullptr;
    eng::Node* thun_big_obj = nullptr;

private:
    void RegisterOperations();
    void FindManagers();
    eng::Node* Part(const std::string& name) const;
    void ShowPart(const std::string& name, bool on);
    void SetDigger(const std::string& face);
    void SetStandingFaces(const std::string& digger);
    void SwapFace(bool to_tired);
    void ShowRestSign(bool on);
};
