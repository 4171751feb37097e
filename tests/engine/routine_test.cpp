/*
 * Checks coroutines driven by a runner: they start at once, wait for a frame or for seconds, can
 * be stopped by handle or by owner, and can await one another. Each test starts routines on its
 * own runner and advances time by hand. A shared log or counter shows how far each routine got.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::NextFrame;
using eng::Routine;
using eng::RoutineRunner;
using eng::WaitSeconds;

// Only the addresses matter: they serve as two distinct owner keys.
char kOwner, kOther;

// The coroutine keeps the reference, not a copy, so the log must live as long as the routine may
// run.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitSeconds{0.5f};
    log.push_back("half");
    co_await WaitSeconds{0.5f};
    log.push_back("end");
}

TEST(Routines, RunToTheFirstWaitAtOnceThenFollowFramesAndSeconds) {
    RoutineRunner r;
    std::vector<std::string> log;
    const auto h = r.Start(&kOwner, Steps(log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    r.Advance(1.0 / 60);
    EXPECT_EQ(log.back(), "frame");
    // 29 frames make about 0.483 s, just short of the 0.5 s wait; the 30th completes it.
    for (int i = 0; i < 29; ++i) r.Advance(1.0 / 60);
    EXPECT_EQ(log.back(), "frame");  // the wait began at the end of the first frame
    r.Advance(1.0 / 60);
    EXPECT_EQ(log.back(), "half");
    EXPECT_TRUE(r.IsRunning(h));
    for (int i = 0; i < 30; ++i) r.Advance(1.0 / 60);
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(r.IsRunning(h));
    // A finished routine is dropped from the runner, so nothing piles up.
    EXPECT_EQ(r.Count(), 0u);
}

TEST(Routines, NextFrameResumesOncePerAdvanceEvenInALongOne) {
    RoutineRunner r;
    int frames = 0;
    // A lambda coroutine reaches its captures through the lambda object after it resumes. It is
    // kept in a named local for that reason; a temporary would be gone by the first resume.
    auto counter = [&]() -> Routine {
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    };
    r.Start(&kOwner, counter());
    r.Advance(5.0);
    r.Advance(5.0);
    // One pass at Start() and one for each of the two advances, however long they are. Without
    // that limit this endless loop would never let Advance() return.
    EXPECT_EQ(frames, 3);
}

TEST(Routines, LongAdvanceRunsEveryWaitThatFits) {
    RoutineRunner r;
    int steps = 0;
    auto fade = [&]() -> Routine {
        // The bound ends the loop even if the waits took no time, so a fault fails the test and
        // does not hang it.
        while (steps < 100) {
            ++steps;
            co_await WaitSeconds{0.02f};
        }
    };
    r.Start(&kOwner, fade());
    r.Advance(0.5);  // 1 at start + 25 waits of 0.02 s
    EXPECT_EQ(steps, 26);
}

TEST(Routines, StopEndsOneAndStopAllEndsAnOwnersRoutines) {
    RoutineRunner r;
    std::vector<std::string> a, b, c;
    const auto ha = r.Start(&kOwner, Steps(a));
    r.Start(&kOwner, Steps(b));
    r.Start(&kOther, Steps(c));
    r.Stop(ha);
    r.Advance(1.0 / 60);
    EXPECT_EQ(a.back(), "start");
    EXPECT_EQ(b.back(), "frame");
    r.StopAll(&kOwner);
    // Two seconds cover both half-second waits in one advance, so the other owner's routine
    // reaches its end.
    r.Advance(2.0);
    EXPECT_EQ(b.back(), "frame");
    EXPECT_EQ(c.back(), "end");
}

TEST(Routines, ARoutineMayStopItselfAndOthers) {
    RoutineRunner r;
    eng::RoutineHandle self = 0, victim = 0;
    std::vector<std::string> log, victim_log;
    auto stopper = [&]() -> Routine {
        // This wait is needed: self is assigned only after Start() returns, and Start() already
        // runs the body up to here. Stopping self earlier would use the handle 0.
        co_await NextFrame{};
        r.Stop(victim);
        log.push_back("stopped victim");
        // Stopping itself does not cut the body short; it runs on to the next co_await and is not
        // resumed from there.
        r.Stop(self);
        co_await NextFrame{};
        log.push_back("never");
    };
    victim = r.Start(&kOther, Steps(victim_log));
    self = r.Start(&kOwner, stopper());
    r.Advance(1.0 / 60);
    r.Advance(1.0 / 60);
    EXPECT_EQ(log, std::vector<std::string>{"stopped victim"});
    EXPECT_EQ(r.Count(), 0u);
}

TEST(Routines, AwaitingAChildRunsItToItsEndFirst) {
    RoutineRunner r;
    std::vector<std::string> log;
    auto child = [&]() -> Routine {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child done");
    };
    auto parent = [&]() -> Routine {
        // The child starts inside the parent's Start(), up to its own first wait. When it ends,
        // the parent goes on within the same Advance().
        co_await child();
        log.push_back("parent");
    };
    r.Start(&kOwner, parent());
    EXPECT_EQ(log, std::vector<std::string>{"child"});
    r.Advance(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent"}));
    EXPECT_EQ(r.Count(), 0u);
}

TEST(Routines, StoppingAParentAlsoEndsTheChildItAwaits) {
    RoutineRunner r;
    int child_steps = 0;
    auto child = [&]() -> Routine {
        for (;;) {
            ++child_steps;
            co_await NextFrame{};
        }
    };
    auto parent = [&]() -> Routine { co_await child(); };
    const auto h = r.Start(&kOwner, parent());
    r.Advance(1.0 / 60);
    r.Stop(h);
    r.Advance(1.0 / 60);
    // One step at Start() and one in the first advance. The handle names only the parent, so a
    // third step would mean the child outlived it.
    EXPECT_EQ(child_steps, 2);
}

}  // namespace
