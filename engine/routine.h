#pragma once
// Stepwise routines as C++20 coroutines.
//
//   eng::Routine Fade(Node* n) {
//       while (n->color.a > 5) {
//           n->color.a -= 10;
//           co_await eng::WaitSeconds{0.02f};
//       }
//       co_await eng::NextFrame{};
//   }
//   auto h = eng::StartRoutine(this, Fade(node));
//
// StartRoutine runs the routine at once up to its first co_await. After that
// the runner resumes it: NextFrame on the next Advance, WaitSeconds once that
// much game time has passed (the loop passes scaled time, so the time scale
// applies). A long Advance resumes a routine as often as its waits fit, each
// wait counted from the end of the previous one. A routine may co_await
// another Routine, which then runs to its end before the caller goes on.
// Routines of an owner stop when the owner's node is deleted.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Wait : uint8_t { None, Frame, Seconds };
    struct promise_type {
        Wait wait = Wait::None;
        double seconds = 0;
        Handle child;                     // routine this one is awaiting
        std::coroutine_handle<> parent;   // set while awaited by another routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // co_await a child routine: runs it now, the caller resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        Handle parent{};
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle p) {
            parent = p;
            p.promise().child = child;
            p.promise().wait = Wait::None;
            child.promise().parent = p;
            return child;
        }
        void await_resume() {
            if (parent) parent.promise().child = {};
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{h_}; }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::Frame; }
    void await_resume() const noexcept {}
};

using RoutineHandle = uint64_t;  // 0 names no routine
inline constexpr RoutineHandle kNoRoutine = 0;

class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineHandle Start(const void* owner, Routine r);
    void Stop(RoutineHandle h);
    void StopAll(const void* owner);
    void Clear();
    bool IsRunning(RoutineHandle h) const;
    size_t Count() const;

    void Advance(double dt);
    double Now() const { return now_; }

private:
    struct Entry {
        RoutineHandle id;
        const void* owner;
        Routine::Handle top;
        double due = 0;            // when waiting for seconds
        bool frame_wait = false;   // waiting for the next pass
        uint64_t sched_pass = 0;   // pass in which the current wait began
        bool stopped = false;
        bool running = false;
    };
    Routine::Handle Leaf(Entry& e) const;
    // Resumes once; returns false when the routine has ended or was stopped.
    bool Resume(Entry& e);
    void Schedule(Entry& e);
    Entry* NextDue(double until);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineHandle next_id_ = 1;
    double now_ = 0;
    uint64_t pass_ = 0;
    bool advancing_ = false;
};

// The runner the game loop drives.
RoutineRunner& Routines();
RoutineHandle StartRoutine(const void* owner, Routine r);
void StopRoutine(RoutineHandle h);
void StopAllRoutines(const void* owner);

}  // namespace eng
