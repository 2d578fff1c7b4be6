// A holder's colliders follow the drag-collider requests of items that list the holder's id.

#include <gtest/gtest.h>

#include "foundation/game/events/DragInteractiveObjectEvent.h"
#include "foundation/game/events/ToggleColiderEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/physics/Physics.h"
#include "support/ShellTest.h"

namespace {

// Sends drag events for a cup and counts how many of a shelf's two colliders stay enabled. The
// shelf reacts only when the cup's parent list contains the shelf's object id, 12. Events go out
// through a static trigger, so the cup needs no direct link to the shelf, and the colliders must
// have been gathered in a first step before any event is sent.
class ToggleColiderEventTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto roots = Build(R"({"objects": [
            {"name": "Shelf", "id": 1, "components": [
                {"type": "InteractiveObjects", "id": 2, "fields": {"_objectID": 12}},
                {"type": "BoxCollider"}, {"type": "SphereCollider"},
                {"type": "ToggleColiderEvent", "fields": {"_interactiveObjects": 2}}]},
            {"name": "Cup", "components": [{"type": "InteractiveObjects", "fields": {"_objectID": 5}}]}
        ]})");
        // An assertion that stops here keeps roots[1] from being read out of range.
        ASSERT_EQ(roots.size(), 2u);
        shelf = roots[0];
        cup = roots[1]->GetComponent<InteractiveObjects>().Get();
        Step();  // the colliders are gathered at the first frame
    }
    int Enabled() const {
        int n = 0;
        for (const auto& c : shelf->GetComponents<engine::Collider>())
            n += c->Enabled();
        return n;
    }
    engine::SceneObject* shelf = nullptr;
    InteractiveObjects* cup = nullptr;
};

TEST_F(ToggleColiderEventTest, FollowsItemsThatListTheHolder) {
    struct Case {
        std::vector<int> parents;
        DragInteractiveObjectEventType type;
        int enabledAfter;
    };
    // The rows run in order on one shelf and build on each other: the last one proves something
    // only because the row before it switched both colliders off.
    const std::vector<Case> cases = {
        {{}, DragInteractiveObjectEventType::DisableCollider, 2},       // empty list: ignored
        {{3, 4}, DragInteractiveObjectEventType::DisableCollider, 2},   // not listed: ignored
        {{3, 12}, DragInteractiveObjectEventType::DisableCollider, 0},  // listed: off
        {{12}, DragInteractiveObjectEventType::EnableCollider, 2},      // listed: on again
    };
    for (const Case& c : cases) {
        cup->_parentObjectIDs = c.parents;
        DragInteractiveObjectEvent::StartDragTriggerEvent(engine::Ref<InteractiveObjects>(cup),
                                                          c.type);
        EXPECT_EQ(Enabled(), c.enabledAfter);
    }
}

}  // namespace
