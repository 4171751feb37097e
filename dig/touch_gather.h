#pragma once
// The work loop: taps become coins, spent health, swings and broken ground;
// health recovers and oxygen drains while the miner is underground.
// One instance in the game scene, tag "touch_gather".
#include <string>

#include "core/big_int.h"
#include "core/economy.h"
#include "engine/node.h"

class GameManager;
class FrontScene;
class HudServices;
class MinerLook;
class kim_miner;

class TouchGather : public eng::Behaviour {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;
    void Update(float dt) override;

    // --- taps and blows
    void TouchHand();
    void TapCheck();
    void GameActivate();
    void kim_work_touch();
    void BreakGround();
    void SetBlockEnergy();
    BigInt GetBlockEnergy(const BigInt& meter) const;
    void EarnCoin();
    void AttackPower();
    void auto_touch_start();
    void auto_touch_stop();
    void kim_stop();
    void kim_go();
    void tire();
    void HideKim(bool tt);
    void kim_skill();
    void deep_gum();

    // --- health and oxygen
    BigInt GetHP_somo_amount() const;
    void StartInvokeHealthPlus();
    void IncreaseHealth();
    void SetUpgrade_HP_amount();
    void Init_ox();
    void SetUpgrade_OX_amount();
    void StartInvokeOxMinus();
    void DecreaseOx();
    BigInt get_ox_somo();
    void kim_up(const std::string& a);
    void Check_ox_charge();
    void Check_ox_charge_in_upgrade();
    void Why_Ox_Con_End();

    // --- drill and lightning gauges
    void SetDrillFillGage();
    void decreseDrillFill();
    void SetSkillFillGage();
    void decreseSkillFill();

    // managers and views, found when the scene starts
    GameManager* aGameManager = nullptr;
    FrontScene* aFrontManager = nullptr;
    HudServices* aUIManager = nullptr;
    kim_miner* akim_miner = nullptr;
    MinerLook* akim_main = nullptr;

    // work loop state
    int earn_tap = Economy().dig.taps_per_earning;
    int INC = 0;
    bool TIRED = false;
    BigInt block_energy{0};
    BigInt my_nujuk_damage{0};
    bool HANBANG = false;
    float deep = 0;
    BigInt power_temp{0};

    // scene references (any may be missing in a partial scene)
    eng::Node* kim_gage_img = nullptr;    // block gauge; its grandparent is the gauge group
    eng::Node* kim_energy_txt = nullptr;
    eng::Node* kim_earn_t = nullptr;      // where floating texts appear
    eng::Node* kim_canvas_t = nullptr;    // what they are placed under
    eng::Node* health_cooldownImg = nullptr;
    eng::Node* hp_energy_txt = nullptr;
    eng::Node* health_gauge_icon = nullptr;
    eng::Node* hp_rest_tag = nullptr;     // "resting" tag under the health gauge
    eng::Node* ox_cooldownImg = nullptr;
    eng::Node* ox_energy_txt = nullptr;
    eng::Node* deep_ox_somo_txt = nullptr;
    eng::Node* drillfill_image = nullptr;
    eng::Node* skillfill_image = nullptr;
    eng::Node* ThunNotice = nullptr;
    eng::Node* drill_ani = nullptr;       // plays "drill"; its parent slides in drill mode
    eng::Node* effect = nullptr;          // plays "rocket"

    eng::Color _color{0, 0, 255, 255};   // oxygen warning colour, kept between warnings

    // Block gauge fill as the loop keeps it (0..1), also when the gauge node is missing.
    float block_fill() const { return block_fill_; }
    float ox_fill() const { return ox_fill_; }
    float hp_fill() const { return hp_fill_; }
    float drill_fill() const { return drill_fill_; }
    float skill_fill() const { return skill_fill_; }
    void set_drill_fill(float f);
    void set_skill_fill(float f);

private:
    void RegisterOperations();
    void RegisterGaugeOperations();
    void FindSceneRefs();
    void HandleTouches();
    void EarningTap();
    void BecomeTired();
    void ShowRest(bool on);
    void ExplainRest();
    void SetBreakClass(const BigInt& power);
    void CheckGauge();
    void SetBlockFill(float f);
    void SetHpFill(float f);
    void SetOxFill(float f);
    void ShowHp();
    void ShowOx();
    void StartOxWarning();
    void StopOxWarning();
    void OxWarningTick();
    void OxRunOut();
    void OxChargeTick(bool quiet);
    void FireDrill();
    void EndDrill();
    void FireSkill();
    void EndSkill();
    void SetDrillParentX(float x);
    void ShowFloatingText(const std::string& template_name, const std::string& text);
    void PlayAnim(eng::Node* anim, const std::string& clip);

    float block_fill_ = 0;
    float hp_fill_ = 0;
    std::string hp_fill_sprite_, hp_icon_sprite_;  // the gauge's own pictures, back after a rest
    int rest_told_ = -1;                           // rests explained so far; -1 until read
    float ox_fill_ = 0;
    // The oxygen use text as last formed, for the value and language it was formed for.
    struct {
        BigInt somo = -1;
        std::string lan, text;
    } somo_shown_;
    float drill_fill_ = 0;
    float skill_fill_ = 0.2f;
};
