/*
 * Tests events and calls by method name, using components that write to a shared journal so that
 * the order of calls across objects can be compared. An event runs its persistent listeners first
 * and then those added in code, each of which is tied to an owner and ends with it. Listeners are
 * added, removed and destroyed both between invokes and in the middle of one. Exceptions thrown by
 * a listener or a named method are logged and do not stop the rest.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DataTest.h"

namespace engine::testing {
namespace {

class EventTest : public DataTest {};

// journal belongs to the test and must be set before Ping or Take runs, as both use it unchecked.
// Boom does not touch it.
class Counter : public Component {
  public:
    std::vector<std::string>* journal = nullptr;
    void Ping() { journal->push_back("ping " + GetSceneObject().Name()); }
    void Take(int v) { journal->push_back("take " + std::to_string(v)); }
    void Boom() { throw std::runtime_error("boom"); }
    template <class V>
    void VisitMethods(V& v) {
        v("Ping", &Counter::Ping);
        v("Take", &Counter::Take);
        v("Boom", &Counter::Boom);
    }
};

TEST_F(EventTest, PersistentThenCodeListenersInOrderWithRemoval) {
    TypeRegistry::Current().Component<Counter>("Counter");
    std::vector<std::string> journal;
    SceneObject* a = Make("A");
    auto* counter = a->AddComponent<Counter>();
    counter->journal = &journal;
    SceneObject* off = Make("Off");
    auto* offCounter = off->AddComponent<Counter>();
    offCounter->journal = &journal;
    // An inactive object still gets its persistent calls, so "ping Off" is expected below.
    off->SetActive(false);

    Event<int> e;
    // A persistent listener is a target, a method name and a function that makes the call. The
    // function casts the component without a check, so the target must be a Counter. The second
    // one drops the event's argument because Ping takes none.
    e.SetPersistentListeners({{Ref<Component>(counter), "Take",
                               [](Component& c, int v) { static_cast<Counter&>(c).Take(v); }},
                              {Ref<Component>(offCounter), "Ping",
                               [](Component& c, int) { static_cast<Counter&>(c).Ping(); }}});
    ListenerId first =
        e.AddListener(a, [&](int v) { journal.push_back("code1 " + std::to_string(v)); });
    e.AddListener(counter, &Counter::Take);
    // Declared ahead of the listener that captures it by reference. It gets its real id only
    // afterwards, but before the first invoke reads it.
    ListenerId removedInside = 0;
    e.AddListener(a, [&](int) {
        journal.push_back("code3");
        // A removal during an invoke counts at once, so "never" is not written. An addition waits
        // for a later invoke, so "late" is missing from this one.
        e.RemoveListener(removedInside);
        e.AddListener(a, [&](int) { journal.push_back("late"); });
    });
    removedInside = e.AddListener(a, [&](int) { journal.push_back("never"); });
    EXPECT_EQ(e.PersistentListenerCount(), 2);
    EXPECT_EQ(e.ListenerCount(), 4);

    e.Invoke(3);
    // "take 3" appears twice: once from the persistent listener and once from the one added in
    // code.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"take 3", "ping Off", "code1 3", "take 3", "code3"}));

    journal.clear();
    e.RemoveListener(first);
    e.RemoveListener(counter, &Counter::Take);
    // Drops only listeners added in code, including the "late" one added during the first invoke.
    // The two persistent listeners stay.
    e.RemoveAllListeners();
    e.Invoke(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"take 4", "ping Off"}));
    EXPECT_EQ(e.PersistentListenerCount(), 2);

    journal.clear();
    DestroyNow(off);
    e.Invoke(5);  // a destroyed target is skipped
    EXPECT_EQ(journal, std::vector<std::string>{"take 5"});
}

TEST_F(EventTest, AThrowingListenerIsLoggedWithEventAndOwnerAndTheRestStillRun) {
    std::vector<std::string> journal;
    // One owner is a component and the other a scene object, because the log describes them
    // differently: "Counter on 'Panel'" against "SceneObject 'Other'".
    Counter* owner = Make("Panel")->AddComponent<Counter>();
    SceneObject* other = Make("Other");
    Event<> e("onOpen");
    e.AddListener(owner, [] { throw std::runtime_error("bad data"); });
    e.AddListener(other, [&] { journal.push_back("after"); });
    e.AddListener(other, [] { throw NullReference("gone"); });
    e.AddListener(owner, [&] { journal.push_back("last"); });
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"after", "last"}));
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{
                  "Exception in listener of event 'onOpen' of Counter on 'Panel': bad data",
                  "NullReference in listener of event 'onOpen' of SceneObject 'Other': gone"}));
}

// A listener stops with its owner: destroyed between invokes (end of frame or at once) or by an
// earlier listener of the same invoke; an owner that is already dead adds nothing.
TEST_F(EventTest, ListenersStopWithTheirOwner) {
    std::vector<std::string> journal;
    SceneObject* a = Make("A");
    auto* counter = a->AddComponent<Counter>();
    counter->journal = &journal;
    SceneObject* b = Make("B");
    SceneObject* c = Make("C");
    // Taken while c is alive, so that after c is destroyed the test holds a reference to a dead
    // owner.
    Ref<SceneObject> gone(c);
    Event<int> e("onChange");
    e.AddListener(counter, &Counter::Take);
    e.AddListener(b, [&](int v) {
        journal.push_back("b " + std::to_string(v));
        if (v == 2)
            DestroyNow(c);  // during the invoke: c's listener is next and must not run
    });
    e.AddListener(c, [&](int v) { journal.push_back("c " + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"take 1", "b 1", "c 1"}));

    journal.clear();
    e.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"take 2", "b 2"}));
    // The entry owned by c is gone from the count, not merely skipped.
    EXPECT_EQ(e.ListenerCount(), 2);

    journal.clear();
    // The owner of the Take listener is the component, which goes when its object a does. Until
    // the next frame ends it still hears events, hence "take 3".
    Destroy(a);  // between frames: takes effect at the end of the next frame
    e.Invoke(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"take 3", "b 3"}));
    Step();
    journal.clear();
    e.Invoke(4);
    EXPECT_EQ(journal, std::vector<std::string>{"b 4"});
    EXPECT_EQ(e.ListenerCount(), 1);

    // An id of 0 means that nothing was added.
    EXPECT_EQ(e.AddListener(gone, [&](int) { journal.push_back("never"); }), 0u);
    EXPECT_EQ(e.AddListener(static_cast<Component*>(nullptr), [](int) {}), 0u);
    e.Invoke(5);
    // The journal was not cleared after the previous invoke, so "b 4" is still in front.
    EXPECT_EQ(journal, (std::vector<std::string>{"b 4", "b 5"}));
    EXPECT_EQ(log_->Count(LogLevel::Error), 2);  // "Event.AddListener: the owner is missing..."
}

// The return value counts the components called. Lamp sits between the two Counters and is passed
// over, while the disabled Counter is still called.
TEST_F(EventTest, CallByNameCallsEveryComponentThatDeclaresTheMethod) {
    TypeRegistry::Current().Component<Counter>("Counter");
    std::vector<std::string> journal;
    SceneObject* a = Make("A");
    a->AddComponent<Counter>()->journal = &journal;
    a->AddComponent<Lamp>();
    auto* second = a->AddComponent<Counter>();
    second->journal = &journal;
    second->SetEnabled(false);
    EXPECT_EQ(CallByName(*a, "Ping"), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"ping A", "ping A"}));
    EXPECT_EQ(CallByName(*a, "Take", std::any(8)), 2);
    EXPECT_EQ(CallByName(*a, "Boom"), 2);  // each throw is logged, the next still runs
    EXPECT_EQ(log_->Count(LogLevel::Error), 2);

    // Removes the two Boom errors so the next comparison sees only the missing receiver.
    log_->Clear();
    EXPECT_EQ(CallByName(*a, "Missing"), 0);
    EXPECT_EQ(log_->Texts(), std::vector<std::string>{"CallByName Missing has no receiver!"});
    EXPECT_EQ(CallByName(*a, "Missing", CallByNameOptions::DontRequireReceiver), 0);
    a->SetActive(false);
    // An inactive object receives no named call even though its Counters declare Ping, unlike a
    // persistent event listener.
    EXPECT_EQ(CallByName(*a, "Ping", CallByNameOptions::DontRequireReceiver), 0);
}

}  // namespace
}  // namespace engine::testing
