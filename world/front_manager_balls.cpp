// The red and black balls: each one used starts a timed boost with its
// countdown on the ball button; a ball while its boost runs waits.
#include <string>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/translate.h"
#include "engine/scheduler.h"
#include "world/front_manager.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;
using world::Show;


}  // namespace

// ---------------------------------------------------------------- ball boosts

void FrontManager::RedBall_1() {
    StartBall(GV::RED_BALL, GV::RED_TIME, red_time, "redball_time", "레드볼이 없습니다",
              &FrontManager::redball_time);
}

void FrontManager::BlackBall() {
    StartBall(GV::BLACK_BALL, GV::BLACK_TIME, black_time, "blackball_time", "블랙볼이 없습니다",
              &FrontManager::blackball_time);
}

// Both balls share this path, with count, flag and seconds bound by reference to the caller's own
// variables, so the changes below land directly in GameVar and in red_time or black_time.
void FrontManager::StartBall(int& count, bool& flag, int& seconds, const char* timer,
                             const char* empty_text, void (FrontManager::*tick)()) {
    // Either running boost blocks both balls, so at most one boost is active and the shared glow
    // has one owner.
    if ((aUIManager && aUIManager->isPopup()) || GV::KIM_STOP || GV::POP_UP || GV::RED_TIME || GV::BLACK_TIME)
        return;
    if (count <= 0) {
        if (aUIManager) aUIManager->ShowMessage(2, empty_text);
        return;
    }
    // Tested before the count is touched, so a press that meets a timer still pending costs no
    // ball.
    if (eng::Timers().IsPending(this, timer)) return;
    count -= 1;
    SetBall();
    seconds = Economy().ball_boost_seconds;
    // The address of seconds tells which ball this is, since the two values could be equal.
    ShowBallTime(&seconds == &red_time ? red_time_txt : black_time_txt, seconds);
    // The flag changes before the recalculation, here and in BallTick, so the recalculation runs
    // with the new boost state.
    flag = true;
    GV::calurate_earn_total_kim();
    world::PlaySound("yap");
    // The first tick comes after a full second: a boost of 30 shows 30 at once, 29 a second later,
    // and ends on the 30th tick.
    eng::Timers().InvokeRepeating(this, timer, 1.0f, 1.0f, [this, tick] { (this->*tick)(); });
    SetBallGlow(true);
}

void FrontManager::redball_time() { BallTick(GV::RED_TIME, red_time, red_time_txt, "redball_time"); }
void FrontManager::blackball_time() { BallTick(GV::BLACK_TIME, black_time, black_time_txt, "blackball_time"); }

void FrontManager::BallTick(bool& flag, int& seconds, eng::Node* time_txt, const char* timer) {
    seconds -= 1;
    ShowBallTime(time_txt, seconds);
    if (seconds > 0) return;
    Show(time_txt, false);
    flag = false;
    GV::calurate_earn_total_kim();
    world::SetText(time_txt, "0");
    // The name must be the one StartBall used, or the countdown would go on below zero.
    eng::Timers().Cancel(this, timer);
    SetBallGlow(false);
}

void FrontManager::ShowBallTime(eng::Node* txt, int seconds) {
    if (!txt) return;
    // The closing zero is written without showing the label, which BallTick then hides.
    if (seconds > 0) Show(txt, true);
    txt->text = std::to_string(seconds);
}

void FrontManager::SetBallGlow(bool on) {
    Show(Hugwang, on);
    Show(Fever, on);
}

void FrontManager::SetBall() {
    world::SetText(redball_num_txt, Tr("레드볼\nX{0}", {std::to_string(GV::RED_BALL)}));
    world::SetText(blackball_num_txt, Tr("블랙볼\nX{0}", {std::to_string(GV::BLACK_BALL)}));
}
