#pragma once
// Named timers per owner: a delayed call, or a repeating call with a first
// delay and a period. The owner is any address (usually a Behaviour); a node's
// timers are cancelled when the node is deleted.
//
// Advance(dt) moves the scheduler's clock by dt seconds of game time (the
// loop passes the scaled frame time, so the time scale applies). Timers that
// fall due within one Advance run in time order across all timers; a
// repeating timer that fell behind runs once per period it missed, each at
// its own time. Ties run in the order the timers were started.
//
// Callbacks may start and cancel timers, their own included. A one-shot timer
// is no longer pending while its callback runs; a repeating one still is
// (cancelling it from its callback stops it). A timer started from a callback
// with no delay runs on the next Advance, never in the same one, so a timer
// that restarts itself cannot loop forever.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time.h"

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void()>;

    void Invoke(const void* owner, const std::string& name, float delay, Callback fn);
    void InvokeRepeating(const void* owner, const std::string& name, float first, float period,
                         Callback fn);
    // Start only when no timer of that name is pending on that owner.
    // Return whether it started.
    bool InvokeUnlessPending(const void* owner, const std::string& name, float delay, Callback fn);
    bool InvokeRepeatingUnlessPending(const void* owner, const std::string& name, float first,
                                      float period, Callback fn);

    void Cancel(const void* owner, const std::string& name);
    // Inline: asked for every node and behaviour that goes, most owning none.
    void CancelAll(const void* owner) {
        if (MayOwn(owner)) CancelOwned(owner);
    }
    void Clear();
    bool IsPending(const void* owner, const std::string& name) const;
    size_t PendingCount() const;

    void Advance(double dt);
    double Now() const { return now_; }

    // The shortest period a repeating timer may have.
    static constexpr float kMinPeriod = 0.001f;

private:
    struct Timer {
        const void* owner;
        std::string name;
        double due;
        double period;  // 0 for a one-shot
        uint64_t seq;
        uint64_t born_pass;  // pass in which it was started while running, else 0
        Callback fn;
        bool alive = true;
    };
    // A live timer's place in the order of due times: what the search for
    // the next one reads, without a look at the timer itself.
    struct Slot {
        double due;
        uint64_t seq;
        uint64_t born_pass;
        Timer* timer;
    };
    void Add(const void* owner, const std::string& name, double delay, double period, Callback fn);
    void Kill(Timer& t);
    // False only when no live timer has that owner.
    bool MayOwn(const void* owner) const { return owners_[Bucket(owner)] != 0; }
    // Owners are heap addresses: the low bits are alignment, the high ones
    // shared by all of them.
    static unsigned Bucket(const void* owner) {
        return unsigned((uintptr_t(owner) * 0x9E3779B97F4A7C15ull) >> 56) % kOwnerBuckets;
    }
    void CancelOwned(const void* owner);
    Timer* NextDue(double until);
    static bool Before(const Timer& t, const Slot& s);
    void Place(Timer& t);
    size_t SlotOf(const Timer& t) const;
    void RunOne(Timer& t);
    void Compact();

    // Every timer started, in start order (the dead until the next Compact).
    std::vector<std::unique_ptr<Timer>> timers_;
    // The live ones by due time, then start order.
    std::vector<Slot> by_due_;
    std::vector<const Slot*> near_;  // NextDue's candidates, kept for its buffer
    // Live timers by a hash of their owner: a node that dies owning none
    // (most do) costs one look, no walk over every timer of the game.
    static constexpr unsigned kOwnerBuckets = 256;
    uint32_t owners_[kOwnerBuckets] = {};
    double now_ = 0;
    bool dead_ = false;  // a timer was killed since the last Compact
    uint64_t next_seq_ = 1;
    uint64_t pass_ = 0;
    bool advancing_ = false;
};

// The scheduler the game loop drives.
Scheduler& Timers();

}  // namespace eng
