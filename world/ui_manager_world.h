#pragma once
// UIManager's share in the world room: the depth meter and ground layers, the
// tombstone messages, the rocket and the endings, the egg dungeon. UIManager
// (shell/ui_manager.h) is this with the HUD on top, so `UIManager.NextMeter`
// and the rest are found here. The few HUD operations the world's parts use
// are declared at the end and answered by UIManager.
//   world/ui_manager_depth.cpp   depth meter and ground layers
//   world/ui_manager_bisuk.cpp   tombstone messages and blessings
//   world/ui_manager_rocket.cpp  rocket, door moves and endings
//   world/ui_manager_egg.cpp     the egg dungeon
#include <memory>
#include <optional>
#include <string>

#include "core/big_int.h"
#include "core/hud_services.h"
#include "engine/node.h"

class FrontManager;
class TouchGather;
class GameManager;

class UIManagerWorld : public eng::Behaviour, public HudServices {
public:
    UIManagerWorld();
    ~UIManagerWorld() override;

    // --- depth meter and ground layers (world/ui_manager_depth.cpp)
    void NextMeter();
    void meter_count();
    void Force_Current_meter();
    void Meter_Init();
    void InitGround();
    void level_2_ground();
    void level_3_ground();
    void level_4_ground();
    void level_5_ground();
    void Set_ox_Somo_deep(int a);
    BigInt meter_c{0};
    // The counter's step for power_besu == counted_besu_ (none counted yet when empty).
    std::optional<float> counted_besu_;
    BigInt count_step_{1};

    // --- tombstones (world/ui_manager_bisuk.cpp)
    void bisuk_message_ok();
    void bisuk_message_close();
    void wow();
    void bisuk_1();
    void bisuk_2();
    void bisuk_3();
    void bisuk_touch();
    void tuzaza_touch();

    // --- rocket and endings (world/ui_manager_rocket.cpp)
    void in_rocket();
    void in_rocket_move();
    void out_move();
    void out_ground();
    void in_egg();
    void find_water();
    void ending_start();
    void Ending();
    void ReDig();
    void find_girum();
    void ending_start_1();
    void Ending_1();

    // --- egg dungeon (world/ui_manager_egg.cpp)
    void in_egg_move();
    void Set_Egg_UI(bool tt);
    void StartEggTime();
    void start_egg_time();
    void StopEggTime();
    void AttackEgg();
    void break_egg();
    void egg_pill_btn();
    void pill_start();
    void out_move_egg();
    void EggDoorIn();   // behind the closed door, WHICH 2
    void EggDoorOut();  // behind the closed door, WHICH 3
    bool LeaveEgg();    // out_ground's egg side: false while he still swings
    bool MinerIdle() const;
    bool FinishBrokenEgg();  // pays a broken egg's pickaxe now; false when none waits

    // managers, found by tag when the HUD starts
    FrontManager* aFrontManager = nullptr;
    TouchGather* aTouchGather = nullptr;
    GameManager* aGameManager = nullptr;

    // Each room keeps its own scene references and scratch values in its
    // own struct, defined in that room's header.
    struct DepthPart;   // world/ui_manager_depth.h
    struct BisukPart;   // world/ui_manager_bisuk.h
    struct RocketPart;  // world/ui_manager_rocket.h
    struct EggPart;     // world/ui_manager_egg.h

    // The HUD's own operations that the world's parts call (shell/).
    virtual void off_pop() = 0;
    virtual void Set_sangdan_btn_ground(bool on) = 0;
    virtual void Set_hadan_btn_ground(bool on) = 0;
    virtual void SetHide_SetChubok_Alarm(bool on) = 0;
    virtual void hideStarGage(bool on) = 0;
    virtual void SetChubok_Alarm() = 0;
    virtual void Upjuk_Alarm(bool on) = 0;
    virtual void SetGllitering_Egg() = 0;
    virtual void SetGllitering_Arti() = 0;
    virtual void SetGllitering_Star() = 0;
    virtual void show_kok_pop() = 0;

protected:
    void RegisterDepthOperations();   // world/ui_manager_depth.cpp
    void RegisterBisukOperations();   // world/ui_manager_bisuk.cpp
    void RegisterRocketOperations();  // world/ui_manager_rocket.cpp
    void RegisterEggOperations();     // world/ui_manager_egg.cpp
    void CreatedDepth();              // world/ui_manager_depth.cpp: part of the opening
    void CreatedBisuk();
    void CreatedRocket();
    void CreatedEgg();

private:
    void LeaveAfterFail();

    std::unique_ptr<DepthPart> depth_;
    std::unique_ptr<BisukPart> bisuk_;
    std::unique_ptr<RocketPart> rocket_;
    std::unique_ptr<EggPart> egg_;
};
