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

// Along the list, from its start: down a column, rightwards along a line.
float Extent(const Node& n, bool across) {
    return across ? std::fabs(n.size.x * n.scale.x) : std::fabs(n.size.y * n.scale.y);
}
float Lead(const Node& n, bool across) { return across ? n.pos.x - Extent(n, true) / 2 : -n.pos.y - Extent(n, false) / 2; }
float Tail(const Node& n, bool across) { return Lead(n, across) + Extent(n, across); }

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
    const auto& rows = node->children();
    if (!measured_) {
        // Rows that all stand at one height make a line, scrolled sideways.
        across_ = rows.size() > 1 && std::all_of(rows.begin(), rows.end(), [&](const auto& r) {
                      return std::fabs(r->pos.y - rows.front()->pos.y) <= 0.5f;
                  });
        base_ = across_ ? node->pos.x : node->pos.y;
        measured_ = true;
    }
    stops_.clear();
    const float k = std::fabs(across_ ? node->scale.x : node->scale.y);
    const float view = Extent(*f, across_) / (k > 0 ? k : 1.0f);
    const float start = rows.empty() ? 0.0f : Lead(*rows.front(), across_);
    const float end = rows.empty() ? 0.0f : Tail(*rows.back(), across_);
    // Each row may come to the start until the rows from it on fit the
    // frame: that one begins the last page. Cells side by side share a stop.
    for (size_t i = 0; i < rows.size(); ++i) {
        const float lead = Lead(*rows[i], across_);
        if (i == 0 || std::fabs(lead - Lead(*rows[i - 1], across_)) > 0.5f) stops_.push_back(lead - start);
        if (end - lead <= view + 0.5f) break;
    }
    if (stops_.empty()) stops_.push_back(0);
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    target_ = std::clamp(target_, 0.0f, MaxOffset());
    Place();
}

float ScrollList::ScreenToLocal() const {
    Node* f = frame();
    const float s = !f ? 1.0f
                    : across_ ? std::fabs(f->WorldScale().x * node->scale.x)
                              : std::fabs(f->WorldScale().y * node->scale.y);
    return s > 1e-4f ? 1.0f / s : 1.0f;
}

Node* ScrollList::DragBox() {
    Node* f = frame();
    return f && MaxOffset() > 0 ? f : nullptr;
}

// A finger moving up a column (dy < 0), or leftwards along a line, brings
// the later rows in; past either end the rows stretch a little and spring
// back when it lifts.
void ScrollList::DragBy(Vec2 delta) {
    mode_ = Mode::Drag;
    velocity_ = 0;
    float d = -(across_ ? delta.x : delta.y) * ScreenToLocal();
    if ((offset_ <= 0 && d < 0) || (offset_ >= MaxOffset() && d > 0)) d *= kStretch;
    offset_ += d;
    Place();
}

void ScrollList::DragEnd(Vec2 step) {
    const float frame_time = UnscaledDeltaTime() > 0 ? UnscaledDeltaTime() : 1.0f / 60;
    velocity_ = std::clamp(-(across_ ? step.x : step.y) * ScreenToLocal() / frame_time, -kFastest, kFastest);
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
    if (across_)
        node->pos.x = base_ - offset_;
    else
        node->pos.y = base_ + offset_;
    const float max = MaxOffset();
    Node* around = f->parent() ? f->parent() : f;  // the arrows may sit beside the frame, clear of its cut
    Show(around->FindDescendant("scroll_up"), offset_ > 0.5f);
    Show(around->FindDescendant("scroll_down"), offset_ < max - 0.5f);
    if (Node* thumb = around->FindDescendant("scroll_thumb"))
        if (Node* track = thumb->parent()) {
            const float travel = std::max(0.0f, Extent(*track, across_) - Extent(*thumb, across_));
            const float at = max > 0 ? std::clamp(offset_ / max, 0.0f, 1.0f) : 0.0f;
            if (across_)
                thumb->pos.x = travel * at - travel / 2;
            else
                thumb->pos.y = travel / 2 - travel * at;
        }
}

}  // namespace eng
