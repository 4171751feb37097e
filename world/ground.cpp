/*
 * Scrolls the shaft upwards step by step and wraps its pieces so that a short pattern looks
 * endless. GameManager events call higher, Rise lifts the target, and ScrollPiece::Update glides
 * towards it, asking Moving on each frame and calling Stopped on arrival. Ground also breaks the
 * block and raises GoTop on a wrap, which makes Ulluck forget its mark; StoneObj stops for good at
 * the meeting height.
 */
#include "world/ground.h"

#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "world/front_manager.h"
#include "world/world_util.h"

using GV = GameVar;

namespace {
// Prefers the manager in the node's own scene and falls back to the shared instance. Callers still
// test the result for null.
GameManager* SceneGameManager(eng::Node* n) {
    if (auto* gm = world::FindBehaviour<GameManager>(n->scene(), "gamemanager")) return gm;
    return GameManager::GetInstance();
}
}  // namespace

// The subscriber holds its own copy of alive_, so it can test the flag without touching the
// EventLink, and does nothing once the flag reads false.
void EventLink::Join(eng::Event& e, std::function<void()> fn) {
    e.Subscribe([alive = alive_, fn = std::move(fn)] {
        if (*alive) fn();
    });
}

// Height and speed share one factor, so a step lasts 0.04 seconds whatever its value. step_higher
// and Update in FrontManager use the same formulas and must stay in line.
float StepHeight() { return 100.0f + 100.0f * GV::kok_break_how_much; }
float StepSpeed() { return 2500.0f + 2500.0f * GV::kok_break_how_much; }

namespace {
// Steps queued faster than a piece glides (drill taps break a block every
// frame) would carry it past its wrap height and off the screen before it
// ever stops. Such a piece wraps on its way, by whole periods of its
// pattern, so nothing jumps.
bool WrapOnTheWay(ScrollPiece& p, float wrap_at, float wrap_to) {
    eng::Node* n = p.node;
    // Wraps only if more than one step remains above the wrap height; a nearer target is left to
    // Stopped. With a wrap from 1000 to 600 and steps of 100, a piece at 1010 heading for 1250
    // moves to 610 and 850, with 240 still to go.
    if (n->pos.y < wrap_at || p.pos_end_y <= wrap_at + StepHeight()) return false;
    const float period = wrap_at - wrap_to;
    n->pos.y -= period;
    p.pos_end_y -= period;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- ScrollPiece

void ScrollPiece::Init() { pos_end_y = node->pos.y; }

// Adds to the target, not to the current height, so steps that arrive during a glide add up.
void ScrollPiece::Rise() {
    pos_end_y += StepHeight();
    moving = true;
}

void ScrollPiece::Update(float) {
    if (!moving) return;
    node->pos.y += eng::SmoothDeltaTime() * StepSpeed();
    // Moving may end the glide itself; false then skips the arrival check, and Stopped is not
    // called.
    if (!Moving()) return;
    if (node->pos.y >= pos_end_y) {
        node->pos.y = pos_end_y;
        moving = false;
        Stopped();
    }
}

// ---------------------------------------------------------------- Ground

void Ground::Attached() {
    eng::Messages::RegisterAction(node, "Init", [this] { Init(); });
    eng::Messages::RegisterAction(node, "higher", [this] { higher(); });
}

void Ground::Created() {
    Init();
    aFrontManager = world::FindBehaviour<FrontManager>(node->scene(), "front_manager");
    if (GameManager* gm = SceneGameManager(node)) link.Join(gm->Step_Start, [this] { higher(); });
}


void Ground::higher() {
    // Only the node named exactly "ground" answers a step; another node with this behaviour would
    // otherwise break the block a second time.
    if (node->name != "ground") return;
    if (aFrontManager) aFrontManager->CrushDummy();
    Rise();
}

void Ground::Stopped() {
    // Handles the wrap when the piece comes to rest. Height and target are set together, or the
    // next Rise would start from the old target.
    if (node->pos.y < kWrapAt) return;
    node->pos.y = kWrapTo;
    pos_end_y = kWrapTo;
    if (GameManager* gm = SceneGameManager(node)) gm->GoTop();
}

bool Ground::Moving() {
    // A wrap in mid-glide raises GoTop just as one at rest does, so listeners hear of both.
    if (WrapOnTheWay(*this, kWrapAt, kWrapTo))
        if (GameManager* gm = SceneGameManager(node)) gm->GoTop();
    return true;
}

// ---------------------------------------------------------------- Gul

void Gul::Attached() {
    eng::Messages::RegisterAction(node, "Init", [this] { Init(); });
    eng::Messages::RegisterAction(node, "higher", [this] { higher(); });
}

void Gul::Created() {
    Init();
    if (GameManager* gm = SceneGameManager(node)) link.Join(gm->Step_StartGul, [this] { higher(); });
}


void Gul::higher() { Rise(); }

bool Gul::Moving() {
    WrapOnTheWay(*this, kWrapAt, kWrapTo);
    return true;
}

void Gul::Stopped() {
    if (node->pos.y < kWrapAt) return;
    node->pos.y = kWrapTo;
    pos_end_y = kWrapTo;
}

// ---------------------------------------------------------------- StoneObj

void StoneObj::Created() {
    if (GameManager* gm = SceneGameManager(node)) link.Join(gm->Step_Start, [this] { higher(); });
}


// Each showing starts from the same height, with the target level with it, so earlier steps do not
// count.
void StoneObj::Shown() {
    node->pos.y = kStartHeight;
    pos_end_y = kStartHeight;
}

void StoneObj::higher() {
    // Only a tombstone on show climbs; the hidden carrier waits at its start.
    if (!node->active_in_hierarchy()) return;
    Rise();
}

bool StoneObj::Moving() {
    // Stops at the meeting height even if the target lies higher. The energy starts from 0 there,
    // and false keeps Update from treating this as a normal arrival.
    if (node->pos.y < kMeetHeight) return true;
    node->pos.y = kMeetHeight;
    moving = false;
    GV::STONE_MEET = true;
    GV::stone_energy = 0;
    return false;
}

// ---------------------------------------------------------------- Ulluck

void Ulluck::Created() {
    if (GameManager* gm = SceneGameManager(node)) {
        link.Join(gm->GoTop, [this] { aGoTop(); });
        link.Join(gm->GroundInit, [this] { aGroundInit(); });
    }
}


void Ulluck::Update(float) {
    // Marks once per pass; the flag spares the height test until GoTop or GroundInit clears it.
    if (marked || node->WorldPos().y < kMarkHeight) return;
    node->color = eng::Color{255, 255, 255, 255};
    node->order = kOrderPassed;
    marked = true;
}

void Ulluck::aGoTop() {
    marked = false;
    node->order = kOrderWaiting;
}

void Ulluck::aGroundInit() { aGoTop(); }
