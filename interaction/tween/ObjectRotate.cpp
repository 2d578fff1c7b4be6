#include "interaction/tween/ObjectRotate.h"

void ObjectRotate::OnPlay(RotationEvent e) {
    if (e == _currentRotation)
        return;
    _currentRotation = e;
    SetTargetRotation(e);
    Turn();
}

void ObjectRotate::SetTargetRotation(RotationEvent e) {
    switch (e) {
        case RotationEvent::Default:
            _targetRotation = _defaultRotation;
            _targetDuration = _defaultDuration;
            break;
        case RotationEvent::Drag:
            _targetRotation = _dragRotation;
            _targetDuration = _dragDuration;
            break;
        case RotationEvent::Raycast:
            _targetRotation = _raycastRotation;
            _targetDuration = _raycastDuration;
            break;
        case RotationEvent::SetParent:
            _targetRotation = _setParentRotation;
            _targetDuration = _setParentDuration;
            break;
    }
}

void ObjectRotate::DefaultRotation() {
    _currentRotation = RotationEvent::Default;
    SetTargetRotation(RotationEvent::Default);
    Turn();
}

void ObjectRotate::Turn() {
    GetTransform().SetLocalEulerAngles(_targetRotation);
    if (_requestObject && _headPos) {
        _requestObject->GetTransform().SetEulerAngles({0, 0, 0});
        _requestObject->GetTransform().SetPosition(_headPos->Position());
    }
}

void ObjectRotate::StopTween() {
    GetTransform().SetLocalEulerAngles(_defaultRotation);
    _currentRotation = RotationEvent::Default;
}

void ObjectRotate::ReturAndRotateAndStopTween() {
    if (_returnDefaultRotation)
        ReturnDefaultRotateAndStopTween();
    else if (_returnDragRotation)
        ReturnDragRotateAndStopTween();
}

void ObjectRotate::ReturnDefaultRotateAndStopTween() {
    StopTween();
    GetTransform().SetEulerAngles(_defaultRotation);
}

void ObjectRotate::ReturnDragRotateAndStopTween() {
    StopTween();
    GetTransform().SetEulerAngles(_dragRotation);
}
