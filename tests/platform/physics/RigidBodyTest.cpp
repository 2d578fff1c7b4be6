/*
 * Steps scenes with falling, sliding, kinematic and stacked bodies and checks where they come to
 * rest and which callbacks they raise. A recorder component collects contacts and trigger events
 * on either side of a pair, and the tests compare its lists after stepping. Contacts are reported
 * once when a pair begins to touch, so many checks count entries and then step further to see that
 * none are added. Other small components stand in for game code that moves, rests, throws or
 * destroys objects from inside callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Contacts are kept as copies and trigger partners by name, so both lists can be read after the
// callbacks have returned.
class ContactRecorder : public Component {
  public:
    std::vector<Collision> enters;
    std::vector<std::string> triggerEnters, triggerExits;
    void OnContactBegin(const Collision& c) override { enters.push_back(c); }
    void OnTriggerBegin(Collider& other) override {
        triggerEnters.push_back(other.GetSceneObject().Name());
    }
    void OnTriggerEnd(Collider& other) override {
        triggerExits.push_back(other.GetSceneObject().Name());
    }
};

// Moves its object down by a fixed amount every frame, as a position tween would.
class SlideDown : public Component {
  public:
    float perFrame = 0.1f;
    void OnFrame() override {
        Transform& t = GetTransform();
        t.SetPosition(t.Position() - Vector3(0, perFrame, 0));
    }
};

// What the game's falling items do: come to rest when they touch the ground layer.
class RestOnGround : public Component {
  public:
    void OnContactBegin(const Collision& c) override {
        if (c.layer != 6)
            return;
        auto* body = GetComponent<RigidBody>().Get();
        // Both switches are set inside the contact callback, so the body has to accept a change of
        // mode while the contact is being reported.
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
};

class RigidBodyTest : public EngineTest {
  protected:
    // The slab is 1 thick and centered at 0, so its top is at y = 0.5. It has no body, which makes
    // it static. The layer and tag are read back through the contacts.
    SceneObject* Ground() {
        SceneObject* g = Place("ground", {0, 0, 0});
        AddBox(g, {20, 1, 20});
        g->SetLayer(6);
        g->SetTag("Floor");
        return g;
    }
};

struct FallCase {
    const char* name;
    int shape;          // 0 box, 1 sphere, 2 capsule
    float restCenterY;  // where the body's center ends up (ground top is 0.5)
};

class FallingBodies : public RigidBodyTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallingBodies, LandOnTheGroundAndRaiseOneContactEnterOnEachSide) {
    const FallCase& fc = GetParam();
    SceneObject* ground = Ground();
    auto* groundRec = ground->AddComponent<ContactRecorder>();
    SceneObject* item = Place("item", {1, 6, 2});
    item->SetTag("Item");
    item->SetLayer(7);
    // The casts give all three branches one common pointer type, which the conditional operator
    // needs.
    Collider* col = fc.shape == 0   ? static_cast<Collider*>(AddBox(item))
                    : fc.shape == 1 ? static_cast<Collider*>(AddSphere(item, 0.5f))
                                    : static_cast<Collider*>(AddCapsule(item, 0.25f, 1.5f));
    auto* body = item->AddComponent<RigidBody>();
    auto* itemRec = item->AddComponent<ContactRecorder>();

    StepSeconds(0.5);
    EXPECT_LT(item->GetTransform().Position().y, 6.0f);  // it falls under gravity
    // The item has 5 units or a little less to fall, and half a second must not be enough to reach
    // the ground.
    EXPECT_TRUE(itemRec->enters.empty());
    StepSeconds(3.0);

    EXPECT_NEAR(item->GetTransform().Position().y, fc.restCenterY, 1e-4f);
    EXPECT_NEAR(item->GetTransform().Position().x, 1.0f, 1e-6f);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    ASSERT_EQ(itemRec->enters.size(), 1u);
    ASSERT_EQ(groundRec->enters.size(), 1u);

    const Collision& seenByItem = itemRec->enters[0];
    EXPECT_EQ(seenByItem.sceneObject.Get(), ground);
    EXPECT_EQ(seenByItem.collider.Get(), ground->GetComponent<Collider>());
    EXPECT_EQ(seenByItem.tag, "Floor");
    EXPECT_EQ(seenByItem.layer, 6);
    // The ground has no body, so this reference is empty, while the ground's own record below
    // names the item's body.
    EXPECT_FALSE(seenByItem.rigidbody);
    EXPECT_NEAR(seenByItem.point.y, 0.5f, 1e-3f);

    const Collision& seenByGround = groundRec->enters[0];
    EXPECT_EQ(seenByGround.collider.Get(), col);
    EXPECT_EQ(seenByGround.tag, "Item");
    EXPECT_EQ(seenByGround.layer, 7);
    EXPECT_EQ(seenByGround.rigidbody.Get(), body);

    StepSeconds(2.0);  // resting in contact raises nothing more
    EXPECT_EQ(itemRec->enters.size(), 1u);
    EXPECT_EQ(groundRec->enters.size(), 1u);
}

// Rest height is the ground top plus half the shape's height: 0.5 + 0.5 = 1.0 for box and sphere,
// 0.5 + 0.75 = 1.25 for the capsule of height 1.5.
INSTANTIATE_TEST_SUITE_P(Shapes, FallingBodies,
                         ::testing::Values(FallCase{"box", 0, 1.0f}, FallCase{"sphere", 1, 1.0f},
                                           FallCase{"capsule", 2, 1.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, BodyStopsOnTheHighestColliderBelowIt) {
    Ground();
    AddBox(Place("shelf", {0, 2, 0}), {2, 0.2f, 2});  // top at 2.1
    AddBox(Place("trigger zone", {0, 1.5f, 0}), {4, 4, 4})->SetIsTrigger(true);
    SceneObject* item = Place("item", {0.5f, 5, 0});
    // Half the item is 0.2, so it rests at 2.1 + 0.2 = 2.3. The trigger zone reaches up to 3.5 and
    // would hold it at 3.7 if triggers were solid.
    AddBox(item, {0.4f, 0.4f, 0.4f});
    item->AddComponent<RigidBody>();
    StepSeconds(2.0);
    EXPECT_NEAR(item->GetTransform().Position().y, 2.3f, 1e-4f);
}

TEST_F(RigidBodyTest, KinematicAndGravityFreeBodies) {
    Ground();
    SceneObject* kinematic = Place("kinematic", {0, 5, 0});
    AddBox(kinematic);
    kinematic->AddComponent<RigidBody>()->SetIsKinematic(true);
    SceneObject* floating = Place("floating", {3, 5, 0});
    AddBox(floating);
    auto* body = floating->AddComponent<RigidBody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    StepSeconds(1.0);
    EXPECT_EQ(kinematic->GetTransform().Position(), Vector3(0, 5, 0));
    EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-6f);
    EXPECT_NEAR(floating->GetTransform().Position().x, 4.0f, 0.03f);  // whole fixed steps
}

TEST_F(RigidBodyTest, TransformMoveIntoContactRaisesEnterAndTheGameCanRestTheBody) {
    SceneObject* ground = Ground();
    auto* groundRec = ground->AddComponent<ContactRecorder>();
    SceneObject* item = Place("item", {0, 3, 0});
    AddBox(item);
    auto* body = item->AddComponent<RigidBody>();
    body->SetUseGravity(false);  // only the "tween" moves it
    auto* slide = item->AddComponent<SlideDown>();
    item->AddComponent<RestOnGround>();
    auto* rec = item->AddComponent<ContactRecorder>();

    // From y = 3 the item touches at a center height of 1.0, about 20 frames at 0.1 each. The
    // bound of 60 ends the loop if no contact is ever raised.
    for (int i = 0; i < 60 && rec->enters.empty(); ++i)
        Step();
    ASSERT_EQ(rec->enters.size(), 1u);
    EXPECT_EQ(groundRec->enters.size(), 1u);
    EXPECT_TRUE(body->IsKinematic());
    // A kinematic body can still be moved through its transform, so the slide is switched off
    // before the rest position is taken.
    slide->SetEnabled(false);
    Vector3 rest = item->GetTransform().Position();
    StepSeconds(1.0);
    EXPECT_EQ(item->GetTransform().Position(), rest);
    EXPECT_EQ(rec->enters.size(), 1u);
}

TEST_F(RigidBodyTest, KinematicBodiesRaiseNoCollisionsWithStaticColliders) {
    Ground();
    // The bottom is at 0.4, already 0.1 inside the ground, so the silence is due to the body being
    // kinematic and not to a gap.
    SceneObject* item = Place("item", {0, 0.9f, 0});
    AddBox(item);
    item->AddComponent<RigidBody>()->SetIsKinematic(true);
    auto* rec = item->AddComponent<ContactRecorder>();
    StepSeconds(0.5);
    EXPECT_TRUE(rec->enters.empty());
}

TEST_F(RigidBodyTest, ContactPairRaisesEnterAgainOnlyAfterSeparating) {
    Ground();
    // The bottom starts exactly on the ground top at 0.5, and this touch alone counts as the first
    // contact.
    SceneObject* item = Place("item", {0, 1.0f, 0});
    AddBox(item);
    auto* body = item->AddComponent<RigidBody>();
    auto* rec = item->AddComponent<ContactRecorder>();
    StepSeconds(0.5);
    EXPECT_EQ(rec->enters.size(), 1u);
    // Kinematic mode holds the item up after the lift. The steps that follow let the pair be seen
    // apart before the item drops again for its second contact.
    body->SetIsKinematic(true);
    item->GetTransform().SetPosition({0, 4, 0});
    StepSeconds(0.2);
    body->SetIsKinematic(false);
    StepSeconds(2.0);
    EXPECT_EQ(rec->enters.size(), 2u);
}

TEST_F(RigidBodyTest, TriggerBeginAndEndReachBothSides) {
    SceneObject* zone = Place("zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2})->SetIsTrigger(true);
    auto* zoneRec = zone->AddComponent<ContactRecorder>();
    SceneObject* item = Place("item", {5, 0, 0});
    AddSphere(item);
    item->AddComponent<RigidBody>()->SetIsKinematic(true);
    auto* rec = item->AddComponent<ContactRecorder>();

    Step(3);
    EXPECT_TRUE(rec->triggerEnters.empty());
    // The zone reaches x = 1, so a sphere centered at 0.5 overlaps it, while at x = 5 it is well
    // clear. Each move is followed by steps because events are raised while stepping.
    item->GetTransform().SetPosition({0.5f, 0, 0});
    Step(3);
    EXPECT_EQ(rec->triggerEnters, std::vector<std::string>{"zone"});
    EXPECT_EQ(zoneRec->triggerEnters, std::vector<std::string>{"item"});
    EXPECT_TRUE(rec->enters.empty());
    item->GetTransform().SetPosition({5, 0, 0});
    Step(3);
    EXPECT_EQ(rec->triggerExits, std::vector<std::string>{"zone"});
    EXPECT_EQ(zoneRec->triggerExits, std::vector<std::string>{"item"});

    item->GetTransform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(rec->triggerEnters.size(), 2u);
    zone->GetComponent<Collider>()->SetEnabled(false);  // switching a trigger off ends it
    Step(3);
    EXPECT_EQ(rec->triggerExits.size(), 2u);
}

class Thrower : public Component {
  public:
    void OnContactBegin(const Collision&) override { throw std::runtime_error("bad data"); }
};

TEST_F(RigidBodyTest, FaultyCallbackIsLoggedAndOthersStillHearTheContact) {
    Ground();
    SceneObject* item = Place("item", {0, 2, 0});
    AddBox(item);
    item->AddComponent<RigidBody>();
    // The faulty component is added before the recorder, so an exception that cut the notification
    // short could leave the recorder without its contact.
    item->AddComponent<Thrower>();
    auto* rec = item->AddComponent<ContactRecorder>();
    StepSeconds(2.0);
    EXPECT_EQ(rec->enters.size(), 1u);
    EXPECT_TRUE(log_->ContainsFragment("OnContactBegin of Thrower on 'item': bad data"));
}

TEST_F(RigidBodyTest, DestroyingInsideTheCallbackIsSafe) {
    SceneObject* ground = Ground();
    struct Eater : Component {
        void OnContactBegin(const Collision& c) override { Destroy(c.sceneObject); }
    };
    ground->AddComponent<Eater>();
    SceneObject* a = Place("a", {0, 2, 0});
    AddBox(a);
    a->AddComponent<RigidBody>();
    // The reference tests false once the object is destroyed, so it can be checked after stepping,
    // when the raw pointer may no longer be used.
    Ref<SceneObject> ref(a);
    StepSeconds(2.0);
    EXPECT_FALSE(ref);
}

TEST_F(RigidBodyTest, ColliderOnAChildMovesWithTheBodyAndTellsTheBodyObject) {
    Ground();
    SceneObject* item = Place("item", {0, 4, 0});
    item->AddComponent<RigidBody>();
    auto* rec = item->AddComponent<ContactRecorder>();
    SceneObject* part = SceneObject::Create("part", &item->GetTransform());
    // The part starts at y = 3 and comes to rest at 1.0, which leaves the body's object at 2.0.
    // That object has no collider itself, yet its recorder receives the child's contact.
    part->GetTransform().SetLocalPosition({0, -1, 0});
    AddBox(part);
    StepSeconds(3.0);
    EXPECT_NEAR(part->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_EQ(rec->enters.size(), 1u);
}

TEST_F(RigidBodyTest, BodiesStackOnEachOther) {
    Ground();
    SceneObject* lower = Place("lower", {0, 2, 0});
    AddBox(lower);
    lower->AddComponent<RigidBody>();
    SceneObject* upper = Place("upper", {0, 4, 0});
    AddBox(upper);
    upper->AddComponent<RigidBody>();
    // The lower box rests at 1.0 with its top at 1.5, and the upper one settles on it at 1.5 + 0.5
    // = 2.0. Both are falling at first, so the upper box has to land on a body and not on static
    // ground.
    StepSeconds(3.0);
    EXPECT_NEAR(lower->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(upper->GetTransform().Position().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
