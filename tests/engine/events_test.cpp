/*
 * Checks that callbacks run in subscription order, that the list may change during a raise, and
 * that a hub ignores names nobody listens to.
 */
#include "engine/events.h"

#include <gtest/gtest.h>

namespace {

TEST(Event, RaisesInSubscriptionOrderAndCopesWithChangesWhileRaising) {
    eng::Event e;
    e.Raise();  // empty: nothing
    std::vector<int> got;
    int owner = 0;
    // Declared before the first callback, which captures it by reference and reads the id assigned
    // later.
    eng::Event::Id second = 0;
    e.Subscribe([&] {
        got.push_back(1);
        e.Unsubscribe(second);                    // not yet run: skipped
        e.Subscribe([&] { got.push_back(9); });  // joins from the next raise
    });
    second = e.Subscribe([&] { got.push_back(2); });
    e.Subscribe([&] { got.push_back(3); }, &owner);
    e.Raise();
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    got.clear();
    e.UnsubscribeOwner(&owner);
    // Owner removal took out 3, and the 9 added last time now runs.
    e.Raise();
    EXPECT_EQ(got, (std::vector<int>{1, 9}));
}

TEST(EventHub, NamedEventsAndUnknownNames) {
    eng::EventHub hub;
    int steps = 0;
    hub["Step_Start"].Subscribe([&] { ++steps; });
    hub.Raise("Step_Start");
    hub.Raise("GoTop");  // nobody: nothing
    EXPECT_EQ(steps, 1);
}

}  // namespace
