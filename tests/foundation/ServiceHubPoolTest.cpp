// Object pools and timers through the hub: take, give back, reuse, growth, separate types, a pool
// whose scene is gone, and the missing service.

#include <gtest/gtest.h>

#include <set>

#include "foundation/framework/ObjectPool.h"
#include "foundation/framework/TessikOmnipotent.h"
#include "foundation/framework/TimerManager.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Tessik::ObjectPool;
using Tessik::Scheduler;

// Tests the static ObjectPool and Scheduler calls, whose services live on the hub that MakeHub
// builds. A pool holds clones of a template, found by key and component type together; a returned
// clone is switched off until it is taken again, and a pool that loses its template or parent
// counts as gone. Timers advance with engine steps, so their test counts frames. Coin carries a
// visited field that shows whether clones copy the template's data; Gem shares a key with Coin but
// not its pool.
class Coin : public engine::Component {
  public:
    int value = 1;
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
    }
};
class Gem : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};

class ServiceHubPoolTest : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The pool's warnings show the class names Coin and Gem, not the names registered here.
        engine::TypeRegistry::Current().Component<Coin>("PoolTestCoin");
        engine::TypeRegistry::Current().Component<Gem>("PoolTestGem");
    }
    // Passing false leaves that service null in the hub, which is how the tests get a hub without
    // pools or without timers.
    void MakeHub(bool pools = true, bool timers = true) {
        engine::SceneObject* obj = Make("TessikOmnipotent");
        obj->AddComponent<Tessik::TessikOmnipotent>()->SetServices(
            pools ? obj->AddComponent<Tessik::ObjectPoolingManager>() : nullptr, nullptr,
            timers ? obj->AddComponent<Tessik::TimerManager>() : nullptr);
    }
    Coin* Template(const std::string& name = "CoinTemplate") {
        auto* coin = Make(name)->AddComponent<Coin>();
        // Differs from the default of 1, so a clone that reads 5 must have copied the template's
        // field.
        coin->value = 5;
        return coin;
    }
};

TEST_F(ServiceHubPoolTest, TakeGiveBackAndReuseThenGrowByOneWhenAllAreOut) {
    MakeHub();
    Coin* tmpl = Template();
    engine::Transform* parent = &Make("Coins")->GetTransform();
    ObjectPool::CreatePool<Coin>("coin", tmpl, 2, parent);
    ASSERT_TRUE(ObjectPool::ExistPool<Coin>("coin"));
    // The clones are created right away and placed under the parent; the template itself stays
    // outside and is not counted.
    EXPECT_EQ(parent->ChildCount(), 2);

    Coin* a = ObjectPool::GetObject<Coin>("coin");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf());
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(a->GetSceneObject().GetTransform().Parent(), parent);
    Coin* b = ObjectPool::GetObject<Coin>("coin");
    EXPECT_NE(b, a);
    ObjectPool::ReturnObject(a);
    EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ObjectPool::GetObject<Coin>("coin"), a);  // the first free one again
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());

    // Clone a was given back but taken again, and b is still out, so none is free. The pool adds
    // one clone under the same parent, going from 2 children to 3, and warns twice.
    Coin* c = ObjectPool::GetObject<Coin>("coin");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c != a && c != b);
    EXPECT_EQ(parent->ChildCount(), 3);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              (std::vector<std::string>{"Pool 'coin' không có đối tượng 'Coin' nào rảnh.",
                                        "Vừa tạo một đối tượng mới."}));
}

TEST_F(ServiceHubPoolTest, KeysArePerTypeAndASecondCreateAddsMoreClones) {
    MakeHub();
    Coin* tmpl = Template();
    ObjectPool::CreatePool<Coin>("item", tmpl, 1);
    ObjectPool::CreatePool<Coin>("item", tmpl, 2);
    // The key exists for Coin only, so asking for Gem under it finds no pool and warns.
    EXPECT_FALSE(ObjectPool::ExistPool<Gem>("item"));
    EXPECT_EQ(ObjectPool::GetObject<Gem>("item"), nullptr);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"Pool với key 'item' cho type 'Gem' không tồn tại."});
    std::set<Coin*> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(ObjectPool::GetObject<Coin>("item"));
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(Lines(engine::LogLevel::Warning).size(), 1u);  // three clones were there already
}

TEST_F(ServiceHubPoolTest, APoolWhoseTemplateOrParentIsGoneIsBuiltAgain) {
    MakeHub();
    // The first round destroys the template and keeps the holder, the second does the reverse;
    // losing either one must end the pool.
    for (bool dropTemplate : {true, false}) {
        SCOPED_TRACE(dropTemplate);
        engine::Scene& building = engine_->CreateScene("MapHome");
        engine_->SetActiveScene(building);
        Coin* tmpl = Template();
        engine::SceneObject* holder = Make("Holder");
        ObjectPool::CreatePool<Coin>("food", tmpl, 2, &holder->GetTransform());
        // One clone is out when the pool breaks, so the rebuild is also tested with an object that
        // was never returned.
        ObjectPool::GetObject<Coin>("food");
        engine::Destroy(dropTemplate ? &tmpl->GetSceneObject() : holder);
        Step();
        EXPECT_FALSE(ObjectPool::ExistPool<Coin>("food"));
        EXPECT_EQ(ObjectPool::GetObject<Coin>("food"), nullptr);

        Coin* fresh = Template("Fresh");
        // A value other than the old template's 5 shows that the object comes from the new pool.
        fresh->value = 9;
        engine::SceneObject* newHolder = Make("NewHolder");
        ObjectPool::CreatePool<Coin>("food", fresh, 1, &newHolder->GetTransform());
        Coin* got = ObjectPool::GetObject<Coin>("food");
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->value, 9);
        // One child means that only the new clone was made here and neither of the two old ones
        // was carried over.
        EXPECT_EQ(newHolder->GetTransform().ChildCount(), 1);
        engine::Destroy(&fresh->GetSceneObject());
        engine::Destroy(newHolder);
        // Removes whichever of the two the round left alive, so that it does not linger into the
        // next round.
        engine::Destroy(dropTemplate ? holder : &tmpl->GetSceneObject());
        Step();
    }
}

TEST_F(ServiceHubPoolTest, WithoutAPoolServiceEveryOperationLogsAndDoesNothing) {
    MakeHub(false, true);
    Coin* tmpl = Template();
    ObjectPool::CreatePool<Coin>("coin", tmpl, 1);
    EXPECT_FALSE(ObjectPool::ExistPool<Coin>("coin"));
    EXPECT_EQ(ObjectPool::GetObject<Coin>("coin"), nullptr);
    ObjectPool::ReturnObject(tmpl);
    // Returning an object normally switches it off; without the service it must stay as it was.
    EXPECT_TRUE(tmpl->GetSceneObject().ActiveSelf());
    const std::string error =
        "ObjectPoolingManager chưa được khởi tạo trong scene. Hãy bật tính năng này trong "
        "TessikOmnipotent.";
    // One error for each of the four calls: create, exist, get and return.
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>(4, error));
}

TEST_F(ServiceHubPoolTest, TimersCallBackOnceAndCancelledOnesNever) {
    int zero = 0, later = 0, cancelled = 0;
    // Without a hub no timer is made: the caller gets null and must check for it before using the
    // result.
    EXPECT_EQ(Scheduler::CreateTimer(1, [] {}), nullptr);
    EXPECT_EQ(Lines(engine::LogLevel::Info).back(), "tiện ích này chưa được sử dụng");

    MakeHub(false, true);
    auto t0 = Scheduler::CreateTimer(0, [&] { ++zero; });
    auto t1 = Scheduler::CreateTimer(0.5f, [&] {
        ++later;
        Scheduler::CreateTimer(0, [&] { ++later; });  // first ticked in the next frame
    });
    auto t2 = Scheduler::CreateTimer(0.2f, [&] { ++cancelled; });
    // Cancelled before the first step; the test then runs well past its 0.2 s.
    t2->Cancel();
    Step();
    EXPECT_EQ(zero, 1);
    EXPECT_FALSE(t0->IsRunning());
    // Starts at 1 because the step above has already ticked the half-second timer.
    int frames = 1;
    // The limit of 100 makes a timer that never fires fail the test instead of hanging it.
    while (later == 0 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);  // 0.5 s at 60 frames per second
    // Still 1: the zero-length timer created inside the callback must not fire in the frame that
    // created it. The next step brings it to 2.
    EXPECT_EQ(later, 1);
    Step();
    EXPECT_EQ(later, 2);
    // A further second would expose a finished timer that fires again.
    StepSeconds(1);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_LT(t1->TimeRemaining(), 0.0f + 0.0001f);
    auto* manager = engine::FindObjectOfType<Tessik::TimerManager>().Get();
    // Finished and cancelled timers alike must have left the manager's list.
    EXPECT_TRUE(manager->activeTimers.empty());
}

}  // namespace
