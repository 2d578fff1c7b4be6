/*
 * Builds small object trees, clones them with Instantiate and compares the clone with the
 * original, which stays alive beside it. A tree clone must carry over plain fields, layer, tag and
 * active state, while references into the tree move to the matching copies and references out of
 * it stay put. The creation hook is observed through awakeCode, which keeps the code value that
 * the hook saw, so the tests also pin that fields are copied before the hook runs. Further tests
 * cover parent and placement arguments, cloning by way of a component, inactive originals and
 * component types the registry does not know.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

class InstantiateTest : public DataTest {};

TEST_F(InstantiateTest, DeepCopyRepointsInnerReferencesAndKeepsOuterOnes) {
    // Made without a parent, so it is not part of the Cart tree and a reference to it has no
    // counterpart in the clone.
    SceneObject* outside = Make("Outside");
    SceneObject* root = Make("Cart");
    root->GetTransform().SetPosition({3, 0, 0});
    root->SetLayer(6);
    root->SetTag("GhostWall");
    SceneObject* wheel = Make("Wheel", &root->GetTransform());
    wheel->GetTransform().SetLocalPosition({0, -1, 0});
    SceneObject* hidden = Make("Hidden", &root->GetTransform());
    hidden->SetActive(false);
    auto* door = root->AddComponent<Door>();
    // A second Door on the child lets partner and the onOpen listener point at a component on
    // another object of the same tree.
    auto* other = wheel->AddComponent<Door>();
    auto* lamp = wheel->AddComponent<Lamp>();
    lamp->power = 0.5f;
    lamp->SetEnabled(false);
    door->code = 5;
    door->mood = Mood::Happy;
    door->frame = wheel;
    door->hinge = Ref<Transform>(&wheel->GetTransform());
    door->partner = other;
    // One list mixes the three cases a copied reference can meet: a target outside the tree, one
    // inside it, and null.
    door->panels = {Ref<SceneObject>(outside), Ref<SceneObject>(hidden), nullptr};
    door->item = {4, "gear", {1, 1, 1}};
    // A persistent listener keeps its target as a Ref and passes it to the function as an
    // argument. The lambda captures nothing, so repointing the Ref is enough to make the clone
    // call its own Door.
    door->onOpen.SetPersistentListeners(
        {{Ref<Component>(other), "Open", [](Component& c) { static_cast<Door&>(c).Open(); }}});
    int codeCalls = 0;
    door->onOpen.AddListener(door, [&] { ++codeCalls; });

    SceneObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Cart (Clone)");
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetScene(), &engine_->ActiveScene());
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(3, 0, 0));
    EXPECT_EQ(copy->Layer(), 6);
    EXPECT_EQ(copy->Tag(), "GhostWall");
    // Fatal on purpose: the next lines dereference children 0 and 1, which also proves that the
    // inactive child is cloned and sibling order is kept.
    ASSERT_EQ(copy->GetTransform().ChildCount(), 2);
    SceneObject& wheelCopy = copy->GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& hiddenCopy = copy->GetTransform().GetChild(1)->GetSceneObject();
    EXPECT_EQ(wheelCopy.Name(), "Wheel");
    EXPECT_EQ(wheelCopy.GetTransform().LocalPosition(), Vector3(0, -1, 0));
    EXPECT_FALSE(hiddenCopy.ActiveSelf());

    auto* d = copy->GetComponent<Door>().Get();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d, door);
    EXPECT_EQ(d->code, 5);
    EXPECT_EQ(d->awakeCode, 5);  // OnCreate saw the copied fields
    EXPECT_EQ(d->mood, Mood::Happy);
    EXPECT_EQ(d->frame.Get(), &wheelCopy);
    EXPECT_EQ(d->hinge.Get(), &wheelCopy.GetTransform());
    EXPECT_EQ(d->partner.Get(), wheelCopy.GetComponent<Door>());
    EXPECT_EQ(d->panels[0].Get(), outside);  // outside the tree: unchanged
    EXPECT_EQ(d->panels[1].Get(), &hiddenCopy);
    EXPECT_EQ(d->panels[2], nullptr);
    EXPECT_EQ(d->item, door->item);
    EXPECT_EQ(wheelCopy.GetComponent<Lamp>()->power, 0.5f);
    EXPECT_FALSE(wheelCopy.GetComponent<Lamp>()->Enabled());

    // Invoking the clone's event must raise opened to 1 on the copied wheel's Door and leave the
    // original's at 0. A target that still pointed at the original would swap the two numbers.
    d->onOpen.Invoke();
    EXPECT_EQ(wheelCopy.GetComponent<Door>()->opened, 1);
    EXPECT_EQ(other->opened, 0);
    EXPECT_EQ(codeCalls, 0);  // code listeners are not copied
    // The persistent listener has just run, yet the count is 0, so ListenerCount covers listeners
    // added from code and not persistent ones.
    EXPECT_EQ(d->onOpen.ListenerCount(), 0);
}

TEST_F(InstantiateTest, ParentPositionRotationAndComponentForm) {
    SceneObject* holder = Make("Holder");
    holder->GetTransform().SetPosition({10, 0, 0});
    SceneObject* original = Make("Cup");
    original->GetTransform().SetLocalPosition({1, 0, 0});
    auto* big = original->AddComponent<BigDoor>();
    big->width = 7;
    big->code = 2;

    // With a parent and no position, the local position is kept, not the world one: local x = 1
    // under a holder at x = 10 puts the copy at world x = 11.
    SceneObject* underParent = Instantiate(*original, &holder->GetTransform());
    EXPECT_EQ(underParent->Parent(), holder);
    EXPECT_EQ(underParent->GetTransform().LocalPosition(), Vector3(1, 0, 0));

    // An explicit position is in world space even with a parent. The copy lands at (0, 5, 0) and
    // not at (10, 5, 0), as it would if the value were taken as local.
    SceneObject* placed = Instantiate(*original, &holder->GetTransform(), Vector3(0, 5, 0),
                                      Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(0, 5, 0));
    EXPECT_NEAR(placed->GetTransform().EulerAngles().y, 90, 1e-3);

    // Passing a component clones the whole object it sits on and returns the matching component of
    // the clone, already typed as BigDoor.
    BigDoor* copy = Instantiate(*big);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, big);
    EXPECT_EQ(copy->width, 7);  // derived fields after the base's
    EXPECT_EQ(copy->code, 2);
    EXPECT_EQ(copy->GetSceneObject().Name(), "Cup (Clone)");
}

TEST_F(InstantiateTest, InactiveOriginalGivesInactiveCopyWithoutCreate) {
    SceneObject* original = Make("Sleeping");
    original->AddComponent<Door>()->code = 1;
    original->SetActive(false);
    SceneObject* copy = Instantiate(*original);
    EXPECT_FALSE(copy->ActiveSelf());
    // The value -1 means the hook has not run. It is only postponed: activating the copy runs it,
    // and by then it sees the copied code of 1.
    EXPECT_EQ(copy->GetComponent<Door>()->awakeCode, -1);
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Door>()->awakeCode, 1);
}

// Left out of the registry on purpose, so Instantiate has no field list for it. The original holds
// 9 and the default is 1, which tells a copied field from a default one.
class Unregistered : public Component {
  public:
    int value = 1;
};

TEST_F(InstantiateTest, UnregisteredComponentIsCopiedWithDefaultsAndAWarning) {
    SceneObject* original = Make("Odd");
    original->AddComponent<Unregistered>()->value = 9;
    SceneObject* copy = Instantiate(*original);
    ASSERT_NE(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Unregistered>()->value, 1);
    EXPECT_TRUE(log_->Contains(
        "Instantiate: component type 'Unregistered' is not registered; its fields are not copied"));
}

}  // namespace
}  // namespace engine::testing
