// The delivery rules of contact and trigger callbacks that game code relies on: disabled
// behaviours still hear them, a trigger needs a rigid body on one side, and they come only from
// fixed steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

struct Listener : Component {
    std::vector<std::string> heard;
    void OnContactBegin(const Collision& c) override {
        heard.push_back("contact " + c.sceneObject->Name());
    }
    void OnTriggerBegin(Collider& other) override {
        heard.push_back("begin " + other.GetSceneObject().Name());
    }
    void OnTriggerEnd(Collider& other) override {
        heard.push_back("end " + other.GetSceneObject().Name());
    }
};

class ContactRulesTest : public EngineTest {
  protected:
    SceneObject* Zone() {
        SceneObject* zone = Place("zone", {0, 0, 0});
        AddBox(zone, {2, 2, 2})->SetIsTrigger(true);
        return zone;
    }
    SceneObject* Item(Vector3 at, bool body) {
        SceneObject* item = Place("item", at);
        AddSphere(item);
        if (body)
            item->AddComponent<RigidBody>()->SetIsKinematic(true);
        return item;
    }
};

TEST_F(ContactRulesTest, DisabledBehavioursHearContactsAndTriggers) {
    SceneObject* zone = Zone();
    auto* awake = zone->AddComponent<Listener>();
    auto* disabled = zone->AddComponent<Listener>();
    disabled->SetEnabled(false);
    SceneObject* item = Item({5, 0, 0}, true);
    Step();
    item->GetTransform().SetPosition({0, 0, 0});
    Step(2);
    item->GetTransform().SetPosition({5, 0, 0});
    Step(2);
    const std::vector<std::string> expected{"begin item", "end item"};
    EXPECT_EQ(awake->heard, expected);
    EXPECT_EQ(disabled->heard, expected);

    SceneObject* ground = Place("ground", {0, -3, 0});
    AddBox(ground, {10, 1, 10});
    auto* groundListener = ground->AddComponent<Listener>();
    groundListener->SetEnabled(false);
    SceneObject* crate = Place("crate", {0, -2, 0});
    AddBox(crate);
    crate->AddComponent<RigidBody>();
    StepSeconds(0.5);
    EXPECT_EQ(groundListener->heard, std::vector<std::string>{"contact crate"});
}

TEST_F(ContactRulesTest, ATriggerNeedsARigidBodyOnOneSide) {
    auto* zoneListener = Zone()->AddComponent<Listener>();
    SceneObject* item = Item({0, 0, 0}, false);
    SceneObject* otherZone = Place("other zone", {0.5f, 0, 0});
    AddBox(otherZone)->SetIsTrigger(true);
    Step(3);
    EXPECT_TRUE(zoneListener->heard.empty());  // collider and trigger overlap, no body: nothing

    auto* body = item->AddComponent<RigidBody>();
    body->SetIsKinematic(true);
    body->SetEnabled(false);
    Step(3);
    EXPECT_TRUE(zoneListener->heard.empty());  // a disabled body counts as none

    body->SetEnabled(true);
    Step(2);
    EXPECT_EQ(zoneListener->heard, std::vector<std::string>{"begin item"});
}

TEST_F(ContactRulesTest, TriggersFireOnlyInFixedSteps) {
    auto* zoneListener = Zone()->AddComponent<Listener>();
    SceneObject* item = Item({5, 0, 0}, true);
    Step(1, Time::FixedDeltaTime());  // one fixed step, nothing left in the accumulator
    item->GetTransform().SetPosition({0, 0, 0});
    Time::SetTimeScale(0);  // game time stands still: no fixed steps
    Step(10);
    EXPECT_TRUE(zoneListener->heard.empty());
    // Ray casts see the move at once; the trigger waits for physics.
    EXPECT_EQ(FirstHit(Ray({0, 5, 0}, {0, -1, 0})), "zone");

    Time::SetTimeScale(1);
    Step(1, 0.01f);  // half a fixed step of game time
    EXPECT_TRUE(zoneListener->heard.empty());
    Step(1, 0.01f);  // the accumulator now holds one
    EXPECT_EQ(zoneListener->heard, std::vector<std::string>{"begin item"});
}

}  // namespace
}  // namespace engine::testing
