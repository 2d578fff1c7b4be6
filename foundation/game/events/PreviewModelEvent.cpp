/*
 * Each raiser writes its own fields first and ends in RaiseType, which stamps the event type and
 * publishes a copy. RaiseWithId serves the events whose one number travels in id, so the meaning
 * of id depends on EventType.
 */
#include "foundation/game/events/PreviewModelEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

PreviewModelEvent PreviewModelEvent::e;

namespace {
using Type = PreviewModelEventType;

void RaiseType(Type type) {
    PreviewModelEvent::e.EventType = type;
    engine::EventBus<PreviewModelEvent>::Raise(PreviewModelEvent(PreviewModelEvent::e));
}

void RaiseWithId(Type type, int id) {
    // The id must be written before RaiseType, because the published copy is made there.
    PreviewModelEvent::e.id = id;
    RaiseType(type);
}
}  // namespace

PreviewModelEvent::PreviewModelEvent(PreviewModelEventType eventType,
                                     Tessik::SerializableDictionary<CustomType, int> clothingID,
                                     CustomType itemType, int id, int bodySize, int hairColorID)
    : EventType(eventType),
      clothingID(std::move(clothingID)),
      itemType(itemType),
      id(id),
      bodySize(bodySize),
      hairColorID(hairColorID) {}

void PreviewModelEvent::SelectModelUpdateUI(
    const Tessik::SerializableDictionary<CustomType, int>& clothingID, int id, int bodySize,
    int hairColorID) {
    // itemType is not set here, so the record still shows the slot of the last clothing event.
    e.clothingID = clothingID;
    e.id = id;
    e.bodySize = bodySize;
    e.hairColorID = hairColorID;
    RaiseType(Type::SelectModelUpdateUI);
}

void PreviewModelEvent::SelectClothing(CustomType itemType, int id) {
    e.itemType = itemType;
    RaiseWithId(Type::SelectClothing, id);
}

void PreviewModelEvent::UnselectClothing(CustomType itemType, int id) {
    e.itemType = itemType;
    RaiseWithId(Type::UnselectClothing, id);
}

void PreviewModelEvent::UnselectAll() {
    RaiseType(Type::UnselectAll);
}
void PreviewModelEvent::SetBodyColor(int id) {
    RaiseWithId(Type::SetBodyColor, id);
}
void PreviewModelEvent::SetBodySize(int id) {
    // SetBodySize(2) publishes id 2, while bodySize still holds the value from the last
    // SelectModelUpdateUI.
    RaiseWithId(Type::SetBodySize, id);
}
void PreviewModelEvent::SetHairColor(int id) {
    RaiseWithId(Type::SetHairColor, id);
}
