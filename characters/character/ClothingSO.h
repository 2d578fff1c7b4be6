#pragma once
// The clothing catalogue: per clothing slot, the entries by clothing id in the designer's order
// (that order is the order of the list positions the random pick draws from). Read-only at run
// time.

#include <string>

#include "foundation/framework/AssetReference.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// One catalogue entry.
class ClothingInfor {
  public:
    ClothingInfor() = default;
    /// An entry with its picture and worn-item address.
    ClothingInfor(engine::Ref<engine::Sprite> thumb, Tessik::AssetReference assetReference)
        : thumb(std::move(thumb)), assetReference(std::move(assetReference)) {}

    /// Shown first by the character bar and the clothing panel.
    bool priority = false;
    /// The catalogue picture.
    engine::Ref<engine::Sprite> thumb;
    /// How the entry is unlocked (Free entries are always available).
    UnlockBy unlockBy = UnlockBy::Free;
    /// Listed price (the editor charges a fixed price).
    int price = 0;
    /// The worn item template (Emotion: an eye material; BodySize: unused).
    Tessik::AssetReference assetReference;
    /// The world object that stands for the garment in a scene (may be empty).
    Tessik::AssetReference interactiveObjectAS;

    template <class V>
    void VisitFields(V& v) {
        v("priority", priority);
        v("thumb", thumb);
        v("unlockBy", unlockBy);
        v("price", price);
        v("assetReference", assetReference);
        v("interactiveObjectAS", interactiveObjectAS);
    }
};

/// The clothing catalogue.
class ClothingSO : public engine::Asset {
  public:
    /// Entries by clothing id, per slot.
    using SlotEntries = Tessik::SerializableDictionary<int, ClothingInfor>;

    Tessik::SerializableDictionary<CustomType, SlotEntries> clothingDict;

    /// The slot's entries (the first listing of the slot), or null.
    SlotEntries* Slot(CustomType slot) {
        for (auto& entry : clothingDict.dicts)
            if (entry.Key == slot)
                return &entry.Value;
        return nullptr;
    }

    template <class V>
    void VisitFields(V& v) {
        v("clothingDict", clothingDict);
    }
};
