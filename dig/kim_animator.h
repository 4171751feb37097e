#pragma once
// The digging figure's animator: the engine's Animator with the figure's
// clips (assets/anim/kim.json) loaded when it is attached.
#include <string>

#include "engine/animator.h"

class KimAnimator : public eng::Animator {
public:
    void Attached() override;
    // $TOSEONG_ASSETS/anim/kim.json, else the source tree's.
    static std::string ClipsPath();
};
