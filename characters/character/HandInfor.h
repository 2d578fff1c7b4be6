#pragma once
// HandInfor: what one hand of a character holds. Set once by its constructor; a hand's record is
// replaced, never edited.

#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "platform/core/Core.h"

/// The held object of one hand and its release action.
class HandInfor {
  public:
    HandInfor() = default;
    /// A record of baseObject held with its release action item.
    HandInfor(engine::Ref<InteractiveObjects> baseObject, engine::Ref<Drop_Item> item)
        : _baseObject(std::move(baseObject)), _item(std::move(item)) {}

    /// The held object's identity.
    const engine::Ref<InteractiveObjects>& baseObject() const { return _baseObject; }
    /// The held object's release action (carries its hand-item data).
    const engine::Ref<Drop_Item>& item() const { return _item; }

  private:
    engine::Ref<InteractiveObjects> _baseObject;
    engine::Ref<Drop_Item> _item;
};
