/*
 * Steps passing and scrolling scenery along and times when pieces arrive, sound and go. The movers
 * ignore the frame time handed to LateUpdate and scale their speed by ambience::FrameTime(), while
 * Far_gun derives its place from another node. Delayed work is armed in Created() as named timers,
 * and the spawner re-arms its own after each turn. Messages registered in Attached() start and
 * stop the tractor and the chips.
 */
#include "world/ambience_pass.h"

#include <cmath>

#include "core/hud_services.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"

namespace ambience {

float FrameTime() { return eng::SmoothDeltaTime(); }

void Play(const std::string& sound) {
    HudServices::PlaySound(sound);
}

// The source is built on the first call and shared by Dust and the spawners, so an extra draw in
// one shifts the numbers the others get.
eng::RandomSource& Rng() {
    static eng::RandomSource source(0x5A7E2Bu);
    return source;
}

}  // namespace ambience

namespace {

// The absolute value keeps left below right for a mirrored node: width 100 at scale -1 still gives
// a half-width of 50. Rotation is not taken into account.
eng::Rect WorldBox(const eng::Node& n) {
    const eng::Vec3 p = n.WorldPos();
    const eng::Vec2 s = n.WorldScale();
    const float hw = std::fabs(n.size.x * s.x) / 2, hh = std::fabs(n.size.y * s.y) / 2;
    return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

void RemoveAfter(eng::Behaviour* b, float seconds) {
    eng::Node* n = b->node;
    eng::Timers().Invoke(b, "remove", seconds, [n] { n->Destroy(); });
}

}  // namespace

// Moved at the first timer pass rather than inside Created(): the scene is
// still calling Created() on this subtree's behaviours then.
void AmbienceMount::Created() {
    eng::Timers().Invoke(this, "mount", 0, [this] { Mount(); });
}

void AmbienceMount::Mount() {
    eng::Scene* scene = node->scene();
    eng::Node* front = scene ? scene->FindWithTag("front_manager") : nullptr;
    // Without a front node, or when already beneath it, the node stays where it is, which makes a
    // repeated mount harmless.
    if (!front || front->IsAncestorOf(node)) return;
    std::unique_ptr<eng::Node> self = node->Detach();
    // Detach() hands over ownership, so the subtree must be passed on to the new parent or it
    // would die with the pointer.
    if (self) front->AddChild(std::move(self));
}

void Bird::LateUpdate(float) {
    eng::Vec3& p = node->pos;
    p.x += ScrollSpeed * ambience::FrameTime();
    p.z = 661;
    // The flag limits the crow to one per crossing, since x stays past kCrowX for many frames; the
    // wrap below clears it.
    if (!crowed_ && p.x >= kCrowX) {
        crowed_ = true;
        ambience::Play("crow");
    }
    if (p.x >= kWrapAt) {
        p.x = kWrapTo;
        crowed_ = false;
    }
}

void RollingBG::LateUpdate(float) {
    eng::Vec3& p = node->pos;
    p.x -= ScrollSpeed * ambience::FrameTime();
    p.z = 661;
    // The strip jumps 1348 units right, about every 19 s at speed 70.
    if (p.x <= kWrapAt) p.x = kWrapTo;
}

void SprintBG::LateUpdate(float) {
    eng::Vec3 w = node->WorldPos();
    w.x -= ScrollSpeed * ambience::FrameTime();
    w.y = kY;
    w.z = kZ;
    if (w.x <= kWrapAt) w = {51, kY, 100};
    node->SetWorldPos(w);
}

void Dust::Created() {
    // The height is drawn once and written back every frame, so changes made to it elsewhere do
    // not last.
    y_ = node->pos.y + float(ambience::Rng().Range(-100, 500));
    RemoveAfter(this, kLife);
}

void Dust::LateUpdate(float) {
    node->pos.x -= ScrollSpeed * ambience::FrameTime();
    node->pos.y = y_;
    node->pos.z = 661;
}

void STrain::Created() {
    ambience::Play("train");
    // At 400 units a second, 15 s carries the train about 6000 units before removal.
    RemoveAfter(this, kLife);
}

void STrain::LateUpdate(float) {
    eng::Vec3 w = node->WorldPos();
    w.x -= kSpeed * ambience::FrameTime();
    node->SetWorldPos(w);
}

void Tractor::Attached() {
    eng::Messages::RegisterAction(node, "tractor", [this] { tractor(); });
    eng::Messages::RegisterAction(node, "stop", [this] { stop(); });
    eng::Messages::RegisterAction(node, "go", [this] { go(); });
}

void Tractor::Created() {
    eng::Timers().Invoke(this, "tractor_sound", kSoundAfter, [] { ambience::Play("tractor_sound"); });
}

void Tractor::LateUpdate(float) {
    eng::Vec3 w = node->WorldPos();
    w.x += sp * ambience::FrameTime();
    node->SetWorldPos(w);
    eng::Scene* scene = node->scene();
    // Looked up every frame, so a boundary that appears or becomes active later still ends the
    // run.
    eng::Node* boundary = scene ? scene->Find("Boundary") : nullptr;
    if (boundary && boundary->active_in_hierarchy() && WorldBox(*node).Overlaps(WorldBox(*boundary)))
        node->Destroy();
}

void peal::Created() { RemoveAfter(this, kLife); }

void peal::LateUpdate(float) { node->pos.x += kSpeed * ambience::FrameTime(); }

float chip::SpeedFor(const std::string& name) {
    if (name == "chip_4") return 50;
    if (name == "chip_3") return 55;
    if (name == "chip_2") return 60;
    if (name == "chip_1") return 65;
    return 0;
}

void chip::Attached() {
    eng::Messages::RegisterAction(node, "Chip_Go", [this] { Chip_Go(); });
    eng::Messages::RegisterAction(node, "Chip_Stop", [this] { Chip_Stop(); });
}

void chip::LateUpdate(float) {
    if (!moving_) return;
    node->pos.x += SpeedFor(node->name) * ambience::FrameTime();
    // A lap is 127 units, about 2.5 s for chip_4 and 2 s for chip_1.
    if (node->pos.x > kEndX) node->pos.x = kRestartX;
}

float Far_gun::DivisorFor(const std::string& name) {
    if (name == "far_1") return 2;
    if (name == "far_2") return 5;
    if (name == "far_3") return 10;
    if (name == "far_4") return 20;
    if (name == "cloud") return 1000;
    return 0;
}

void Far_gun::Created() {
    // Name and reference are read only here; renaming the node later does not change its divisor.
    div_ = DivisorFor(node->name);
    eng::Scene* scene = node->scene();
    ref_ = scene ? scene->Find("Front_gun_t") : nullptr;
}

void Far_gun::LateUpdate(float) {
    // Any other name has no divisor: it stays where it is rather than jump to x/0.
    if (!ref_ || div_ == 0 || ref_->destroyed()) return;
    // With far_2, a reference at x 100 puts this node at 20, so larger divisors move less and look
    // farther away.
    const eng::Vec3 r = ref_->WorldPos();
    node->SetWorldPos({r.x / div_, r.y, r.z});
}

std::string AmbienceSpawner::TemplateFor(const std::string& node_name) {
    static const std::string suffix = "_spawner";
    // The strict size test rejects a node named just "_spawner", which would leave an empty
    // template name.
    if (node_name.size() > suffix.size() && node_name.ends_with(suffix))
        return node_name.substr(0, node_name.size() - suffix.size());
    return {};
}

void AmbienceSpawner::Created() {
    auto param = [this](const char* key, float& v) {
        auto it = node->anim_params.find(key);
        if (it != node->anim_params.end()) v = it->second;
    };
    // These must be read before the timer below is armed, because it uses `first` at once; a
    // missing key keeps the default.
    param("first", first);
    param("min_gap", min_gap);
    param("max_gap", max_gap);
    eng::Timers().Invoke(this, "spawn", first, [this] { Spawn(); });
}

void AmbienceSpawner::Spawn() {
    const std::string name = TemplateFor(node->name);
    eng::Scene* scene = node->scene();
    if (!name.empty() && scene && scene->layout && scene->layout->HasTemplate(name)) {
        eng::Node* n = eng::Instantiate(name, *node);
        n->pos.x = ambience::Rng().Range(-node->size.x / 2, node->size.x / 2);
        n->pos.y = ambience::Rng().Range(-node->size.y / 2, node->size.y / 2);
    }
    // Re-armed even when no copy was made, with a fresh random wait each time, so a missing
    // template does not end the cycle.
    eng::Timers().Invoke(this, "spawn", ambience::Rng().Range(min_gap, max_gap), [this] { Spawn(); });
}
