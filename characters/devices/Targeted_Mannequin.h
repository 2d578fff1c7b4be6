#pragma once
// Targeted_Mannequin: the display dummy that wears world clothing items dropped on it, one per
// slot, with the same conflicting-slot rule as characters. It answers GetMannequin with itself.
// A slot without an attach point keeps the item recorded (with a warning) but does not move it.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "platform/core/Core.h"

class Drop_Item;

/// The clothing mannequin.
class Targeted_Mannequin : public InteractiveActionTargeted {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// Itself for GetMannequin; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetMannequin.
    bool CanGetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetMannequin;
    }

    /// Logs "Equipping item: <slot>", takes off the slot and its conflicting slots, records the
    /// item and seats it on the slot's attach point.
    void EquipItem(Drop_Item& item);
    /// Takes off the item of slot: it hears its character-drop actions and goes to the drop
    /// point (x shifted by up to 0.01); nothing when the slot is empty.
    void UnequipItem(CustomType slot);
    /// Takes off every slot of slot's conflict list, in order.
    void UnequipContradictionItem(CustomType slot);
    /// Forgets the item of slot without touching it (the item leaves by itself).
    void RemoveCurrentItemEquipment(CustomType itemType);
    /// The slots forgotten by RemoveCurrentItemEquipment, in order.
    const std::vector<CustomType>& removedItems() const { return removed_; }
    /// The item worn in slot, or none.
    engine::Ref<Drop_Item> ItemIn(CustomType slot) {
        return currentItemEquipment.GetValueByKey(slot);
    }

    /// The worn item of each slot.
    Tessik::SerializableDictionary<CustomType, engine::Ref<Drop_Item>> currentItemEquipment;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_itemParent", _itemParent);
        v("_contradictionItem", _contradictionItem);
        v("_itemDropPos", _itemDropPos);
    }

  private:
    Tessik::SerializableDictionary<CustomType, engine::Ref<engine::Transform>> _itemParent;
    Tessik::SerializableDictionary<CustomType, std::vector<CustomType>> _contradictionItem;
    engine::Ref<engine::Transform> _itemDropPos;
    std::vector<CustomType> removed_;
};
