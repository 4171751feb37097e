#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Scheduler;

// Runs `total` seconds in steps of `step` and returns what the timers logged.
struct TimerLog {
    Scheduler s;
    std::vector<std::string> log;
    std::vector<double> at;
    auto Note(const std::string& what) {
        return [this, what] {
            log.push_back(what);
            at.push_back(s.Now());
        };
    }
    void Run(double total, double step) {
        for (double t = 0; t + 1e-9 < total; t += step) s.Advance(step);
    }
};

char kA, kB;  // two owners

TEST(Scheduler, DelayedCallRunsOnceWhenItsTimeComes) {
    TimerLog t;
    t.s.Invoke(&kA, "x", 0.5f, t.Note("x"));
    t.Run(0.45, 1.0 / 60);
    EXPECT_TRUE(t.log.empty());
    EXPECT_TRUE(t.s.IsPending(&kA, "x"));
    t.Run(1.0, 1.0 / 60);
    EXPECT_EQ(t.log, std::vector<std::string>{"x"});
    EXPECT_FALSE(t.s.IsPending(&kA, "x"));
}

TEST(Scheduler, RepeatingTimerAtSixtyFramesMatchesItsPeriod) {
    // 0.1 s first, then every 0.5 s: in 3 s of frames it runs at 0.1, 0.6 ... 2.6.
    TimerLog t;
    t.s.InvokeRepeating(&kA, "tap", 0.1f, 0.5f, t.Note("tap"));
    t.Run(3.0, 1.0 / 60);
    ASSERT_EQ(t.log.size(), 6u);
    for (size_t i = 0; i < t.at.size(); ++i) EXPECT_NEAR(t.at[i], 0.1 + 0.5 * i, 1e-6);
}

TEST(Scheduler, BigStepCatchesUpInTimeOrderAcrossTimers) {
    // A every 0.3 s from 0.3, B every 0.5 s from 0.2, one 1.3 s step:
    // B@0.2 A@0.3 A@0.6 B@0.7 A@0.9 B@1.2 A@1.2 (tie: A started first).
    TimerLog t;
    t.s.InvokeRepeating(&kA, "a", 0.3f, 0.3f, t.Note("A"));
    t.s.InvokeRepeating(&kB, "b", 0.2f, 0.5f, t.Note("B"));
    t.s.Advance(1.3);
    EXPECT_EQ(t.log, (std::vector<std::string>{"B", "A", "A", "B", "A", "A", "B"}));
    const std::vector<double> want = {0.2, 0.3, 0.6, 0.7, 0.9, 1.2, 1.2};
    ASSERT_EQ(t.at.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(t.at[i], want[i], 1e-6);
}

// Due times closer than the slack count as one (the first started runs
// first); a timer earlier by more runs first, however late it was started.
TEST(Scheduler, DueTimesWithinTheSlackGoByStartOrder) {
    struct Case {
        const char* what;
        std::vector<float> delays;  // timer i is called "0" + i, started in this order
        std::string order;
    };
    const Case cases[] = {
        {"a tie a hair apart", {0.3f + 5e-7f, 0.3f}, "01"},
        {"apart by more than the slack", {0.3f + 3e-6f, 0.3f}, "10"},
        {"started in any order", {0.5f, 0.1f, 0.3f, 0.1f, 0.0f}, "41320"},
        // each within the slack of the next, the ends not: the earliest
        // against the first started goes first, then the first started
        {"a chain of near ties", {0.3f + 1.8e-6f, 0.3f + 0.9e-6f, 0.3f}, "201"},
        {"a near tie behind a plain one", {0.2f, 0.3f + 0.9e-6f, 0.3f, 0.3f + 1.8e-6f}, "0123"},
    };
    for (const Case& c : cases) {
        TimerLog t;
        for (size_t i = 0; i < c.delays.size(); ++i)
            t.s.Invoke(&kA, "t" + std::to_string(i), c.delays[i], t.Note(std::to_string(i)));
        t.s.Advance(1.0);
        std::string got;
        for (auto& l : t.log) got += l;
        EXPECT_EQ(got, c.order) << c.what;
    }
}

TEST(Scheduler, OneBigStepAndManySmallStepsAgree) {
    auto run = [](double step) {
        TimerLog t;
        t.s.InvokeRepeating(&kA, "a", 0.01f, 0.02f, t.Note("a"));
        t.s.InvokeRepeating(&kB, "b", 0.1f, 0.5f, t.Note("b"));
        t.s.Invoke(&kA, "once", 0.35f, t.Note("once"));
        t.Run(2.0, step);
        return t.log;
    };
    EXPECT_EQ(run(2.0), run(1.0 / 60));
    EXPECT_EQ(run(0.25), run(1.0 / 60));
}

TEST(Scheduler, UnlessPendingStartsOnlyOne) {
    TimerLog t;
    EXPECT_TRUE(t.s.InvokeUnlessPending(&kA, "rest", 3.5f, t.Note("first")));
    EXPECT_FALSE(t.s.InvokeUnlessPending(&kA, "rest", 1.0f, t.Note("second")));
    EXPECT_TRUE(t.s.InvokeUnlessPending(&kB, "rest", 1.0f, t.Note("other owner")));
    EXPECT_TRUE(t.s.InvokeRepeatingUnlessPending(&kA, "rhythm", 0.1f, 0.5f, t.Note("r")));
    EXPECT_FALSE(t.s.InvokeRepeatingUnlessPending(&kA, "rhythm", 0.1f, 0.5f, t.Note("r2")));
    t.s.Advance(4.0);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "first"), 1);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "second"), 0);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "other owner"), 1);
    EXPECT_EQ(std::count(t.log.begin(), t.log.end(), "r2"), 0);
    // once the one-shot has run, the name is free again
    EXPECT_TRUE(t.s.InvokeUnlessPending(&kA, "rest", 1.0f, t.Note("again")));
}

TEST(Scheduler, CallbacksMayCancelAndRestartTimers) {
    TimerLog t;
    int ticks = 0;
    // stops itself on its third run, inside one big step
    t.s.InvokeRepeating(&kA, "fade", 0.01f, 0.02f, [&] {
        if (++ticks == 3) t.s.Cancel(&kA, "fade");
    });
    // a one-shot that restarts itself under the same name
    int chain = 0;
    std::function<void()> again = [&] {
        if (++chain < 4) {
            EXPECT_TRUE(t.s.InvokeUnlessPending(&kB, "chain", 0.1f, again));
        }
    };
    t.s.Invoke(&kB, "chain", 0.1f, again);
    // cancels another owner's timer before it is due in the same step
    t.s.Invoke(&kA, "killer", 0.05f, [&] { t.s.Cancel(&kB, "victim"); });
    t.s.Invoke(&kB, "victim", 0.5f, t.Note("victim"));
    t.s.Advance(1.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(chain, 4);
    EXPECT_TRUE(t.log.empty());
    EXPECT_EQ(t.s.PendingCount(), 0u);
}

TEST(Scheduler, NoDelayRestartWaitsForTheNextAdvance) {
    Scheduler s;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        s.Invoke(&kA, "loop", 0, again);
    };
    s.Invoke(&kA, "loop", 0, again);
    s.Advance(1.0);
    EXPECT_EQ(runs, 1);
    s.Advance(1.0 / 60);
    EXPECT_EQ(runs, 2);
}

// A period that is not a number runs as the shortest one instead of falling
// due again at every look (which never let Advance return).
TEST(Scheduler, APeriodThatIsNotANumberRunsAsTheShortest) {
    Scheduler s;
    int runs = 0;
    s.InvokeRepeating(&kA, "broken", 0, std::nanf(""), [&] { ++runs; });
    s.Advance(0.01);
    EXPECT_GE(runs, 10);
    EXPECT_LE(runs, 11);
}

TEST(Scheduler, CancelAllLeavesOtherOwnersAlone) {
    TimerLog t;
    t.s.Invoke(&kA, "x", 0.1f, t.Note("ax"));
    t.s.InvokeRepeating(&kA, "y", 0.1f, 0.1f, t.Note("ay"));
    t.s.Invoke(&kB, "x", 0.1f, t.Note("bx"));
    t.s.CancelAll(&kA);
    EXPECT_FALSE(t.s.IsPending(&kA, "y"));
    t.s.Advance(1.0);
    EXPECT_EQ(t.log, std::vector<std::string>{"bx"});
}

// The scheduler tells owners apart by a hash first: with more owners than
// it has buckets, some share one, and each still keeps only its own timers.
TEST(Scheduler, OwnersSharingAHashKeepTheirOwnTimers) {
    TimerLog t;
    std::vector<int> owners(1000);
    for (size_t i = 0; i < owners.size(); ++i)
        t.s.Invoke(&owners[i], "x", 0.1f, t.Note(std::to_string(i)));
    for (size_t i = 0; i < owners.size(); i += 2) t.s.CancelAll(&owners[i]);
    for (size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(t.s.IsPending(&owners[i], "x"), i % 2 == 1) << i;
    t.s.Advance(0.2);
    ASSERT_EQ(t.log.size(), owners.size() / 2);
    for (size_t k = 0; k < t.log.size(); ++k) EXPECT_EQ(t.log[k], std::to_string(2 * k + 1));
    // All gone: an owner that starts again after its bucket emptied is seen.
    t.s.Invoke(&owners[0], "y", 0.1f, t.Note("again"));
    t.s.CancelAll(&owners[1]);
    EXPECT_TRUE(t.s.IsPending(&owners[0], "y"));
    t.s.CancelAll(&owners[0]);
    EXPECT_EQ(t.s.PendingCount(), 0u);
}

// An owner whose timers all ran, were cancelled or cleared owns none, and
// what it starts afterwards runs as any new timer does.
TEST(Scheduler, AnOwnerEmptiedInEveryWayStartsAfresh) {
    TimerLog t;
    t.s.Invoke(&kA, "ran", 0.1f, t.Note("ran"));
    t.s.Invoke(&kA, "cut", 0.5f, t.Note("cut"));
    t.s.Advance(0.2);
    EXPECT_FALSE(t.s.IsPending(&kA, "ran"));
    EXPECT_TRUE(t.s.IsPending(&kA, "cut"));
    t.s.Cancel(&kA, "cut");
    EXPECT_EQ(t.s.PendingCount(), 0u);
    t.s.CancelAll(&kA);  // owning nothing: nothing to do
    t.s.Invoke(&kA, "again", 0.1f, t.Note("again"));
    t.s.Clear();
    EXPECT_FALSE(t.s.IsPending(&kA, "again"));
    t.s.InvokeRepeating(&kA, "last", 0.1f, 0.1f, t.Note("last"));
    t.s.Advance(0.25);
    EXPECT_EQ(t.log, (std::vector<std::string>{"ran", "last", "last"}));
    t.s.CancelAll(&kA);
    EXPECT_FALSE(t.s.IsPending(&kA, "last"));
}

}  // namespace
