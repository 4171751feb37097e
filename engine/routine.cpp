/*
 * Runs coroutines on a clock that moves only in Advance. Start resumes a routine at once up to its
 * first wait, and Schedule records when it is due again. Each Advance opens a new pass and keeps
 * resuming whatever NextDue picks until nothing more is due by the new time. Stopped entries stay
 * in the list until Compact, which is held back while Advance runs.
 */
#include "engine/routine.h"

#include <algorithm>

namespace eng {
namespace {
constexpr double kDueSlack = 1e-6;  // as for timers: 1/60 s steps do not sum exactly
}

RoutineRunner& Routines() {
    static RoutineRunner* r = new RoutineRunner();  // never destroyed: nodes stop into it at exit
    return *r;
}
RoutineHandle StartRoutine(const void* owner, Routine r) { return Routines().Start(owner, std::move(r)); }
void StopRoutine(RoutineHandle h) { Routines().Stop(h); }
void StopAllRoutines(const void* owner) { Routines().StopAll(owner); }

RoutineRunner::~RoutineRunner() { Clear(); }

Routine::Handle RoutineRunner::Leaf(Entry& e) const {
    // Only the innermost child is resumed or asked for its wait, so the chain is walked afresh
    // each time: a resume may have changed it.
    Routine::Handle h = e.top;
    while (h.promise().child) h = h.promise().child;
    return h;
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine r) {
    if (!r.valid()) return kNoRoutine;
    auto e = std::make_unique<Entry>();
    e->id = next_id_++;
    e->owner = owner;
    e->top = r.release();
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // the list grows.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    const RoutineHandle id = ref.id;
    if (Resume(ref)) Schedule(ref);
    return id;
}

bool RoutineRunner::Resume(Entry& e) {
    e.running = true;
    Leaf(e).resume();
    e.running = false;
    if (e.stopped || e.top.done()) {
        // Taken before Finish, which destroys the frame the error is stored in.
        std::exception_ptr error = e.top.done() ? e.top.promise().error : nullptr;
        Finish(e);
        if (error) std::rethrow_exception(error);
        return false;
    }
    return true;
}

void RoutineRunner::Schedule(Entry& e) {
    auto& p = Leaf(e).promise();
    e.sched_pass = pass_;
    e.frame_wait = p.wait != Routine::Wait::Seconds;
    e.due = now_ + std::max(0.0, p.seconds);
    // Cleared so that an old timed wait is not read again; anything but Seconds counts as a frame
    // wait.
    p.wait = Routine::Wait::None;
}

void RoutineRunner::Finish(Entry& e) {
    if (e.top) e.top.destroy();
    e.top = {};
    e.stopped = true;
}

void RoutineRunner::Stop(RoutineHandle h) {
    for (auto& e : entries_) {
        if (e->id != h || e->stopped) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);  // a running one ends when it suspends
    }
    if (!advancing_) Compact();
}

// Every node that goes asks for its own and its behaviours': most own none.
void RoutineRunner::StopAll(const void* owner) {
    bool stopped = false;
    for (auto& e : entries_) {
        if (e->owner != owner || e->stopped) continue;
        e->stopped = stopped = true;
        if (!e->running) Finish(*e);
    }
    if (stopped && !advancing_) Compact();
}

void RoutineRunner::Clear() {
    for (auto& e : entries_) {
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    if (!advancing_) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle h) const {
    for (auto& e : entries_)
        if (e->id == h) return !e->stopped;
    return false;
}

size_t RoutineRunner::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

RoutineRunner::Entry* RoutineRunner::NextDue(double until) {
    Entry* best = nullptr;
    double best_due = 0;
    for (auto& e : entries_) {
        if (e->stopped || e->running) continue;
        double due;
        if (e->frame_wait) {
            if (e->sched_pass == pass_) continue;  // waits for the next frame
            due = until;
        } else {
            if (e->due > until + kDueSlack) continue;
            // A zero wait made in this pass is left for the next one; otherwise a routine looping
            // on it would keep Advance from ending.
            if (e->sched_pass == pass_ && e->due <= now_ + kDueSlack) continue;
            due = e->due;
        }
        // On a tie the entry earlier in the list goes first.
        if (!best || due < best_due) {
            best = e.get();
            best_due = due;
        }
    }
    // The clock steps to each due time, so waits chain from there: from 0 with dt 0.5, a loop
    // waiting 0.2 s resumes at 0.2 and 0.4.
    if (best) now_ = std::max(now_, best_due);
    return best;
}

void RoutineRunner::Advance(double dt) {
    if (advancing_) return;
    // Its destructor also runs when a routine's error leaves Advance, so later calls are not
    // locked out.
    struct Pass {
        RoutineRunner& r;
        ~Pass() {
            r.advancing_ = false;
            r.Compact();
        }
    } pass{*this};
    advancing_ = true;
    ++pass_;
    const double until = now_ + std::max(0.0, dt);
    while (Entry* e = NextDue(until))
        if (Resume(*e)) Schedule(*e);
    now_ = until;
}

void RoutineRunner::Compact() {
    // a running entry stays until its resume returns, even when it stopped itself
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](auto& e) { return e->stopped && !e->running; }),
                   entries_.end());
}

}  // namespace eng
