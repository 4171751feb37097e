#include "dig/kim_animator.h"

#include <cstdlib>
#include <memory>

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

std::string KimAnimator::ClipsPath() {
    const char* env = std::getenv("TOSEONG_ASSETS");
    const std::string base = env && *env ? env : TOSEONG_ASSET_DIR;
    return base + "/anim/kim.json";
}

void KimAnimator::Attached() {
    // Loaded once per process: every copy of the figure shares the clips.
    static const std::shared_ptr<const eng::AnimController> clips =
        eng::AnimController::FromFile(ClipsPath());
    SetController(clips);
}
