/*
 * Shows or hides the point on the target under the held object, and drives the spin and shake with
 * it. OnEvent finds the target, hides the previous one and, for a holder, lets DecideHolder ask
 * whether the item fits. _showing guards DragShowPoint and DragHidePoint, so a call that must be
 * carried out needs the flag set to the opposite state first. PointerUp ends the drag and forgets
 * the target.
 */
#include "interaction/drag/Drag_ShowPoint.h"

#include <algorithm>

#include "interaction/consume/Food.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"
#include "interaction/input/InputState.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "interaction/tween/TA_Shake.h"

namespace {

void Send(const engine::Ref<InteractiveObjects>& target, TargetedEventType type) {
    if (InteractiveObjects* t = target.Get())
        t->TargetedEvent(type);
}

}  // namespace

void Drag_ShowPoint::RemoveID(int id) {
    const auto it = std::find(_objectIDs.begin(), _objectIDs.end(), id);
    if (it != _objectIDs.end())
        _objectIDs.erase(it);
}

Food* Drag_ShowPoint::OwnFood() {
    if (!_foodLooked) {
        _food = GetComponent<Food>();
        _foodLooked = true;
    }
    return _food.Get();
}

TA_Shake* Drag_ShowPoint::Shake() const {
    return GetComponentInChildren<TA_Shake>().Get();
}

void Drag_ShowPoint::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state)
        return;
    engine::Ref<InteractiveObjects> target;
    if (state->CanShowPoint(_objectIDs, target)) {
        const Food* food = OwnFood();
        // Leaves before any state changes: a locked target, or a head while the held food cannot
        // be eaten, neither gets the point nor hides the one shown before.
        if (!target->Unlocked() || (state->_targetHead && food && !food->canEat))
            return;
        if (target != _targetObject) {
            engine::Debug::LogWarning(target->GetSceneObject().Name());
            // Cleared so that DragShowPoint is not stopped by the previous target's state; the
            // hide is sent directly, while _targetObject still names that target.
            _showing = false;
            Send(_targetObject, TargetedEventType::HidePoint);
            _targetObject = target;
            if (auto holder = target->GetComponent<Drag_GetChildFromParent>()) {
                DecideHolder(*holder);
                return;
            }
            if (auto holder = target->GetComponent<Drag_GetChildFromParent2>()) {
                DecideHolder(*holder);
                return;
            }
            const auto slot = target->GetComponent<Targeted_Parent>();
            if (slot && slot->child()) {
                // The hide must be carried out, so the spin of the previous target stops too.
                _showing = true;
                DragHidePoint();
            } else {
                DragShowPoint();
            }
        }
    } else if (_targetObject) {
        // With nothing shown the target is kept, so returning to the same object brings no new
        // decision.
        if (!_showing)
            return;
        _showing = false;
        Send(_targetObject, TargetedEventType::HidePoint);
        _targetObject = {};
        if (O_RoutateObject* spin = _rotateObject.Get())
            spin->OnStop();
        if (TA_Shake* shake = Shake())
            shake->PlayTween();
        _currentRotateObject = {};
    }
    // Without a spin the flag drops in the same step that set it, except on the holder paths,
    // which return earlier.
    if (!_currentRotateObject)
        _canShowPoint = false;
}

template <class Holder>
void Drag_ShowPoint::DecideHolder(Holder& holder) {
    const engine::Ref<InteractiveObjects> self = Self();
    if (!holder.CanAddChild(self)) {
        engine::Debug::LogWarning("hide");
        // _showing was cleared on the change of target, and DragHidePoint would otherwise return
        // at once.
        _showing = true;
        DragHidePoint();
    } else if (!holder.HasOnlyOneStackObjectIDs(self)) {
        engine::Debug::LogWarning("show");
        DragShowPoint();
    } else if (holder.GetIndexChild(self) == -1) {
        engine::Debug::LogWarning("hide");
    } else {
        engine::Debug::LogWarning("show");
        DragShowPoint();
    }
}

void Drag_ShowPoint::DragShowPoint() {
    if (_showing)
        return;
    _showing = true;
    _canShowPoint = true;
    if (O_RoutateObject* spin = _rotateObject.Get()) {
        spin->OnPlay();
        _currentRotateObject = _rotateObject;
    }
    if (TA_Shake* shake = Shake())
        shake->StopTween();
    Send(_targetObject, TargetedEventType::ShowPoint);
}

void Drag_ShowPoint::DragHidePoint() {
    if (!_showing)
        return;
    _showing = false;
    _canShowPoint = false;
    if (O_RoutateObject* spin = _rotateObject.Get()) {
        spin->OnStop();
        spin->StopRotate();
    }
    Send(_targetObject, TargetedEventType::HidePoint);
}

void Drag_ShowPoint::PointerUp() {
    if (_showing)
        DragHidePoint();
    // Cleared last because DragHidePoint sends its event to this target; the next drag then treats
    // the same object as new.
    _targetObject = {};
}
