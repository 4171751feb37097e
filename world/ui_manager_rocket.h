#pragma once
// The rocket room's share of UIManager: the door, the ending objects and the
// camera moves of the surface trips.
#include "engine/node.h"
#include "engine/routine.h"
#include "world/ui_manager_world.h"

class screen_move;

struct UIManagerWorld::RocketPart {
    eng::Node* SCREEN_MOVE = nullptr;
    screen_move* door = nullptr;
    eng::Node *Water_Obj = nullptr, *Girum_Obj = nullptr, *EndingPop = nullptr;
    eng::Node* StoryStartObj = nullptr;
    eng::RoutineHandle ending = eng::kNoRoutine;
    void Find(eng::Scene& scene);
    bool DoorRunning() const;
    void StartDoor();
};

// Camera spots of the surface trips.
inline constexpr eng::Vec2 kDigCamera{0, 300};
inline constexpr eng::Vec2 kRocketCamera{-2600, 514};
