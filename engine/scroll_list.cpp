#include "engine/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/messages.h"
#include "engine/time.h"

namespace eng {
namespace {

// A flick's speed decays by this rate a second (it runs about v / kFriction
// further); below kSlowest it settles on the nearest row.
constexpr float kFriction = 4, kSlowest = 150, kFastest = 6000;
constexpr float kSettleRate = 14;  // how quickly it closes on the row, a second
constexpr float kStretch = 0.35f;  // how far past an end a finger pulls the rows, per unit it moves

float Top(const Node& n) { return n.pos.y + std::fabs(n.size.y * n.scale.y) / 2; }
float Bottom(const Node& n) { return n.pos.y - std::fabs(n.size.y * n.scale.y) / 2; }

void Show(Node* n, bool on) {
    if (n && n->active_self() != on) n->SetActive(on);
}

}  // namespace

ScrollList* ScrollList::Join(Node& rows) {
    if (auto* list = rows.Get<ScrollList>()) return list;
    return rows.Add<ScrollList>();
}

void ScrollList::Attached() {
    Messages::RegisterAction(node, "scroll_up", [this] { StepBy(-1); });
    Messages::RegisterAction(node, "scroll_down", [this] { StepBy(1); });
    Messages::RegisterActionWithText(node, "ScrollTo", [this](const std::string& a) {
        try {
            ScrollTo(std::stoi(a));
        } catch (const std::exception&) {
            ScrollTo(0);  // not a row number: back to the top
        }
    });
    node->SetOperation("first_row", [this](const std::string&) -> std::optional<std::string> {
        return std::to_string(first_row());
    });
}

void ScrollList::Created() { Refresh(); }

void ScrollList::Shown() {
    Refresh();
    if (mode_ != Mode::Rest) SettleNear(offset_);
}

Node* ScrollList::frame() const { return node ? node->parent() : nullptr; }

void ScrollList::Refresh() {
    Node* f = frame();
    if (!f) return;
    if (!measured_) {
        base_y_ = node->pos.y;
        measured_ = true;
    }
    stops_.clear();
    const auto& rows = node->children();
    const float k = std::fabs(node->scale.y) > 0 ? std::fabs(node->scale.y) : 1.0f;
    const float view = f->size.y / k;
    const float top = rows.empty() ? 0.0f : Top(*rows.front()), bottom = rows.empty() ? 0.0f : Bottom(*rows.back());
    // Each row may come to the top until the rows from it on fit the frame:
    // that one begins the last page. Cells side by side share a stop.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || std::fabs(Top(*rows[i]) - Top(*rows[i - 1])) > 0.5f) stops_.push_back(top - Top(*rows[i]));
        if (Top(*rows[i]) - bottom <= view + 0.5f) break;
    }
    if (stops_.empty()) stops_.push_back(0);
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    target_ = std::clamp(target_, 0.0f, MaxOffset());
    Place();
}

float ScrollList::ScreenToLocal() const {
    Node* f = frame();
    const float s = f ? std::fabs(f->WorldScale().y * node->scale.y) : 1.0f;
    return s > 1e-4f ? 1.0f / s : 1.0f;
}

Node* ScrollList::DragBox() {
    Node* f = frame();
    return f && MaxOffset() > 0 ? f : nullptr;
}

// A finger moving up (dy < 0) brings the later rows in; past either end the
// rows stretch a little and spring back when it lifts.
void ScrollList::DragBy(Vec2 delta) {
    mode_ = Mode::Drag;
    velocity_ = 0;
    float d = -delta.y * ScreenToLocal();
    if ((offset_ <= 0 && d < 0) || (offset_ >= MaxOffset() && d > 0)) d *= kStretch;
    offset_ += d;
    Place();
}

void ScrollList::DragEnd(Vec2 step) {
    const float frame_time = UnscaledDeltaTime() > 0 ? UnscaledDeltaTime() : 1.0f / 60;
    velocity_ = std::clamp(-step.y * ScreenToLocal() / frame_time, -kFastest, kFastest);
    const bool outside = offset_ < 0 || offset_ > MaxOffset();
    if (std::fabs(velocity_) < kSlowest || outside)
        SettleNear(offset_);
    else
        mode_ = Mode::Glide;
}

void ScrollList::SettleNear(float at) {
    velocity_ = 0;
    target_ = stops_.empty() ? 0.0f : stops_[size_t(NearestStop(at))];
    mode_ = Mode::Settle;
}

void ScrollList::Update(float) {
    if (mode_ == Mode::Rest || mode_ == Mode::Drag) return;
    const float dt = std::min(UnscaledDeltaTime(), 0.1f);
    if (mode_ == Mode::Glide) {
        offset_ += velocity_ * dt;
        velocity_ *= std::exp(-kFriction * dt);
        if (offset_ <= 0 || offset_ >= MaxOffset()) {
            offset_ = std::clamp(offset_, 0.0f, MaxOffset());  // the end stops it
            SettleNear(offset_);
        } else if (std::fabs(velocity_) < kSlowest) {
            SettleNear(offset_ + velocity_ / kFriction);  // where it would have come to rest
        }
    } else {
        offset_ += (target_ - offset_) * (1 - std::exp(-kSettleRate * dt));
        if (std::fabs(target_ - offset_) < 0.5f) {
            offset_ = target_;
            mode_ = Mode::Rest;
        }
    }
    Place();
}

int ScrollList::NearestStop(float at) const {
    int best = 0;
    for (size_t i = 1; i < stops_.size(); ++i)
        if (std::fabs(stops_[i] - at) < std::fabs(stops_[size_t(best)] - at)) best = int(i);
    return best;
}

int ScrollList::first_row() const { return NearestStop(mode_ == Mode::Settle ? target_ : offset_); }

int ScrollList::last_first_row() const { return int(stops_.size()) - 1; }

void ScrollList::StepBy(int rows) { ScrollTo(first_row() + rows); }

void ScrollList::ScrollTo(int row) {
    if (!measured_) Refresh();
    if (stops_.empty()) return;
    offset_ = target_ = stops_[size_t(std::clamp(row, 0, last_first_row()))];
    velocity_ = 0;
    mode_ = Mode::Rest;
    Place();
}

// The rows move as one; the frame cuts what lies outside it, so a row half
// out is drawn and touched only in the half that shows.
void ScrollList::Place() {
    Node* f = frame();
    if (!f) return;
    f->clip = true;
    node->pos.y = base_y_ + offset_;
    const float max = MaxOffset();
    Node* around = f->parent() ? f->parent() : f;  // the arrows may sit beside the frame, clear of its cut
    Show(around->FindDescendant("scroll_up"), offset_ > 0.5f);
    Show(around->FindDescendant("scroll_down"), offset_ < max - 0.5f);
    if (Node* thumb = around->FindDescendant("scroll_thumb"))
        if (Node* track = thumb->parent()) {
            const float travel = std::max(0.0f, track->size.y - thumb->size.y);
            const float at = max > 0 ? std::clamp(offset_ / max, 0.0f, 1.0f) : 0.0f;
            thumb->pos.y = travel / 2 - travel * at;
        }
}

}  // namespace eng
