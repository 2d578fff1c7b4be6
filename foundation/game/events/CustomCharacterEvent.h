#pragma once
// CustomCharacterEvent: the character editor's commands to its preview model. A raiser writes its
// fields into the shared record `e` (the other fields keep their earlier values) and publishes a
// copy on the event bus.

#include "foundation/game/GameEnums.h"

/// The kinds of character-editor events.
enum class CustomCharacterEventType : int {
    BackCustom = 0,
    PreviewModelEquipItem = 1,
    PreviewModelUnequipItem = 2,
    SaveModelData = 3,
    ResetModel = 4,
    RandomModel = 5,
    SetBodyColor = 6,
    SetItemColor = 7,
    DeleteCharacter = 8
};

/// The character-editor event record.
struct CustomCharacterEvent {
    CustomCharacterEventType EventType = CustomCharacterEventType::BackCustom;
    CustomType itemType = CustomType{};
    int clothingID = 0;
    int colorID = 0;

    CustomCharacterEvent() = default;
    /// A record with all its fields.
    CustomCharacterEvent(CustomCharacterEventType eventType, CustomType itemType, int clothingID,
                         int colorID)
        : EventType(eventType), itemType(itemType), clothingID(clothingID), colorID(colorID) {}

    /// The shared record the raisers write into.
    static CustomCharacterEvent e;

    /// Raises BackCustom.
    static void BackCustom();
    /// Raises PreviewModelEquipItem with the slot and the clothing id.
    static void PreviewModelEquipItem(CustomType itemType, int clothingID);
    /// Raises PreviewModelUnequipItem with the slot and the clothing id.
    static void PreviewModelUnequipItem(CustomType itemType, int clothingID);
    /// Raises SaveModelData.
    static void SaveModelData();
    /// Raises ResetModel.
    static void ResetModel();
    /// Raises RandomModel.
    static void RandomModel();
    /// Raises SetBodyColor; the colour id travels in clothingID.
    static void SetBodyColor(int id);
    /// Raises SetItemColor; the colour id travels in colorID.
    static void SetItemColor(int id);
    /// Raises DeleteCharacter.
    static void DeleteCharacter();
};
