/*
 * Checks how typed events reach their listeners: delivery order, changes made while a raise is
 * under way, and when a subscription ends. Subscribing returns a token that keeps the subscription
 * alive, so the tests hold tokens in named variables even where they never read them. Listeners
 * append name and value to one log in the fixture, and the order of its lines shows the order of
 * the calls. Listeners bound to scene objects and components also cover the end of their owner,
 * and the last test replaces the engine itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/EventBus.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

struct Ping {
    int value = 0;
};
struct Other {};

/// A plain listener that records what it received into a shared log.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    // Runs after the line is logged, so whatever it raises appears below this listener's own
    // entry. May be empty.
    std::function<void(const Ping&)> extra;
    void OnBusEvent(Ping e) {
        log->push_back(name + ":" + std::to_string(e.value));
        if (extra)
            extra(e);
    }
};

/// A component listener that keeps its token as a member.
class PingComponent : public Component {
  public:
    void OnCreate() override { token_ = EventBus<Ping>::Subscribe(this); }
    void OnBusEvent(Ping e) { received.push_back(e.value); }
    std::vector<int> received;

  private:
    // Dies with the component and so ends the subscription; no explicit unsubscribe is needed.
    SubscriptionToken token_;
};

class EventBusTest : public EngineTest {
  protected:
    std::vector<std::string> log_lines_;
    // Hides the base fixture's Make, which is why tests that need a scene object call
    // EngineTest::Make.
    Listener Make(const std::string& name) { return Listener{name, &log_lines_, {}}; }
    using Lines = std::vector<std::string>;
};

TEST_F(EventBusTest, NewestListenerFirstAndRaiseWithoutListenersIsLost) {
    EventBus<Ping>::Raise({1});  // nobody listens: lost
    Listener a = Make("A"), b = Make("B"), c = Make("C");
    auto ta = EventBus<Ping>::Subscribe(&a);
    auto tb = EventBus<Ping>::Subscribe(&b);
    auto tc = EventBus<Ping>::Subscribe(&c);
    EventBus<Ping>::Raise({2});
    EXPECT_EQ(log_lines_, (Lines{"C:2", "B:2", "A:2"}));
    EventBus<Other>::Raise({});  // another type reaches nobody here
    EXPECT_EQ(log_lines_.size(), 3u);
}

TEST_F(EventBusTest, NestedRaiseCompletesFirst) {
    Listener a = Make("A"), b = Make("B");
    // B is newer, so it gets 1 first and raises 2 from inside its handler. Both listeners receive
    // 2 before A receives 1. The test on the value stops B from raising again without end.
    b.extra = [](const Ping& e) {
        if (e.value == 1)
            EventBus<Ping>::Raise({2});
    };
    auto ta = EventBus<Ping>::Subscribe(&a);
    auto tb = EventBus<Ping>::Subscribe(&b);
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(log_lines_, (Lines{"B:1", "B:2", "A:2", "A:1"}));
}

TEST_F(EventBusTest, ListenerRemovedDuringDeliveryIsSkipped) {
    Listener a = Make("A"), b = Make("B"), c = Make("C");
    auto ta = EventBus<Ping>::Subscribe(&a);
    SubscriptionToken tb = EventBus<Ping>::Subscribe(&b);
    // C is the newest and runs first, so A and B are both removed before their turn comes in the
    // same raise.
    c.extra = [&](const Ping&) {
        tb.Reset();                       // by its token
        EventBus<Ping>::Unsubscribe(&a);  // by its owner
    };
    auto tc = EventBus<Ping>::Subscribe(&c);
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(log_lines_, (Lines{"C:1"}));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 1);
}

TEST_F(EventBusTest, ListenerAddedDuringDeliveryWaitsForTheNextRaise) {
    Listener a = Make("A"), late = Make("Late");
    // Declared outside the handler, because a token local to it would end the subscription as soon
    // as the handler returned.
    SubscriptionToken lateToken;
    a.extra = [&](const Ping&) { lateToken = EventBus<Ping>::Subscribe(&late); };
    auto ta = EventBus<Ping>::Subscribe(&a);
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(log_lines_, (Lines{"A:1"}));
    // Late now runs ahead of A as the newer listener. A then subscribes it again, which adds no
    // second delivery.
    EventBus<Ping>::Raise({2});
    EXPECT_EQ(log_lines_, (Lines{"A:1", "Late:2", "A:2"}));
}

TEST_F(EventBusTest, DuplicateSubscribeIsOneSubscription) {
    Listener a = Make("A");
    auto first = EventBus<Ping>::Subscribe(&a);
    auto second = EventBus<Ping>::Subscribe(&a);
    // The listener is already subscribed, so its first handler stays and this lambda is never
    // called.
    auto third =
        EventBus<Ping>::Subscribe(&a, [&](const Ping&) { log_lines_.push_back("lambda"); });
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(log_lines_, (Lines{"A:1"}));
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 1);
    // Replacing a stored token by a new one for the same listener keeps it subscribed.
    first = EventBus<Ping>::Subscribe(&a);
    // The tokens share one subscription, which lasts until the final one lets go: with second and
    // third reset, first alone still holds it.
    second.Reset();
    third.Reset();
    EXPECT_TRUE(EventBus<Ping>::IsSubscribed(&a));
    first.Reset();
    EXPECT_FALSE(EventBus<Ping>::IsSubscribed(&a));
}

TEST_F(EventBusTest, TokenUnsubscribesWhenItDiesAndMovesKeepIt) {
    Listener a = Make("A");
    {
        SubscriptionToken moved;
        {
            auto token = EventBus<Ping>::Subscribe(&a);
            // The subscription passes to the outer token, so the end of the inner block, where the
            // emptied one dies, doesn't cancel it.
            moved = std::move(token);
        }
        EXPECT_TRUE(moved.Active());
        EventBus<Ping>::Raise({1});
    }
    EventBus<Ping>::Raise({2});
    EXPECT_EQ(log_lines_, (Lines{"A:1"}));
}

TEST_F(EventBusTest, ExplicitUnsubscribeEndsTheSubscriptionWhateverTokensRemain) {
    Listener a = Make("A");
    auto t1 = EventBus<Ping>::Subscribe(&a);
    auto t2 = EventBus<Ping>::Subscribe(&a);
    // Unlike resetting one token, this ends the subscription for its other holders too, so t2 goes
    // inactive as well.
    EventBus<Ping>::Unsubscribe(t1);
    EXPECT_FALSE(t1.Active());
    EXPECT_FALSE(t2.Active());
    EventBus<Ping>::Raise({1});
    EXPECT_TRUE(log_lines_.empty());
}

TEST_F(EventBusTest, ThrowingListenerIsLoggedAndOthersStillRun) {
    Listener a = Make("A");
    auto ta = EventBus<Ping>::Subscribe(&a);
    SceneObject* obj = EngineTest::Make("Thrower");
    // Subscribed after A, so it throws before A's turn; A's log line proves that delivery carried
    // on.
    auto tb = EventBus<Ping>::Subscribe(obj, [](const Ping&) { throw std::runtime_error("bad"); });
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(log_lines_, (Lines{"A:1"}));
    EXPECT_TRUE(log_->Contains("Exception in OnBusEvent of SceneObject 'Thrower': bad"));
}

TEST_F(EventBusTest, ComponentListenerStopsWithItsObject) {
    SceneObject* obj = EngineTest::Make("Bar");
    auto* listener = obj->AddComponent<PingComponent>();
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(listener->received, (std::vector<int>{1}));
    Destroy(obj);
    // The count is read only after a frame has run, once the destroyed object's component and its
    // token are gone.
    Step();
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0);
    EventBus<Ping>::Raise({2});  // would be a use after free if the bus still held it
}

TEST_F(EventBusTest, OwnerThatDiedWithoutUnsubscribingIsNeverCalled) {
    SceneObject* obj = EngineTest::Make("Forgetful");
    int calls = 0;
    static SubscriptionToken leaked;  // outlives the object on purpose
    leaked = EventBus<Ping>::Subscribe(obj, [&](const Ping&) { ++calls; });
    Destroy(obj);
    Step();
    EventBus<Ping>::Raise({1});
    EXPECT_EQ(calls, 0);
    // The token is static and would otherwise stay held after this test, while its handler refers
    // to the local counter.
    leaked.Reset();
}

TEST_F(EventBusTest, EachEngineStartsWithNoListeners) {
    Listener a = Make("A");
    static SubscriptionToken kept;
    kept = EventBus<Ping>::Subscribe(&a);
    // The old engine goes before the new one is built; assigning directly would construct the
    // second while the first was still alive.
    engine_.reset();
    EngineConfig config;
    config.persistentDataPath = dataDir_->Path();
    engine_ = std::make_unique<Engine>(config);
    ASSERT_EQ(Engine::TryCurrent(), engine_.get());
    EXPECT_FALSE(kept.Active());  // the old engine's channel is gone; the token is inert
    EXPECT_EQ(EventBus<Ping>::ListenerCount(), 0);
    // The listener itself is still alive, so a subscription carried over from the old engine would
    // show up in the log.
    EventBus<Ping>::Raise({1});
    EXPECT_TRUE(log_lines_.empty());
    // Resetting a token whose channel has already gone must do no harm.
    kept.Reset();
}

}  // namespace
}  // namespace engine::testing
