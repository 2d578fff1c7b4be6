#pragma once
// Targeted_ShowPoint: the drop marker of a slot's object. ShowPoint shows the marker; on a stack
// of the first kind (Stack1) it first moves it over the holder's next free slot (plus _offset),
// and leaves it as it is when the holder has no free slot. HidePoint hides it.

#include <span>

#include "interaction/core/InteractiveActionTargeted.h"
#include "platform/core/Core.h"

class Drag_GetChildFromParent;

/// The kinds of stack a marker may follow.
enum class StackType : int { Stack1 = 0, Stack2 = 1 };

/// The name table of StackType.
inline constexpr engine::EnumName<StackType> kStackTypeNames[] = {
    {"Stack1", StackType::Stack1},
    {"Stack2", StackType::Stack2},
};
/// The name table of StackType, for the registry.
constexpr std::span<const engine::EnumName<StackType>> EnumNames(StackType) {
    return kStackTypeNames;
}

/// The drop marker of a slot.
class Targeted_ShowPoint : public InteractiveActionTargeted {
  public:
    /// Handles ShowPoint and HidePoint.
    void OnEvent(TargetedEventType type) override;
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_point", _point);
        v("_stackShowPoint", _stackShowPoint);
        v("_offset", _offset);
        v("_stackType", _stackType);
    }

  private:
    /// Shows the marker (over the next free slot of a Stack1 holder).
    void ShowPoint();

    engine::Ref<engine::SceneObject> _point;
    bool _stackShowPoint = false;
    engine::Vector3 _offset{0, 0, 0};
    StackType _stackType = StackType::Stack1;
    engine::Ref<Drag_GetChildFromParent> _parentStack;
};
