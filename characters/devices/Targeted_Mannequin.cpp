#include "characters/devices/Targeted_Mannequin.h"

#include <fmt/format.h>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_StateChange.h"

::TargetedValue Targeted_Mannequin::GetValue(TargetedEventType type) {
    if (type == TargetedEventType::GetMannequin)
        return this;
    return {};
}

bool Targeted_Mannequin::EquipItem(Drop_Item& item) {
    const CustomType slot = item.itemType();
    engine::Debug::Log(fmt::format("Equipping item: {0}", CustomTypeName(slot)));
    engine::Transform* point = _itemParent.GetValueByKey(slot).Get();
    if (!point) {
        engine::Debug::LogWarning(
            fmt::format("No parent transform found for item type: {0}", CustomTypeName(slot)));
        return false;
    }
    const engine::Ref<Drop_Item> keep(&item);
    UnequipItem(slot);
    UnequipContradictionItem(slot);
    if (!keep)
        return false;
    _currentItemEquipment.SetValueByKey(slot, keep, true);
    if (engine::Ref<O_StateChange> state = item.GetComponent<O_StateChange>()) {
        _stateChange = state;
        state->OnPlay();
    }
    if (O_SetParent* setParent = item.GetComponent<O_SetParent>().Get()) {
        setParent->SetTargetedMannequin(engine::Ref<Targeted_Mannequin>(this));
        if (InteractiveObjects* own = GetComponent<InteractiveObjects>().Get())
            setParent->PlaceItem(*own);
    }
    engine::Transform& transform = item.GetTransform();
    // The scale the placement chose is the item's scale on the attach point: a carried item
    // comes from under the map root, whose own scale must not stay on it.
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetParent(point, true);
    transform.SetLocalPosition(engine::Vector3(0, 0, 0));
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(scale);
    return true;
}

void Targeted_Mannequin::UnequipItem(CustomType slot) {
    if (!_currentItemEquipment.Contains(slot))
        return;
    const engine::Ref<Drop_Item> worn = _currentItemEquipment.GetValueByKey(slot);
    _currentItemEquipment.RemoveByKey(slot);
    Drop_Item* item = worn.Get();
    if (!item)
        return;  // destroyed while worn: only the record was left
    if (engine::Ref<O_StateChange> state = item->GetComponent<O_StateChange>()) {
        _stateChange = state;
        state->ActiveState(false);
    }
    // The record is gone already: the item's own leaving must not ask this mannequin again.
    if (O_SetParent* setParent = item->GetComponent<O_SetParent>().Get())
        setParent->SetTargetedMannequin({});
    if (InteractiveObjects* object = item->baseObj())
        object->CharacterDropEvent();
    engine::Transform& transform = item->GetTransform();
    if (engine::Transform* drop = _itemDropPos.Get()) {
        // An item without a character-drop action to free it still leaves the mannequin.
        if (transform.IsChildOf(GetTransform()))
            transform.SetParent(drop->Parent(), true);
        engine::Vector3 at = drop->Position();
        at.x += engine::Random::Range(-0.01f, 0.01f);
        transform.SetPosition(at);
    } else {
        engine::Debug::LogWarning("Targeted_Mannequin: '" + GetSceneObject().Name() +
                                  "' has no _itemDropPos; '" + item->GetSceneObject().Name() +
                                  "' stays where it is");
    }
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
}

void Targeted_Mannequin::UnequipContradictionItem(CustomType slot) {
    if (!_contradictionItem.Contains(slot))
        return;
    // A copy: taking an item off may not change the list, but the loop must not depend on it.
    const std::vector<CustomType> conflicts = _contradictionItem.GetValueByKey(slot);
    for (CustomType other : conflicts)
        UnequipItem(other);
}

void Targeted_Mannequin::RemoveCurrentItemEquipment(CustomType itemType) {
    removed_.push_back(itemType);
    _currentItemEquipment.RemoveByKey(itemType);
}
