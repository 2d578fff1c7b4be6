/*
 * Shows and hides a marker object on targeted events. For Stack1 its position is worked out anew
 * at each ShowPoint, since the free slot of the Drag_GetChildFromParent on the same object can
 * change between calls.
 */
#include "interaction/receivers/Targeted_ShowPoint.h"

#include <string>

#include "interaction/drag/Drag_GetChildFromParent.h"

void Targeted_ShowPoint::OnEvent(TargetedEventType type) {
    if (type == TargetedEventType::ShowPoint) {
        ShowPoint();
    } else if (type == TargetedEventType::HidePoint) {
        if (_point)
            _point->SetActive(false);
    }
}

void Targeted_ShowPoint::ShowPoint() {
    if (!_point) {
        engine::Debug::LogError("Targeted_ShowPoint: _point missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    // With Stack2, or with the flag off, the marker appears where it already stands and _offset is
    // not used.
    if (_stackShowPoint && _stackType == StackType::Stack1) {
        if (!_parentStack)
            _parentStack = GetComponent<Drag_GetChildFromParent>();
        const Drag_GetChildFromParent* stack = _parentStack.Get();
        const auto slot = stack ? stack->GetEmptyParent() : engine::Ref<Targeted_Parent>();
        // A missing holder, a full one and a slot without a seat all end here, before the marker
        // is moved or shown.
        if (!slot || !slot->parent())
            return;
        _point->GetTransform().SetPosition(slot->parent()->Position() + _offset);
    }
    _point->SetActive(true);
}
