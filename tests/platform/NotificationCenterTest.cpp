/*
 * Exercises posting, ordering and removal of observers. Observers are keyed by an owner's address
 * together with a name, so the owners here are plain integers whose values do not matter. Each
 * callback records its call, and the recorded calls are compared after posting.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

using eng::NotificationCenter;

namespace {

TEST(NotificationCenterTest, PostReachesObserversOfThatNameInOrder) {
    NotificationCenter center;
    std::vector<std::string> calls;
    int ownerA = 0;
    int ownerB = 0;
    center.addObserver(&ownerA, "event_come_to_foreground",
                       [&](auto& n) { calls.push_back("A " + n); });
    center.addObserver(&ownerB, "event_come_to_foreground", [&](auto&) { calls.push_back("B"); });
    center.addObserver(&ownerB, "other", [&](auto&) { calls.push_back("other"); });
    center.post("event_come_to_foreground");
    center.post("nobody listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"A event_come_to_foreground", "B"}));
    // A post is recorded even when nobody observes its name.
    EXPECT_EQ(center.posted(),
              (std::vector<std::string>{"event_come_to_foreground", "nobody listens"}));

    // Removes this owner under both names, while the other owner's entry stays.
    center.removeAllObservers(&ownerB);
    EXPECT_EQ(center.observerCount("event_come_to_foreground"), 1u);
    EXPECT_EQ(center.observerCount("other"), 0u);
    center.removeObserver(&ownerA, "event_come_to_foreground");
    EXPECT_EQ(center.observerCount("event_come_to_foreground"), 0u);
}

TEST(NotificationCenterTest, ObserversMayChangeTheListWhilePosted) {
    NotificationCenter center;
    int self = 0;
    int later = 0;
    int calls = 0;
    int laterCalls = 0;
    center.addObserver(&self, "n", [&](auto&) {
        ++calls;
        center.removeAllObservers(&self);
        center.removeAllObservers(&later); // removed before its turn: not called
        center.addObserver(&self, "n", [&](auto&) { ++calls; });
    });
    center.addObserver(&later, "n", [&](auto&) { ++laterCalls; });
    center.post("n");
    // The replacement added during the post is not called in that same post, otherwise this would
    // be 2.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(laterCalls, 0);
    center.post("n");
    // Only the replacement is left by now, and it adds one call without changing the list.
    EXPECT_EQ(calls, 2);
}

} // namespace
