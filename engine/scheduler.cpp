#include "engine/scheduler.h"

#include <algorithm>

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

// The order of by_due_: by due time, then start order.
bool Scheduler::Before(const Timer& t, const Slot& s) { return t.due < s.due || (t.due == s.due && t.seq < s.seq); }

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
    Place(*t);
    timers_.push_back(std::move(t));
    ++owners_[Bucket(owner)];
}

void Scheduler::Place(Timer& t) {
    auto at = std::upper_bound(by_due_.begin(), by_due_.end(), t, Before);
    by_due_.insert(at, Slot{t.due, t.seq, t.born_pass, &t});
}

// From the front: the timer that runs or is cancelled is most often the earliest.
size_t Scheduler::SlotOf(const Timer& t) const {
    size_t i = 0;
    while (by_due_[i].timer != &t) ++i;
    return i;
}

void Scheduler::Kill(Timer& t) {
    if (!t.alive) return;
    t.alive = false;
    by_due_.erase(by_due_.begin() + std::ptrdiff_t(SlotOf(t)));
    dead_ = true;
    --owners_[Bucket(t.owner)];
}

void Scheduler::Invoke(const void* owner, const std::string& name, float delay, Callback fn) {
    Add(owner, name, delay, 0, std::move(fn));
}

void Scheduler::InvokeRepeating(const void* owner, const std::string& name, float first,
                                float period, Callback fn) {
    // Not a number would fall due at every look, for ever.
    Add(owner, name, first, period >= kMinPeriod ? period : kMinPeriod, std::move(fn));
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
    if (!MayOwn(owner)) return;
    for (auto& t : timers_)
        if (t->owner == owner && t->name == name) Kill(*t);
    if (!advancing_) Compact();
}

void Scheduler::CancelOwned(const void* owner) {
    for (auto& t : timers_)
        if (t->owner == owner) Kill(*t);
    if (!advancing_) Compact();
}

void Scheduler::Clear() {
    for (auto& t : timers_) t->alive = false;
    by_due_.clear();
    dead_ = true;
    std::fill(std::begin(owners_), std::end(owners_), 0u);
    if (!advancing_) Compact();
}

bool Scheduler::IsPending(const void* owner, const std::string& name) const {
    if (!MayOwn(owner)) return false;
    for (auto& t : timers_)
        if (t->alive && t->owner == owner && t->name == name) return true;
    return false;
}

size_t Scheduler::PendingCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return t->alive; });
}

// Due times within the slack count as one: then the first started runs
// first. In start order, a timer goes before those started earlier only
// when it is due earlier by more than the slack. Only the earliest due ones
// can come first: those up to the first gap of two slacks in the order by
// due time (any later one is due after each of them by more than the
// slack), and the rule is played out among them.
Scheduler::Timer* Scheduler::NextDue(double until) {
    const double limit = until + kDueSlack;
    // In one look: the earliest, the latest and the first started of them.
    const Slot *first = nullptr, *last = nullptr, *eldest = nullptr;
    for (const Slot& s : by_due_) {
        if (s.due > limit) break;
        // started during this pass and already due: it waits for the next pass
        if (s.born_pass == pass_ && s.due <= now_ + kDueSlack) continue;
        if (last && s.due > last->due + 2 * kDueSlack) break;
        if (!first) first = &s;
        if (!eldest || s.seq < eldest->seq) eldest = &s;
        last = &s;
    }
    if (!first) return nullptr;
    // All within the slack of the earliest (most often: one, or due
    // together): the first started runs first.
    if (last->due - kDueSlack <= first->due) return eldest->timer;
    near_.clear();
    for (const Slot* s = first; s <= last; ++s)
        if (!(s->born_pass == pass_ && s->due <= now_ + kDueSlack)) near_.push_back(s);
    std::sort(near_.begin(), near_.end(), [](const Slot* a, const Slot* b) { return a->seq < b->seq; });
    const Slot* best = near_.front();
    for (const Slot* s : near_)
        if (s->due < best->due - kDueSlack) best = s;
    return best->timer;
}

void Scheduler::RunOne(Timer& t) {
    now_ = std::max(now_, t.due);
    if (t.period <= 0) {
        Kill(t);
        Callback fn = std::move(t.fn);
        fn();
        return;
    }
    // Later in the order, the ones it now falls behind moved up one.
    const auto from = by_due_.begin() + std::ptrdiff_t(SlotOf(t));
    t.due += t.period;
    t.born_pass = 0;
    // Most come round again soon: a few steps ahead before a search of the rest.
    auto at = from + 1;
    for (int i = 0; i < 8 && at != by_due_.end() && !Before(t, *at); ++i) ++at;
    if (at != by_due_.end() && !Before(t, *at)) at = std::upper_bound(at, by_due_.end(), t, Before);
    std::move(from + 1, at, from);
    *(at - 1) = Slot{t.due, t.seq, t.born_pass, &t};
    // Safe to call in place: a timer cancelled from its callback is only
    // marked, and taken away after the pass.
    t.fn();
}

void Scheduler::Advance(double dt) {
    if (advancing_) return;  // a callback cannot advance time
    // A destructor does the closing work so that a callback that throws cannot leave advancing_
    // set, which would make every later Advance return at once.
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
}

}  // namespace eng
