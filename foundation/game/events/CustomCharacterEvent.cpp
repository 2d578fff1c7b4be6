/*
 * Every raiser goes through RaiseType, which stamps the event type last and hands the bus a
 * temporary copy of the shared record. Raisers without arguments set no other field, so their copy
 * still carries the ids of earlier calls, and a subscriber has to pick the fields by EventType.
 */
#include "foundation/game/events/CustomCharacterEvent.h"

#include "platform/events/EventBus.h"

CustomCharacterEvent CustomCharacterEvent::e;

namespace {
using Type = CustomCharacterEventType;

void RaiseType(Type type) {
    CustomCharacterEvent::e.EventType = type;
    engine::EventBus<CustomCharacterEvent>::Raise(CustomCharacterEvent(CustomCharacterEvent::e));
}
}  // namespace

void CustomCharacterEvent::BackCustom() {
    RaiseType(Type::BackCustom);
}

void CustomCharacterEvent::PreviewModelEquipItem(CustomType itemType, int clothingID) {
    e.itemType = itemType;
    e.clothingID = clothingID;
    RaiseType(Type::PreviewModelEquipItem);
}

void CustomCharacterEvent::PreviewModelUnequipItem(CustomType itemType, int clothingID) {
    e.itemType = itemType;
    e.clothingID = clothingID;
    RaiseType(Type::PreviewModelUnequipItem);
}

void CustomCharacterEvent::SaveModelData() {
    RaiseType(Type::SaveModelData);
}
void CustomCharacterEvent::ResetModel() {
    RaiseType(Type::ResetModel);
}
void CustomCharacterEvent::RandomModel() {
    RaiseType(Type::RandomModel);
}

void CustomCharacterEvent::SetBodyColor(int id) {
    // SetBodyColor(3) after an equip of item 7 leaves clothingID at 3, while colorID keeps its old
    // value.
    e.clothingID = id;
    RaiseType(Type::SetBodyColor);
}

void CustomCharacterEvent::SetItemColor(int id) {
    e.colorID = id;
    RaiseType(Type::SetItemColor);
}

void CustomCharacterEvent::DeleteCharacter() {
    RaiseType(Type::DeleteCharacter);
}
