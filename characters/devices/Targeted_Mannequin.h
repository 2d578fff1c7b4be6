#pragma once
// Targeted_Mannequin: the display dummy that wears world clothing items dropped on it, one per
// slot, with the same conflicting-slot rule as characters. It answers GetMannequin with itself.
//
// Dressing a slot first takes off the slot's item and the items of its conflict list: each hears
// its character-drop actions and is put at the drop point, its x shifted by up to 0.01 so that
// several do not land on one spot. A slot without an attach point refuses the item with a
// warning before anything is taken off: the item is not recorded, and the release goes on to its
// ordinary placement, so the item never hangs where the finger let go.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "platform/core/Core.h"

class Drop_Item;
class O_StateChange;

/// The clothing mannequin.
class Targeted_Mannequin : public InteractiveActionTargeted {
  public:
    using ItemParents = Tessik::SerializableDictionary<CustomType, engine::Ref<engine::Transform>>;
    using Conflicts = Tessik::SerializableDictionary<CustomType, std::vector<CustomType>>;
    using Equipment = Tessik::SerializableDictionary<CustomType, engine::Ref<Drop_Item>>;

    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// Itself for GetMannequin; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetMannequin.
    bool CanGetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetMannequin;
    }

    /// Logs "Equipping item: <slot>", takes off the slot and its conflicting slots, records the
    /// item, plays its state reaction and seats it on the slot's attach point. False (a warning,
    /// nothing taken off or recorded) when the slot has no attach point.
    bool EquipItem(Drop_Item& item);
    /// Takes off the item of slot: its state reaction shows state 2, it hears its character-drop
    /// actions and goes to the drop point (x shifted by up to 0.01); nothing when the slot is
    /// empty.
    void UnequipItem(CustomType slot);
    /// Takes off every slot of slot's conflict list, in order; nothing without a list.
    void UnequipContradictionItem(CustomType slot);
    /// Forgets the item of slot without touching it (the item leaves by itself).
    void RemoveCurrentItemEquipment(CustomType itemType);
    /// The slots forgotten by RemoveCurrentItemEquipment, in order.
    const std::vector<CustomType>& removedItems() const { return removed_; }
    /// The item worn in slot, or none.
    engine::Ref<Drop_Item> ItemIn(CustomType slot) {
        return _currentItemEquipment.GetValueByKey(slot);
    }

    /// The attach point of each slot.
    const ItemParents& itemparent() const { return _itemParent; }
    /// The slots taken off when a slot is dressed.
    const Conflicts& contradictionItem() const { return _contradictionItem; }
    /// Where taken-off items are put.
    const engine::Ref<engine::Transform>& itemDropPos() const { return _itemDropPos; }
    /// The item on each slot.
    const Equipment& currentItemEquipment() const { return _currentItemEquipment; }
    /// The state reaction of the last item handled (none before any).
    const engine::Ref<O_StateChange>& stateChange() const { return _stateChange; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_itemParent", _itemParent);
        v("_contradictionItem", _contradictionItem);
        v("_itemDropPos", _itemDropPos);
    }

  private:
    ItemParents _itemParent;
    Conflicts _contradictionItem;
    engine::Ref<engine::Transform> _itemDropPos;
    Equipment _currentItemEquipment;
    engine::Ref<O_StateChange> _stateChange;
    std::vector<CustomType> removed_;
};
