// Interactive objects: event fan-out to the action lists in order, queries answered by the first
// receiver, locked objects, sub-objects forwarding to their main object, and the parent-id cache.

#include <gtest/gtest.h>

#include <functional>

#include "InteractionTest.h"
#include "interaction/core/InteractiveSubObject.h"

using namespace interaction_testing;

namespace {

// "Box" (id 5): two actions of each family in list order, listed out of component order; "Other"
// receives the nested event of Box's first tap action. "Locked" has the same lists and a closed
// Ads lock. "Part" is a sub-object of Box with one release action and one receiver of its own.
const char* const kScene = R"({"objects": [
  {"name": "Box", "id": 1, "transform": {"position": {"x": 1, "y": 2, "z": 3}}, "components": [
    {"type": "InteractiveObjects", "id": 2, "fields": {"_objectID": 5, "_interactiveAction": 3}},
    {"type": "InteractiveAction", "id": 3, "fields": {
       "_actionClicks": [11, 10], "_actionDrags": [12, 13], "_actionDrops": [14, 15],
       "_actionTargeted": [16, 17], "_actionCharacterDrop": [18, 19]}},
    {"type": "RecClick", "id": 10, "fields": {"_label": "B2"}},
    {"type": "RecClick", "id": 11, "fields": {"_label": "B1", "_sendTo": 40}},
    {"type": "RecDrag", "id": 12, "fields": {"_label": "B1"}},
    {"type": "RecDrag", "id": 13, "fields": {"_label": "B2"}},
    {"type": "RecDrop", "id": 14, "fields": {"_label": "B1"}},
    {"type": "RecDrop", "id": 15, "fields": {"_label": "B2"}},
    {"type": "RecTargeted", "id": 16, "fields": {"_label": "B1", "_answers": ["GetEmptyCountPoint"], "_value": 3}},
    {"type": "RecTargeted", "id": 17, "fields": {"_label": "B2", "_answers": ["GetEmptyCountPoint", "GetNewParent"], "_value": -100}},
    {"type": "RecCDrop", "id": 18, "fields": {"_label": "B1"}},
    {"type": "RecCDrop", "id": 19, "fields": {"_label": "B2"}}],
   "children": [
    {"name": "Part", "id": 30, "components": [
      {"type": "InteractiveSubObject", "fields": {"_objectID": 6, "_interactiveAction": 31, "_mainInteractiveObject": 2}},
      {"type": "InteractiveAction", "id": 31, "fields": {"_actionDrops": [32], "_actionTargeted": [33]}},
      {"type": "RecDrop", "id": 32, "fields": {"_label": "P"}},
      {"type": "RecTargeted", "id": 33, "fields": {"_label": "P", "_answers": ["GetCharacter"], "_value": 9}}]}]},
  {"name": "Other", "id": 40, "components": [
    {"type": "InteractiveObjects", "fields": {"_interactiveAction": 41}},
    {"type": "InteractiveAction", "id": 41, "fields": {"_actionTargeted": [42]}},
    {"type": "RecTargeted", "id": 42, "fields": {"_label": "O"}}]},
  {"name": "Locked", "id": 50, "components": [
    {"type": "InteractiveObjects", "fields": {"_interactiveAction": 51, "_lockInteractiveObject": 60}},
    {"type": "InteractiveAction", "id": 51, "fields": {
       "_actionClicks": [52], "_actionDrags": [53], "_actionDrops": [54], "_actionTargeted": [55],
       "_actionCharacterDrop": [56]}},
    {"type": "RecClick", "id": 52, "fields": {"_label": "L"}},
    {"type": "RecDrag", "id": 53, "fields": {"_label": "L"}},
    {"type": "RecDrop", "id": 54, "fields": {"_label": "L"}},
    {"type": "RecTargeted", "id": 55, "fields": {"_label": "L", "_answers": ["GetCharacter"], "_value": 1}},
    {"type": "RecCDrop", "id": 56, "fields": {"_label": "L"}},
    {"type": "LockInteractiveObject", "id": 60, "fields": {"_lockID": 8, "_unlockBy": "Ads",
       "_canvas": 61, "_goldUnlockBtn": 62, "_adsUnlockBtn": 63}}],
   "children": [{"name": "Canvas", "id": 61, "children": [
       {"name": "Gold", "id": 62}, {"name": "Ads", "id": 63}]}]}
]})";

class InteractiveObjectsTest : public InteractionTest {
  protected:
    void SetUp() override {
        InteractionTest::SetUp();
        Build(kScene);
        Step();  // first frame: the locks set up
    }
};

struct EventCase {
    const char* name;
    std::function<void(InteractiveObjects&)> send;
    std::vector<std::string> unlockedRuns;  // on Box; the locked object runs none of them
};

TEST_F(InteractiveObjectsTest, EachEventRunsItsListInOrderOnlyWhenUnlocked) {
    const std::vector<EventCase> cases = {
        // B1's tap sends ShowPoint to Other, which completes before B2 runs.
        {"tap",
         [](InteractiveObjects& o) { o.ClickEvent(); },
         {"B1:click", "O:ShowPoint", "B2:click"}},
        {"drag step", [](InteractiveObjects& o) { o.DragEvent(); }, {"B1:drag", "B2:drag"}},
        {"release", [](InteractiveObjects& o) { o.DropEvent(); }, {"B1:drop", "B2:drop"}},
        {"targeted",
         [](InteractiveObjects& o) { o.TargetedEvent(TargetedEventType::HidePoint); },
         {"B1:HidePoint", "B2:HidePoint"}},
        {"character drop",
         [](InteractiveObjects& o) { o.CharacterDropEvent(); },
         {"B1:cdrop", "B2:cdrop"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_journal.clear();
        c.send(Obj("Box"));
        EXPECT_EQ(g_journal, c.unlockedRuns);
        g_journal.clear();
        c.send(Obj("Locked"));
        EXPECT_TRUE(g_journal.empty());
    }
    // A locked object answers no query and reports what it could do all the same.
    EXPECT_FALSE(Obj("Locked").CanGetValue(TargetedEventType::GetCharacter));
    EXPECT_TRUE(Obj("Locked").TargetedValue(TargetedEventType::GetCharacter).IsNone());
    EXPECT_TRUE(Obj("Locked").CanTap());
    EXPECT_TRUE(Obj("Locked").CanDrag());
}

TEST_F(InteractiveObjectsTest, AFailingActionDoesNotStopTheWalk) {
    FindObject("Box")->GetComponents<RecClick>()[1]->_throws = true;  // B1, first in the list
    Obj("Box").ClickEvent();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"B1:click", "B2:click"}));
    ASSERT_EQ(Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(Lines(engine::LogLevel::Error)[0].find("broken tap action"), std::string::npos);
}

TEST_F(InteractiveObjectsTest, QueriesAskOnlyTheFirstAnswerer) {
    InteractiveObjects& box = Obj("Box");

    // Both answer GetEmptyCountPoint: B1 is asked for the value, B2 is never consulted.
    TargetedValue count = box.TargetedValue(TargetedEventType::GetEmptyCountPoint);
    EXPECT_EQ(count.AsInt(), 3);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"B1:can", "B1:get"}));

    // Only B2 answers GetNewParent, with its transform; read as another kind it is none.
    g_journal.clear();
    TargetedValue parent = box.TargetedValue(TargetedEventType::GetNewParent);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"B1:can", "B2:can", "B2:get"}));
    EXPECT_EQ(parent.AsTransform().Get(), &FindObject("Box")->GetTransform());
    EXPECT_FALSE(parent.AsInt().has_value());
    EXPECT_FALSE(parent.AsInteractiveObjects());
    EXPECT_FALSE(count.AsEnum<TargetedEventType>().has_value());

    // Nobody answers: false and none, every receiver asked once.
    g_journal.clear();
    EXPECT_FALSE(box.CanGetValue(TargetedEventType::GetMannequin));
    EXPECT_TRUE(box.TargetedValue(TargetedEventType::GetMannequin).IsNone());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"B1:can", "B2:can", "B1:can", "B2:can"}));
}

TEST(TargetedValueTest, KindsAreKeptApartAndDeadObjectsReadAsNone) {
    EXPECT_TRUE(TargetedValue().IsNone());
    TargetedValue hand = UnlockBy::Ads;
    EXPECT_EQ(hand.AsEnum<UnlockBy>(), UnlockBy::Ads);
    EXPECT_FALSE(hand.AsEnum<TargetedEventType>().has_value());
    EXPECT_FALSE(hand.AsInt().has_value());
}

TEST_F(InteractiveObjectsTest, AnswerWhoseObjectDiedIsNone) {
    TargetedValue value = &Obj("Other");
    EXPECT_EQ(value.AsInteractiveObjects().Get(), &Obj("Other"));
    EXPECT_FALSE(value.AsReceiver<RecTargeted>());
    engine::Destroy(FindObject("Other"));
    Step();
    EXPECT_TRUE(value.IsNone());
    EXPECT_FALSE(value.AsInteractiveObjects());
}

TEST_F(InteractiveObjectsTest, SubObjectForwardsEventsButDecidesItsOwnAbilities) {
    InteractiveObjects& part = Obj("Part");
    EXPECT_TRUE(part.CanDrag());  // the main object's list
    EXPECT_TRUE(part.CanDrop());  // its own list
    EXPECT_FALSE(part.CanTap());  // its own list is empty, the main object's is not

    part.ClickEvent();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "sub click"));
    part.DropEvent();
    part.TargetedEvent(TargetedEventType::PlayTweenAnim);
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"B1:click", "O:ShowPoint", "B2:click", "B1:drop", "B2:drop",
                                        "B1:PlayTweenAnim", "B2:PlayTweenAnim"}));

    // CanGetValue reads its own receiver; the value comes from the main object's receivers.
    g_journal.clear();
    EXPECT_TRUE(part.CanGetValue(TargetedEventType::GetCharacter));
    EXPECT_TRUE(part.TargetedValue(TargetedEventType::GetCharacter).IsNone());
    EXPECT_EQ(part.TargetedValue(TargetedEventType::GetEmptyCountPoint).AsInt(), 3);
}

TEST_F(InteractiveObjectsTest, SubObjectWhoseMainLeadsBackToItselfIsRefused) {
    // Two parts naming each other as main object, as broken designer data would.
    Build(R"({"objects": [
      {"name": "Loop", "components": [{"type": "InteractiveSubObject", "id": 71, "fields": {
         "_interactiveAction": 73, "_mainInteractiveObject": 72}},
         {"type": "InteractiveAction", "id": 73}]},
      {"name": "Back", "components": [{"type": "InteractiveSubObject", "id": 72, "fields": {
         "_mainInteractiveObject": 71}}]}]})");
    InteractiveObjects* sub = &Obj("Loop");
    sub->ClickEvent();
    sub->DragEvent();
    EXPECT_FALSE(sub->CanDrag());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "InteractiveSubObject: main object of 'Loop' leads back to itself"));
}

TEST_F(InteractiveObjectsTest, StartTakesTheWorldPositionAndTheParentIdsAreCachedOnce) {
    EXPECT_EQ(Obj("Box")._originPosition, engine::Vector3(1, 2, 3));

    engine::SceneObject* item = Build(R"({"objects": [{"name": "Item", "components": [
        {"type": "InteractiveObjects"},
        {"type": "O_SetParent", "fields": {"_objectIDs": [4, 9]}},
        {"type": "Drop_ObjectOntoStack", "fields": {"_objectIDs": [12]}}]}]})")[0];
    InteractiveObjects& io = *item->GetComponent<InteractiveObjects>();
    io.GetParentObjectIDs();
    EXPECT_EQ(io._parentObjectIDs, (std::vector<int>{12, 4, 9}));  // the stack's ids first
    io._parentObjectIDs.push_back(77);
    io.GetParentObjectIDs();
    EXPECT_EQ(io._parentObjectIDs, (std::vector<int>{12, 4, 9, 77}));
}

}  // namespace
