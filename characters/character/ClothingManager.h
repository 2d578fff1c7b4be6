#pragma once
// ClothingManager: the scene singleton that answers clothing catalogue lookups and draws random
// available clothing. An entry is available when it is Free or its unlock key (slot name and
// id, "Hair4") is unlocked in the player record, and its id is neither negative nor the excluded
// id. The draw is uniform over the available list positions; when none is available the draw
// gives none (RandomIndex -1) with a warning naming the slot, and callers skip.

#include <optional>

#include "characters/character/ClothingSO.h"
#include "foundation/framework/Singleton.h"

/// Catalogue lookups and random clothing.
class ClothingManager : public Tessik::Singleton<ClothingManager> {
  public:
    /// The entry of slot and id; none when the slot or the id is absent.
    std::optional<ClothingInfor> GetClothingInfor(CustomType slot, int id);
    /// A random available entry of the slot other than id 0; none when there is none.
    std::optional<ClothingInfor> RandomClothing(CustomType slot);
    /// A random available entry of the slot other than oldId; none when there is none.
    std::optional<ClothingInfor> RandomClothing(CustomType slot, int oldId);
    /// A uniformly drawn available list position of entries; -1 (with a warning) when none.
    int RandomIndex(CustomType slot, ClothingSO::SlotEntries& entries, int excludedId);

    /// The catalogue (none when not wired).
    const engine::Ref<ClothingSO>& clothingSO() const { return _clothingSO; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<ClothingManager>::VisitFields(v);
        v("_clothingSO", _clothingSO);
    }

  private:
    /// The slot's entries, or null (the catalogue's absence is reported).
    ClothingSO::SlotEntries* Entries(CustomType slot, const char* operation);

    engine::Ref<ClothingSO> _clothingSO;
};
