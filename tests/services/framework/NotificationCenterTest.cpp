/*
 * Checks named notifications that are posted to registered observers. A post does not call anyone
 * at once: delivery waits in the main thread dispatcher's queue until Step drains it, and then
 * reaches the observer's object by method name. The observers append a line of text for each
 * message to a vector owned by the fixture, and the tests compare that vector whole, so order and
 * duplicates count. SetUp registers the component types and creates the dispatcher and the center
 * before a test starts.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "services/framework/utilities/NotificationCenter.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::MainThreadDispatcher;
using Orvik::Utilities::Notification;
using Orvik::Utilities::NotificationCenter;

// The engine creates the observers without arguments, so they find the running fixture's vector
// through this pointer. It is valid only between SetUp and TearDown.
std::vector<std::string>* received = nullptr;

class ScoreObserver : public engine::Component {
  public:
    void OnScore(Notification n) {
        // A missing value is written as -1. Data of a type other than int would make any_cast
        // throw std::bad_any_cast.
        int points = n.data.has_value() ? std::any_cast<int>(n.data) : -1;
        received->push_back(GetSceneObject().Name() + ":OnScore:" + n.name + ":" +
                            std::to_string(points));
    }
    void Reset(Notification n) {
        received->push_back(GetSceneObject().Name() + ":Reset:" + n.name);
    }
    template <class V>
    void VisitMethods(V& v) {
        // Pairs each method with a text name, since a notification picks its handler by string and
        // not by pointer.
        v("OnScore", &ScoreObserver::OnScore);
        v("Reset", &ScoreObserver::Reset);
    }
};

// A second component on an observer's object that also answers the message.
class ScoreEcho : public engine::Component {
  public:
    void OnScore(Notification n) { received->push_back("echo:" + n.name); }
    template <class V>
    void VisitMethods(V& v) {
        v("OnScore", &ScoreEcho::OnScore);
    }
};

class NotificationCenterTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadDispatcher::DiscardPending();
        received = &received_;
        auto& registry = engine::TypeRegistry::Current();
        registry.Component<ScoreObserver>("ScoreObserver");
        registry.Component<ScoreEcho>("ScoreEcho");
        MainThreadDispatcher::Instance();
        center_ = NotificationCenter::DefaultCenter();
    }
    void TearDown() override {
        // Pending deliveries go before the pointer is cleared, because a late one would write
        // through null.
        MainThreadDispatcher::DiscardPending();
        received = nullptr;
        EngineTest::TearDown();
    }
    ScoreObserver* Observer(const std::string& name) {
        return Make(name)->AddComponent<ScoreObserver>();
    }
    std::vector<std::string> received_;
    NotificationCenter* center_ = nullptr;
};

TEST_F(NotificationCenterTest, DefaultCenterIsCreatedOnceAndSurvivesSceneLoads) {
    EXPECT_EQ(center_->GetSceneObject().Name(), "Default Notification Center");
    EXPECT_TRUE(center_->GetSceneObject().SurvivesSceneLoads());
    EXPECT_EQ(NotificationCenter::DefaultCenter(), center_);
}

TEST_F(NotificationCenterTest, DeliveryRunsAtTheNextDrainByTheTextAfterTheLastDot) {
    auto* a = Observer("A");
    // This component is never registered as an observer. It answers because the message goes to
    // the observer's whole object, and it stays silent on Reset because it has no such method.
    a->GetSceneObject().AddComponent<ScoreEcho>();
    auto* b = Observer("B");
    center_->AddObserver(a, "Game.Events.OnScore");
    center_->AddObserver(b, "Game.Events.OnScore");
    center_->AddObserver(a, "Reset");
    // Passing b first does not narrow the delivery: A receives the message too, and B is not left
    // out.
    center_->PostNotification(b, "Game.Events.OnScore", std::any(5));
    center_->PostNotification(a, "Reset");
    EXPECT_TRUE(received_.empty());
    Step();
    EXPECT_EQ(received_, (std::vector<std::string>{
                             "A:OnScore:Game.Events.OnScore:5", "echo:Game.Events.OnScore",
                             "B:OnScore:Game.Events.OnScore:5", "A:Reset:Reset"}));
    EXPECT_TRUE(log_->Contains("PostNotification: Game.Events.OnScore"));
}

TEST_F(NotificationCenterTest, DestroyedObserverIsSkippedAndOthersStillReceive) {
    auto* gone = Observer("Gone");
    auto* stays = Observer("Stays");
    center_->AddObserver(gone, "OnScore");
    center_->AddObserver(stays, "OnScore");
    // The observer is destroyed without RemoveObserver, so its entry is still registered and has
    // to be skipped when the notification is delivered.
    engine::Destroy(&gone->GetSceneObject());
    Step();
    center_->PostNotification(stays, "OnScore", std::any(1));
    Step();
    EXPECT_EQ(received_, (std::vector<std::string>{"Stays:OnScore:OnScore:1"}));
}

TEST_F(NotificationCenterTest, ObserverAddedTwiceReceivesOnceAndRemovedReceivesNothing) {
    auto* a = Observer("A");
    auto* b = Observer("B");
    center_->AddObserver(a, "OnScore");
    // The extra argument does not make this a separate registration: A still receives the message
    // once.
    center_->AddObserver(a, "OnScore", b);
    center_->AddObserver(b, "OnScore");
    center_->RemoveObserver(b, "OnScore");
    center_->PostNotification(a, "OnScore");
    Step();
    EXPECT_EQ(received_, (std::vector<std::string>{"A:OnScore:OnScore:-1"}));
}

TEST_F(NotificationCenterTest, NamesWithoutObserversOrEmptyAreLoggedAndIgnored) {
    auto* a = Observer("A");
    center_->AddObserver(a, "OnScore");
    center_->RemoveObserver(a, "OnScore");  // the name's list is empty, so the name goes
    center_->PostNotification(a, "OnScore");
    center_->AddObserver(a, "");
    center_->PostNotification(a, "");
    Step();
    EXPECT_TRUE(received_.empty());
    // PostNotification writes its trace line before it checks anything, so each ignored post
    // leaves two lines, while the refused AddObserver leaves one.
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{
                                 "PostNotification: OnScore",
                                 "Notify list not found in PostNotification.",
                                 "Null name specified for notification in AddObserver.",
                                 "PostNotification: ",
                                 "Null name sent to PostNotification.",
                             }));
}

}  // namespace
