#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {
// Frame steps of 1/60 s do not sum exactly; a timer due within this much of
// the frame's end runs in that frame.
constexpr double kDueSlack = 1e-6;
}  // namespace

Scheduler& Timers() {
    static Scheduler* s = new Scheduler();  // never destroyed: nodes cancel into it at exit
    return *s;
}

void Scheduler::Add(const void* owner, const std::string& name, double delay, double period,
                    Callback fn) {
    auto t = std::make_unique<Timer>();
    t->owner = owner;
    t->name = name;
    t->due = now_ + std::max(0.0, delay);
    t->period = period;
    t->seq = next_seq_++;
    t->born_pass = advancing_ ? pass_ : 0;
    t->fn = std::move(fn);
    earliest_ = std::min(earliest_, t->due);
    t->index = timers_.size();
    dues_.push_back(t->due);
    timers_.push_back(std::move(t));
    ++owners_[owner];
}

void Scheduler::Kill(Timer& t) {
    if (!t.alive) return;
    t.alive = false;
    dues_[t.index] = std::numeric_limits<double>::infinity();
    dead_ = true;
    auto it = owners_.find(t.owner);
    if (it != owners_.end() && --it->second == 0) owners_.erase(it);
}

void Scheduler::Invoke(const void* owner, const std::string& name, float delay, Callback fn) {
    Add(owner, name, delay, 0, std::move(fn));
}

void Scheduler::InvokeRepeating(const void* owner, const std::string& name, float first,
                                float period, Callback fn) {
    Add(owner, name, first, std::max(period, kMinPeriod), std::move(fn));
}

bool Scheduler::InvokeUnlessPending(const void* owner, const std::string& name, float delay,
                                    Callback fn) {
    if (IsPending(owner, name)) return false;
    Invoke(owner, name, delay, std::move(fn));
    return true;
}

bool Scheduler::InvokeRepeatingUnlessPending(const void* owner, const std::string& name,
                                             float first, float period, Callback fn) {
    if (IsPending(owner, name)) return false;
    InvokeRepeating(owner, name, first, period, std::move(fn));
    return true;
}

void Scheduler::Cancel(const void* owner, const std::string& name) {
    if (!Owns(owner)) return;
    for (auto& t : timers_)
        if (t->owner == owner && t->name == name) Kill(*t);
    if (!advancing_) Compact();
}

void Scheduler::CancelAll(const void* owner) {
    if (!Owns(owner)) return;
    for (auto& t : timers_)
        if (t->owner == owner) Kill(*t);
    if (!advancing_) Compact();
}

void Scheduler::Clear() {
    for (auto& t : timers_) t->alive = false;
    std::fill(dues_.begin(), dues_.end(), std::numeric_limits<double>::infinity());
    dead_ = true;
    owners_.clear();
    if (!advancing_) Compact();
}

bool Scheduler::IsPending(const void* owner, const std::string& name) const {
    if (!Owns(owner)) return false;
    for (auto& t : timers_)
        if (t->alive && t->owner == owner && t->name == name) return true;
    return false;
}

size_t Scheduler::PendingCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return t->alive; });
}

Scheduler::Timer* Scheduler::NextDue(double until) {
    if (earliest_ > until + kDueSlack) return nullptr;
    Timer* best = nullptr;
    double lowest = std::numeric_limits<double>::infinity();
    const size_t n = dues_.size();
    for (size_t i = 0; i < n; ++i) {
        const double due = dues_[i];  // infinite for the dead
        lowest = std::min(lowest, due);
        if (due > until + kDueSlack) continue;
        Timer* t = timers_[i].get();
        // started during this pass and already due: it waits for the next pass
        if (t->born_pass == pass_ && t->due <= now_ + kDueSlack) continue;
        // times within the slack count as one: then the first started runs first
        if (!best || t->due < best->due - kDueSlack ||
            (t->due <= best->due + kDueSlack && t->seq < best->seq))
            best = t;
    }
    // None due: the lowest due time stands until a timer is added (a timer
    // that runs only moves later).
    if (!best) earliest_ = lowest;
    return best;
}

void Scheduler::RunOne(Timer& t) {
    now_ = std::max(now_, t.due);
    if (t.period <= 0) {
        Kill(t);
        Callback fn = std::move(t.fn);
        fn();
        return;
    }
    t.due += t.period;
    dues_[t.index] = t.due;
    t.born_pass = 0;
    // Safe to call in place: a timer cancelled from its callback is only
    // marked, and taken away after the pass.
    t.fn();
}

void Scheduler::Advance(double dt) {
    if (advancing_) return;  // a callback cannot advance time
    struct Pass {
        Scheduler& s;
        ~Pass() {
            s.advancing_ = false;
            s.Compact();
        }
    } pass{*this};
    advancing_ = true;
    ++pass_;
    const double until = now_ + std::max(0.0, dt);
    while (Timer* t = NextDue(until)) RunOne(*t);
    now_ = until;
}

void Scheduler::Compact() {
    if (!dead_) return;
    dead_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->alive; }),
                  timers_.end());
    dues_.resize(timers_.size());
    for (size_t i = 0; i < timers_.size(); ++i) {
        timers_[i]->index = i;
        dues_[i] = timers_[i]->due;
    }
}

}  // namespace eng
