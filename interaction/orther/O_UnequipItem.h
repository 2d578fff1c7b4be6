#pragma once
// O_UnequipItem: the take-off reaction of a world item that a character wears. The character
// fills in the wearer and the slot when it puts the item on; playing the reaction (the item is
// dragged off the body) makes the wearer forget the slot without touching any object.

#include "foundation/game/GameEnums.h"
#include "interaction/core/OrtherAction.h"

class Targeted_Character;

/// Take-off reaction of a worn world item.
class O_UnequipItem : public OrtherAction {
  public:
    /// With a wearer: the wearer forgets the slot, the wearer is forgotten, local scale one.
    void OnPlay() override;
    /// Does nothing.
    void OnStop() override {}

    /// Remembers the wearer and the worn slot.
    void SetInfor(const engine::Ref<Targeted_Character>& wearer, CustomType slot);
    /// Forgets the wearer and sets the object's local scale to one (the wearer took it off).
    void Unequip();

    /// The wearer (none when not worn).
    const engine::Ref<Targeted_Character>& character() const { return character_; }
    /// The worn slot.
    CustomType itemType() const { return itemType_; }

    /// Saved fields (none: both are filled by the wearer).
    template <class V>
    void VisitFields(V&) {}

  private:
    engine::Ref<Targeted_Character> character_;
    CustomType itemType_ = CustomType::Backpack;
};
