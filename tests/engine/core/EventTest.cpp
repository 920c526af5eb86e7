/*
 * Changes an event's listeners while it is being raised, and checks who is still called. Listeners
 * are tied to Tracked owners, whose end also ends their connections and guarded callbacks. Order
 * is recorded in a trace or a list, so a call too many shows as well as one missing.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

TEST(EventTest, ListenersMayDieLeaveAndJoinInMidDispatch) {
    const int connections = Connection::liveCount();
    {
        Event<int> event;
        std::string trace;
        Tracked first, leaver, last;
        auto mortal = std::make_unique<Tracked>();
        // The first listener removes two others before their turn, so neither is heard even in
        // round 1. The one it adds waits for round 2.
        first.Listen(event, [&](int round) {
            trace += "first ";
            mortal.reset();
            leaver.StopListening(event);
            if (round == 1)
                last.Listen(event, [&] { trace += "joined "; });
        });
        mortal->Listen(event, [&] { trace += "mortal "; });
        leaver.Listen(event, [&] { trace += "leaver "; });
        last.Listen(event, [&] { trace += "last "; });

        event(1);
        event(2);
        EXPECT_EQ(trace, "first last first last joined ");
    }
    // Event and owners are gone by now, and no connection may outlive them.
    EXPECT_EQ(Connection::liveCount(), connections);
}

TEST(EventTest, ListenerMayRaiseItAgainThrowOrDestroyIt) {
    LogCapture log;
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    Tracked owner;
    // Round 0 raises round 1 inside itself. There this listener throws, which is logged, and the
    // others still add 1 and 11. Back in round 0 the second adds 0 and the third destroys the
    // event, so 10 is never added.
    owner.Listen(*event, [&](int depth) { depth == 0 ? event->Raise(1) : throw std::runtime_error("deep"); });
    owner.Listen(*event, [&](int depth) { heard.push_back(depth); });
    owner.Listen(*event, [&](int depth) { depth == 0 ? event.reset() : void(); });
    owner.Listen(*event, [&](int depth) { heard.push_back(10 + depth); });
    event->Raise(0);
    EXPECT_EQ(heard, (std::vector{1, 11, 0}));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(EventTest, GuardedCallbackDiesWithItsOwner) {
    struct Counter : Tracked {
        void Add(int amount) { *total += amount; }
        int* total = nullptr;
    };
    // The total lives outside the counter, so it can still be read after the counter is gone.
    int total = 0;
    auto counter = std::make_unique<Counter>();
    counter->total = &total;
    const std::function<void(int)> callback = counter->Guard(&Counter::Add);
    callback(2);
    counter.reset();
    callback(3);
    EXPECT_EQ(total, 2);
}

} // namespace
