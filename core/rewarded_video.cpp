/*
 * Forwards a video request to the installed handler; with none, it shows a message if a HUD exists
 * and returns false.
 */
#include "core/rewarded_video.h"

#include "core/game_var.h"
#include "core/hud_services.h"

namespace {
RewardedVideo::Handler& Request() {
    static RewardedVideo::Handler request = nullptr;
    return request;
}
}  // namespace

void RewardedVideo::Install(Handler request) { Request() = request; }

bool RewardedVideo::RequestVideo(eng::Node* from, int sort) {
    if (Handler request = Request()) return request(from, sort);
    if (HudServices* hud = HudServices::Of(from)) hud->ShowMessage(2, GameVar::Translate("로딩중입니다"));
    return false;
}
