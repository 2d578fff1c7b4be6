#include "characters/devices/Targeted_Mannequin.h"

#include <fmt/format.h>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/orther/O_SetParent.h"

::TargetedValue Targeted_Mannequin::GetValue(TargetedEventType type) {
    if (type == TargetedEventType::GetMannequin)
        return this;
    return {};
}

void Targeted_Mannequin::EquipItem(Drop_Item& item) {
    const CustomType slot = item.itemType();
    engine::Debug::Log(fmt::format("Equipping item: {0}", CustomTypeName(slot)));
    UnequipItem(slot);
    UnequipContradictionItem(slot);
    currentItemEquipment.SetValueByKey(slot, &item, true);
    engine::Transform* point = _itemParent.GetValueByKey(slot).Get();
    if (!point) {
        engine::Debug::LogWarning(
            fmt::format("No parent transform found for item type: {0}", CustomTypeName(slot)));
        return;
    }
    if (O_SetParent* setParent = item.GetComponent<O_SetParent>().Get()) {
        setParent->SetTargetedMannequin(engine::Ref<Targeted_Mannequin>(this));
        if (InteractiveObjects* own = GetComponent<InteractiveObjects>().Get())
            setParent->PlaceItem(*own);
    }
    engine::Transform& transform = item.GetTransform();
    transform.SetParent(point, true);
    transform.SetLocalPosition(engine::Vector3(0, 0, 0));
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void Targeted_Mannequin::UnequipItem(CustomType slot) {
    const engine::Ref<Drop_Item> worn = currentItemEquipment.GetValueByKey(slot);
    if (!currentItemEquipment.Contains(slot))
        return;
    currentItemEquipment.RemoveByKey(slot);
    Drop_Item* item = worn.Get();
    if (!item)
        return;
    if (O_SetParent* setParent = item->GetComponent<O_SetParent>().Get())
        setParent->SetTargetedMannequin({});
    if (InteractiveObjects* object = item->baseObj())
        object->CharacterDropEvent();
    engine::Transform& transform = item->GetTransform();
    if (engine::Transform* drop = _itemDropPos.Get()) {
        engine::Vector3 at = drop->Position();
        at.x += engine::Random::Range(-0.01f, 0.01f);
        transform.SetParent(drop->Parent(), true);
        transform.SetPosition(at);
    }
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
}

void Targeted_Mannequin::UnequipContradictionItem(CustomType slot) {
    if (!_contradictionItem.Contains(slot))
        return;
    for (CustomType other : _contradictionItem.GetValueByKey(slot))
        UnequipItem(other);
}

void Targeted_Mannequin::RemoveCurrentItemEquipment(CustomType itemType) {
    removed_.push_back(itemType);
    currentItemEquipment.RemoveByKey(itemType);
}
