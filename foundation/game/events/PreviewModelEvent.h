#pragma once
// PreviewModelEvent: a character tells the editor's panels what it now wears. A raiser writes its
// fields into the shared record `e` (the other fields keep their earlier values) and publishes a
// copy on the event bus.

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"

/// The kinds of preview-model events.
enum class PreviewModelEventType : int {
    SelectModelUpdateUI = 0,
    SelectClothing = 1,
    UnselectClothing = 2,
    UnselectAll = 3,
    SetBodyColor = 4,
    SetBodySize = 5,
    SetHairColor = 6
};

/// The preview-model event record.
struct PreviewModelEvent {
    PreviewModelEventType EventType = PreviewModelEventType::SelectModelUpdateUI;
    Tessik::SerializableDictionary<CustomType, int> clothingID;
    CustomType itemType = CustomType{};
    int id = 0;
    int bodySize = 0;
    int hairColorID = 0;

    PreviewModelEvent() = default;
    /// A record with all its fields.
    PreviewModelEvent(PreviewModelEventType eventType,
                      Tessik::SerializableDictionary<CustomType, int> clothingID,
                      CustomType itemType, int id, int bodySize, int hairColorID);

    /// The shared record the raisers write into.
    static PreviewModelEvent e;

    /// Raises SelectModelUpdateUI with the selected character's look.
    static void SelectModelUpdateUI(
        const Tessik::SerializableDictionary<CustomType, int>& clothingID, int id, int bodySize,
        int hairColorID);
    /// Raises SelectClothing with the slot and the item id.
    static void SelectClothing(CustomType itemType, int id);
    /// Raises UnselectClothing with the slot and the item id.
    static void UnselectClothing(CustomType itemType, int id);
    /// Raises UnselectAll.
    static void UnselectAll();
    /// Raises SetBodyColor; the colour travels in id.
    static void SetBodyColor(int id);
    /// Raises SetBodySize; the size travels in id (bodySize is left unchanged).
    static void SetBodySize(int id);
    /// Raises SetHairColor; the colour travels in id.
    static void SetHairColor(int id);
};
