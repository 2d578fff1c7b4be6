/*
 * Ends the link between a worn item and its wearer; with no wearer set, play does nothing, not
 * even the scale reset.
 */
#include "interaction/orther/O_UnequipItem.h"

#include "characters/character/Targeted_Character.h"

void O_UnequipItem::OnPlay() {
    if (Targeted_Character* wearer = character_.Get())
        wearer->UnequipDropItem(itemType_);
    else
        return;
    // Comes last because it clears character_, which the call above needs.
    Unequip();
}

void O_UnequipItem::SetInfor(const engine::Ref<Targeted_Character>& wearer, CustomType slot) {
    character_ = wearer;
    itemType_ = slot;
}

void O_UnequipItem::Unequip() {
    character_ = nullptr;
    GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
}
