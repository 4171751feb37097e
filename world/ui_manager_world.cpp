#include "world/ui_manager_world.h"

#include "world/ui_manager_bisuk.h"
#include "world/ui_manager_depth.h"
#include "world/ui_manager_egg.h"
#include "world/ui_manager_rocket.h"

// The parts are made when the HUD registers its operations.
UIManagerWorld::UIManagerWorld() = default;
UIManagerWorld::~UIManagerWorld() = default;
