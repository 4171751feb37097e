/*
 * Counts down in pictures before the egg's timed part begins, and settles a broken egg when the
 * application loses the foreground or quits. TimeCount starts its timer when shown and cancels it
 * when hidden, so only a countdown that runs out reaches StartEggTime. EggWatch sends pause, focus
 * loss and quit through the same Settle.
 */
#include "world/egg_count.h"

#include <string>

#include "core/game_var.h"
#include "engine/scheduler.h"
#include "world/ui_manager_world.h"
#include "world/world_util.h"

void TimeCount::Shown() {
    // Reset on each showing. With these periods 3 appears at once, 2 after 1.5 s, 1 after 2.5 s,
    // and the egg starts at 3.5 s.
    count = 3;
    ShowCount();
    eng::Timers().InvokeRepeating(this, "count_down", kFirst, kPeriod, [this] { count_down(); });
}

// A countdown hidden early (the player walked out) starts nothing.
void TimeCount::Hidden() { eng::Timers().Cancel(this, "count_down"); }

void TimeCount::ShowCount() {
    if (eng::Node* img = node->FindDescendant("count_img")) img->sprite = "egg/count_" + std::to_string(count);
}

void TimeCount::count_down() {
    count -= 1;
    if (count > 0) {
        ShowCount();
        return;
    }
    // The timer repeats, so it has to be stopped here or the count would go on below zero.
    eng::Timers().Cancel(this, "count_down");
    GameVar::POP_UP = false;
    if (auto* ui = world::FindBehaviour<UIManagerWorld>(node->scene(), "ui_manager")) ui->StartEggTime();
    node->SetActive(false);
}

void EggWatch::Settle() {
    auto* ui = world::FindBehaviour<UIManagerWorld>(node->scene(), "ui_manager");
    // Pause and focus loss may both arrive for one departure; the save is made only when
    // FinishBrokenEgg reports true.
    if (ui && ui->FinishBrokenEgg()) GameVar::Save();
}

void EggWatch::AppPaused(bool paused) {
    if (paused) Settle();
}
void EggWatch::AppFocus(bool focused) {
    if (!focused) Settle();
}
void EggWatch::AppQuit() { Settle(); }
