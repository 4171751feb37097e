#pragma once
// Puts the engine's process-wide services back to a clean state around a test.
#include <gtest/gtest.h>

#include "engine/behaviour_registry.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/time.h"

inline void ResetEngine() {
    eng::Scenes::Reset();
    eng::Timers().Clear();
    eng::Routines().Clear();
    eng::Input::Reset();
    eng::SetTimeScale(1);
    eng::Messages::ClearClassWide();
    eng::BehaviourRegistry::Clear();
}

class FreshEngine : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }
};
