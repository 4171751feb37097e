/*
 * Moves the small figures around the field and switches their stick figure between standing and
 * walking. The walkers move their own node, while the pose goes through the figure's "idle"
 * parameter. Timers, frame updates and named messages drive them: StickAnimator hands clip events
 * to its parent node, where Jungein or FarmWalkerMover starts a walk, and LateUpdate then steps
 * toward the goal until it is near enough. Messages are registered in Attached and partners are
 * looked up in Created, so both ends of a pair tolerate a partner that was not found.
 */
#include "world/ambience_walk.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/ambience_pass.h"
#include "world/world_util.h"

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

namespace ambience {

// The sign is set from the absolute value, not flipped, so repeated calls with the same side
// change nothing and the size is kept: -0.8 turned to the front gives 0.8.
void Face(eng::Node& n, bool back) { n.scale.x = back ? -std::fabs(n.scale.x) : std::fabs(n.scale.x); }

bool FacingBack(const eng::Node& n) { return n.scale.x < 0; }

void SetIdle(eng::Node* figure, bool on) {
    if (figure) figure->anim_params["idle"] = on ? 1.0f : 0.0f;
}

// Undoes the parent's offset and scale: with the parent at 100 and scale 2, a world x of 500
// becomes 200. A zero scale cannot be divided by, so n's own x comes back and the distance reads
// as 0.
float LocalX(const eng::Node& n, const eng::Node& other) {
    const eng::Node* p = n.parent();
    if (!p) return other.WorldPos().x;
    const float sx = p->WorldScale().x;
    return sx == 0 ? n.pos.x : (other.WorldPos().x - p->WorldPos().x) / sx;
}

// Lands exactly on the target once it is within one step, which keeps a figure from swinging
// around it: from 0 with step 5.5, a target of 4 gives 4 and a target of 10 gives 5.5.
float StepToward(float x, float target, float step) {
    if (std::fabs(target - x) <= step) return target;
    return x + (target > x ? step : -step);
}

}  // namespace ambience

std::string StickAnimator::ClipsPath() {
    const char* env = std::getenv("TOSEONG_ASSETS");
    // An environment variable that is set but empty counts as unset.
    const std::string base = env && *env ? env : TOSEONG_ASSET_DIR;
    return base + "/anim/stickman.json";
}

void StickAnimator::Attached() {
    // The static makes the first figure load the file; later ones share the same clips.
    static const std::shared_ptr<const eng::AnimController> clips = eng::AnimController::FromFile(ClipsPath());
    SetController(clips);
    for (const char* ev : {"Go_To_Kim", "Search"}) {
        // Both events go to the parent, but "Search" changes its name and carries "1", the value
        // that makes FindCloseTong start the running pose.
        OnEvent(ev, [this, name = std::string(ev)] {
            // The figure's rest ends with a search that sets it running.
            if (eng::Node* p = node->parent()) eng::Messages::Send(p, name == "Search" ? "FindCloseTong" : name, name == "Search" ? "1" : "");
        });
    }
}

void SkySheep::LateUpdate(float) {
    const bool left = ambience::FacingBack(*node);
    node->pos.x += (left ? -run_speed : run_speed) * ambience::FrameTime();
    // The heading lives in the sign of the scale. Each limit is tested only while moving toward
    // it, so a sheep still beyond the edge on the next frame does not turn again.
    if (!left && node->pos.x > kRight) ambience::Face(*node, true);
    else if (left && node->pos.x < kLeft) ambience::Face(*node, false);
}

void DeskFace::LateUpdate(float) {
    node->pos.y += kSpeed * ambience::FrameTime() * d_;
    // The direction is assigned, not negated, for a frame may still lie beyond the limit. The 172
    // units between the limits take about 2.15 s at speed 80.
    if (node->pos.y > kTop) d_ = -1;
    else if (node->pos.y < kBottom) d_ = 1;
}

void Gigu_Man::Shown() {
    // Being shown again while the timer runs must not add a second one, which would upset the
    // five-second rhythm.
    eng::Timers().InvokeRepeatingUnlessPending(this, "swap", kPeriod, kPeriod, [this] {
        ambience::Face(*node, !ambience::FacingBack(*node));
    });
}

void Security::Created() {
    figure_ = node->Find("stickman");
    if (figure_) figure_->anim_speed = kAnimSpeed;
    ambience::SetIdle(figure_, false);
    walking_ = true;
    target_ = left;
    ambience::Face(*node, true);
    // patrol and turn schedule each other from here on, so walking and resting alternate without a
    // repeating timer.
    eng::Timers().Invoke(this, "patrol", kWalk, [this] { patrol(); });
}

void Security::patrol() {
    walking_ = false;
    ambience::SetIdle(figure_, true);
    eng::Timers().Invoke(this, "turn", kRest, [this] { turn(); });
}

void Security::turn() {
    walking_ = true;
    ambience::SetIdle(figure_, false);
    // Exact comparison works because target_ is only ever a copy of left or right.
    const bool was_left = target_ == left;
    target_ = was_left ? right : left;
    ambience::Face(*node, !was_left);
    eng::Timers().Invoke(this, "patrol", kWalk, [this] { patrol(); });
}

void Security::LateUpdate(float) {
    // The step is per call, not per second: at 60 calls a second a 10 s walk covers 1500 units, so
    // the timer usually ends a leg before the target does.
    if (walking_) node->pos.x = ambience::StepToward(node->pos.x, target_, kStep);
}

void Jungein::Attached() { eng::Messages::RegisterAction(node, "Go_To_Kim", [this] { Go_To_Kim(); }); }

void Jungein::Created() {
    figure_ = node->Find("stickman");
    ambience::SetIdle(figure_, true);
    if (eng::Scene* s = node->scene()) goal_ = s->Find("Jungein_t");
}

void Jungein::Go_To_Kim() {
    if (eng::Timers().IsPending(this, "rest")) return;
    walking_ = true;
    ambience::SetIdle(figure_, false);
}

void Jungein::LateUpdate(float) {
    if (!walking_ || !goal_ || goal_->destroyed()) return;
    const float gx = ambience::LocalX(*node, *goal_);
    if (std::fabs(gx - node->pos.x) < kNear) {
        walking_ = false;
        ambience::SetIdle(figure_, true);
        // The callback is empty because the pending timer is itself the flag: Go_To_Kim ignores
        // requests until it runs out.
        eng::Timers().Invoke(this, "rest", kWait, [] {});
        return;
    }
    node->pos.x = ambience::StepToward(node->pos.x, gx, kStep);
}

void Jungein_Foot::Attached() { eng::Messages::RegisterAction(node, "SoundOn", [this] { SoundOn(); }); }

void Jungein_Foot::SoundOn() { ambience::Play("foot"); }

void Meeting_Kim::Shown() { ambience::SetIdle(node->Find("stickman"), true); }

void FarmWalker::Attached() {
    eng::Messages::RegisterAction(node, "RunMan", [this] { RunMan(); });
    eng::Messages::RegisterAction(node, "IdleMan", [this] { IdleMan(); });
    eng::Messages::RegisterAction(node, "Directioin_Left", [this] { Directioin_Left(); });
    eng::Messages::RegisterAction(node, "Directioin_Right", [this] { Directioin_Right(); });
}

void FarmWalker::Created() {
    if (mover) return;
    if (eng::Scene* s = node->scene())
        if (eng::Node* m = s->FindWithTag("FarmWalkerMover")) mover = m->Get<FarmWalkerMover>();
}

void FarmWalker::RunMan() { ambience::SetIdle(node, false); }
void FarmWalker::IdleMan() { ambience::SetIdle(node, true); }
void FarmWalker::Directioin_Left() { ambience::Face(*node, true); }
void FarmWalker::Directioin_Right() { ambience::Face(*node, false); }

void FarmWalkerMover::Attached() {
    eng::Messages::RegisterAction(node, "Search", [this] { Search(); });
    eng::Messages::RegisterActionWithText(node, "FindCloseTong",
                                          [this](const std::string& a) { FindCloseTong(std::atoi(a.c_str())); });
}

void FarmWalkerMover::Created() {
    if (walker) return;
    if (eng::Scene* s = node->scene())
        if (eng::Node* w = s->FindWithTag("FarmWalker")) walker = w->Get<FarmWalker>();
}

// Only the value 1 starts the running pose; Search passes 2 and text that is no number arrives as
// 0, and both still pick a goal and move. If no tong is found, the earlier goal and movement stay
// as they were.
void FarmWalkerMover::FindCloseTong(int i) {
    eng::Scene* s = node->scene();
    if (!s) return;
    const float x = node->WorldPos().x, y = node->WorldPos().y;  // nearest in the scene
    eng::Node* best = nullptr;
    float best_d = std::numeric_limits<float>::infinity();
    for (eng::Node* t : s->FindAllWithTag("tong")) {
        const eng::Vec3 p = t->WorldPos();
        const float d = std::hypot(p.x - x, p.y - y);
        if (d < best_d) {  // strictly nearer: the first found keeps a tie
            best_d = d;
            best = t;
        }
    }
    if (!best) return;
    goal_ = best;
    GameVar::FARMING = true;
    if (i == 1 && walker) walker->RunMan();
    moving_ = true;
    const bool right = ambience::LocalX(*node, *goal_) > node->pos.x;
    // The side is fixed at search time and later selects the stopping distance in LateUpdate.
    dir_ = right ? "R" : "L";
    if (walker) {
        ambience::Face(*walker->node, !right);
        walker->node->pos.x = right ? 0 : kLeftFigureX;
    }
}

void FarmWalkerMover::LateUpdate(float) {
    if (!moving_ || !goal_) return;
    if (goal_->destroyed()) {
        moving_ = false;
        goal_ = nullptr;
        return;
    }
    const float gx = ambience::LocalX(*node, *goal_);
    const float stop = dir_ == "L" ? kStopLeft : kStopRight;
    // Going right from 0 to a goal at 1000, 176 steps reach 792, where the gap of 208 is below 210
    // and the walk ends.
    if (std::fabs(gx - node->pos.x) < stop) {
        moving_ = false;
        if (walker) walker->IdleMan();  // arrived: stand, until the next search
        return;
    }
    node->pos.x = ambience::StepToward(node->pos.x, gx, kStep);
}

void Staff_Move::Attached() { eng::Messages::RegisterAction(node, "GameEnd", [this] { GameEnd(); }); }
void Staff_Move::GameEnd() { node->Destroy(); }

void Staff_Talk::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& te) { SetText(te); });
}

void Staff_Talk::SetText(const std::string& te) {
    if (eng::Node* t = node->Find("txt")) world::SetText(t, te);
}
