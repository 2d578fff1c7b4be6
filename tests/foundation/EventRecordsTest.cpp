// The game's event records: each raiser writes its own fields into the shared record, the other
// fields keep what an earlier raise wrote, and a copy goes to the listeners, newest first.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/game/events/BreakAdsEvent.h"
#include "foundation/game/events/BuildingTrackingEvent.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "foundation/game/events/ClickCallUIEvent.h"
#include "foundation/game/events/ClothingEvent.h"
#include "foundation/game/events/CustomCharacterEvent.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "foundation/game/events/DragInteractiveObjectEvent.h"
#include "foundation/game/events/PreviewModelEvent.h"
#include "foundation/game/events/UIEvent.h"
#include "foundation/game/events/VacuumCleanerEvent.h"
#include "platform/events/EventBus.h"
#include "platform/media/Animator.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;

/// Records every published copy of T.
template <class T>
struct Recorder {
    // The handler captures this, so a recorder must stay at one address while subscribed: keep it
    // as a local and do not copy or move it. The token is held as a member, for as long as the
    // recorder lives.
    Recorder() {
        token = engine::EventBus<T>::Subscribe(this, [this](const T& e) { got.push_back(e); });
    }
    // Filled in the order of the raises, so got[2] is the third event raised since the recorder
    // was made.
    std::vector<T> got;
    engine::SubscriptionToken token;
};

// The tests share one pattern: subscribe a recorder, raise events through the static functions,
// then read the copies by position. A raiser leaves the fields it does not write as they were, so
// an expected value may come from a raise several lines earlier, and reordering the raises changes
// the results.
class EventRecordsTest : public FoundationTest {};

TEST_F(EventRecordsTest, ListenersRunNewestFirstAndSeeOnlyLaterRaises) {
    std::vector<std::string> order;
    // These serve as two distinct owner addresses for the subscriptions; their values are never
    // read.
    int a = 0, b = 0;
    auto ta =
        engine::EventBus<UIEvent>::Subscribe(&a, [&](const UIEvent&) { order.push_back("A"); });
    auto tb =
        engine::EventBus<UIEvent>::Subscribe(&b, [&](const UIEvent&) { order.push_back("B"); });
    UIEvent::ShowCharacterBar();
    // A subscribed first and B second, yet one raise reaches B before A.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventRecordsTest, PreviewModelRaisersKeepTheFieldsTheyDoNotWrite) {
    Recorder<PreviewModelEvent> rec;
    Tessik::SerializableDictionary<CustomType, int> look;
    look.Add(CustomType::Hat, 7);
    PreviewModelEvent::SelectModelUpdateUI(look, 3, 1, 4);
    // Sets the item type to Shoes, which the two raises after it leave alone.
    PreviewModelEvent::SelectClothing(CustomType::Shoes, 12);
    PreviewModelEvent::SetBodySize(1);
    PreviewModelEvent::UnselectAll();
    ASSERT_EQ(rec.got.size(), 4u);
    EXPECT_EQ(rec.got[0].EventType, PreviewModelEventType::SelectModelUpdateUI);
    EXPECT_EQ(rec.got[0].clothingID.GetValueByKey(CustomType::Hat), 7);
    const PreviewModelEvent& size = rec.got[2];
    EXPECT_EQ(size.EventType, PreviewModelEventType::SetBodySize);
    EXPECT_EQ(size.id, 1);        // the size travels in id
    EXPECT_EQ(size.bodySize, 1);  // unchanged since SelectModelUpdateUI
    // The size event still carries Shoes from SelectClothing and hair colour 4 from
    // SelectModelUpdateUI, so a listener has to go by EventType to know which fields are news.
    EXPECT_EQ(size.itemType, CustomType::Shoes);
    EXPECT_EQ(size.hairColorID, 4);
    EXPECT_EQ(rec.got[3].EventType, PreviewModelEventType::UnselectAll);
    // UnselectAll brings no values of its own: the 1 is what SetBodySize left in id.
    EXPECT_EQ(rec.got[3].id, 1);
    EXPECT_EQ(rec.got[3].clothingID.GetValueByKey(CustomType::Hat), 7);
    // What was published is a copy: later raises do not change it.
    PreviewModelEvent::SetHairColor(9);
    // Reads the third copy again after a fifth raise; a recorder that kept references to the
    // shared record could not promise the old value.
    EXPECT_EQ(rec.got[2].id, 1);
}

TEST_F(EventRecordsTest, DailyQuestAndBuildingTrackingKeepTheirNames) {
    Recorder<DailyQuestEvent> quests;
    Recorder<BuildingTrackingEvent> buildings;
    DailyQuestEvent::StartPlayBuilding("MapHome");
    DailyQuestEvent::UpdateUI();
    BuildingTrackingEvent::OpenBuilding("MapHospital");
    BuildingTrackingEvent::ExitBuilding();
    ASSERT_EQ(quests.got.size(), 2u);
    EXPECT_EQ(quests.got[1].EventType, DailyQuestEventType::UpdateUI);
    // UpdateUI takes no map, so the name is the one StartPlayBuilding wrote.
    EXPECT_EQ(quests.got[1].mapName, "MapHome");
    ASSERT_EQ(buildings.got.size(), 2u);
    EXPECT_EQ(buildings.got[0].EventType, BuildingTrackingEventType::OpenBuilding);
    EXPECT_EQ(buildings.got[1].EventType, BuildingTrackingEventType::ExitBuilding);
    // ExitBuilding takes no scene either; listeners learn which building was left from the name
    // OpenBuilding stored.
    EXPECT_EQ(buildings.got[1].sceneName, "MapHospital");
}

TEST_F(EventRecordsTest, CustomCharacterColoursTravelInTheirOwnFields) {
    Recorder<CustomCharacterEvent> rec;
    // Over the raises that follow, clothingID goes from 21 to 2 with SetBodyColor and to 8 with
    // the unequip, while colorID is 5 from SetItemColor on.
    CustomCharacterEvent::PreviewModelEquipItem(CustomType::Hair, 21);
    CustomCharacterEvent::SetItemColor(5);
    CustomCharacterEvent::SetBodyColor(2);
    CustomCharacterEvent::SaveModelData();
    CustomCharacterEvent::PreviewModelUnequipItem(CustomType::Hat, 8);
    CustomCharacterEvent::DeleteCharacter();
    ASSERT_EQ(rec.got.size(), 6u);
    EXPECT_EQ(rec.got[1].clothingID, 21);  // SetItemColor leaves the clothing id
    EXPECT_EQ(rec.got[1].colorID, 5);
    EXPECT_EQ(rec.got[2].clothingID, 2);  // SetBodyColor writes into clothingID
    EXPECT_EQ(rec.got[2].colorID, 5);
    EXPECT_EQ(rec.got[3].EventType, CustomCharacterEventType::SaveModelData);
    // Neither colour raiser writes itemType, so Hair from the first raise is still there when the
    // save is published.
    EXPECT_EQ(rec.got[3].itemType, CustomType::Hair);
    EXPECT_EQ(rec.got[5].EventType, CustomCharacterEventType::DeleteCharacter);
    EXPECT_EQ(rec.got[5].itemType, CustomType::Hat);
    // DeleteCharacter has no arguments; Hat and 8 are left over from the unequip before it.
    EXPECT_EQ(rec.got[5].clothingID, 8);
}

TEST_F(EventRecordsTest, CharacterAnimationKeepsValuesAndItsHandlesFollowTheirObjects) {
    Recorder<CharacterAnimationEvent> rec;
    engine::SceneObject* body = Make("Character");
    auto* animator = body->AddComponent<engine::Animator>();
    CharacterAnimationEvent::SelectCharacter(animator, nullptr);
    CharacterAnimationEvent::ReloadCharacterAnim({1, 4}, MainAnimType::Sit, true);
    CharacterAnimationEvent::PlayAnim("Wave", nullptr);
    CharacterAnimationEvent::SwitchAnimTab(-1);
    ASSERT_EQ(rec.got.size(), 4u);
    // This one copy joins three raises: the animator from SelectCharacter, the groups, main type
    // and hidden emo bar from ReloadCharacterAnim, and the name from PlayAnim itself.
    const CharacterAnimationEvent& play = rec.got[2];
    EXPECT_EQ(play.EventType, CharacterAnimationEventType::PlayAnim);
    EXPECT_EQ(play.animName, "Wave");
    EXPECT_EQ(play.mainAnimType, MainAnimType::Sit);
    EXPECT_EQ(play.animGroupIDs, (std::set<int>{1, 4}));
    EXPECT_TRUE(play.hideEmoBar);
    EXPECT_EQ(play.charAnimator.Get(), animator);
    EXPECT_EQ(rec.got[3].dir, -1);
    EXPECT_EQ(rec.got[3].animName, "Wave");

    // Once the character is gone, the field kept from the earlier raise reads as none.
    engine::Destroy(body);
    // Lets the destruction finish before the next raise copies the record. The local animator
    // pointer belongs to the destroyed object and must not be used from here on.
    Step();
    CharacterAnimationEvent::HideAnimBar();
    ASSERT_EQ(rec.got.size(), 5u);
    EXPECT_EQ(rec.got[4].EventType, CharacterAnimationEventType::HideAnimBar);
    EXPECT_FALSE(rec.got[4].charAnimator);
    // Plain values are not affected by the destruction: dir is still -1 from SwitchAnimTab, while
    // the animator handle reads as empty.
    EXPECT_EQ(rec.got[4].dir, -1);
}

TEST_F(EventRecordsTest, VacuumTargetReadsAsNoneOnceItsObjectIsGone) {
    Recorder<VacuumCleanerEvent> rec;
    engine::SceneObject* spot = Make("Spill");
    VacuumCleanerEvent::SetTarget(&spot->GetTransform());
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_EQ(rec.got[0].target.Get(), &spot->GetTransform());
    engine::Destroy(spot);
    Step();
    // This copy was published while the object was alive and still goes empty, because the handle
    // follows the object instead of keeping it alive. The shared record behaves the same way.
    EXPECT_FALSE(rec.got[0].target);
    EXPECT_FALSE(VacuumCleanerEvent::e.target);
}

TEST_F(EventRecordsTest, SingleFieldRecordsPublishTheirType) {
    Recorder<BreakAdsEvent> ads;
    Recorder<CharacterInteractiveColliderEvent> colliders;
    Recorder<DragInteractiveObjectEvent> drags;
    // Three recorders listen on three separate buses, so the six raises split into 3, 2 and 1 with
    // none arriving at the wrong one.
    BreakAdsEvent::StartInvokeBreakAds();
    BreakAdsEvent::ResetInvokeBreakAds();
    BreakAdsEvent::StopInvokeBreakAds();
    CharacterInteractiveColliderEvent::DisableColllider();
    CharacterInteractiveColliderEvent::EnableColllider();
    DragInteractiveObjectEvent::StartDragTriggerEvent(
        nullptr, DragInteractiveObjectEventType::DisableCollider);
    ASSERT_EQ(ads.got.size(), 3u);
    EXPECT_EQ(ads.got[1].EventType, BreakAdsEventType::ResetInvokeBreakAds);
    EXPECT_EQ(ads.got[2].EventType, BreakAdsEventType::StopInvokeBreakAds);
    ASSERT_EQ(colliders.got.size(), 2u);
    EXPECT_EQ(colliders.got[0].EventType, CharacterInteractiveColliderEventType::Disable);
    EXPECT_EQ(colliders.got[1].EventType, CharacterInteractiveColliderEventType::Enable);
    ASSERT_EQ(drags.got.size(), 1u);
    EXPECT_EQ(drags.got[0].eventType, DragInteractiveObjectEventType::DisableCollider);
    EXPECT_EQ(drags.got[0].interactiveObjects.Token(), nullptr);  // the type is only declared here
}

TEST_F(EventRecordsTest, CallEventByTypeRaisesOnlyTheTwoKnownValues) {
    Recorder<UIEvent> rec;
    UIEvent::CallEventByType(UIEventType::HideCharacterBar);
    // 7 is no known value and is dropped without a publish, so three calls leave two records and
    // got[1] belongs to the third call.
    UIEvent::CallEventByType(static_cast<UIEventType>(7));
    UIEvent::CallEventByType(UIEventType::ShowCharacterBar);
    ASSERT_EQ(rec.got.size(), 2u);
    EXPECT_EQ(rec.got[0].EventType, UIEventType::HideCharacterBar);
    EXPECT_EQ(rec.got[1].EventType, UIEventType::ShowCharacterBar);

    // The button component raises its designer-set type from scene data.
    engine::SceneObject* button = Make("Button");
    auto* click = button->AddComponent<ClickCallUIEvent>();
    click->Call();
    // The type was not set here, so the component's initial value is raised. The count going from
    // 2 to 3 shows that it is one of the two known values, as another would publish nothing.
    EXPECT_EQ(rec.got.size(), 3u);
}

TEST_F(EventRecordsTest, ClothingHookAnswersWithTheLastAddedFunctionOrNone) {
    // With no function added the answer is an empty optional, so callers have to test it before
    // reading the address.
    EXPECT_FALSE(ClothingEventRS::GetAssetReference("Hat01"));
    // The returned value identifies this function for its later removal, so it has to be kept.
    const auto first = ClothingEventRS::AddGetAssetReference(
        [](const std::string& n) { return Tessik::AssetReference("A/" + n); });
    const auto second = ClothingEventRS::AddGetAssetReference(
        [](const std::string& n) { return Tessik::AssetReference("B/" + n); });
    // Both functions are present, but the one added last answers alone: "B/" and not "A/".
    EXPECT_EQ(ClothingEventRS::GetAssetReference("Hat01")->address, "B/Hat01");
    ClothingEventRS::RemoveGetAssetReference(second);
    // Removing the newer function brings the older one back, so adding a function hides the
    // previous one and does not replace it.
    EXPECT_EQ(ClothingEventRS::GetAssetReference("Hat01")->address, "A/Hat01");
    // Takes out the last function, which returns the hook to the empty state it had at the start
    // of the test.
    ClothingEventRS::RemoveGetAssetReference(first);
    EXPECT_FALSE(ClothingEventRS::GetAssetReference("Hat01"));
}

}  // namespace
