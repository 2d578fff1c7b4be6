/*
 * Turns an object between stored poses. OnPlay and DefaultRotation choose a target through
 * SetTargetRotation and start it with Turn, which replaces the running tween; StopTween and the
 * two Return methods set a pose at once instead. _currentRotation holds the last event, so a
 * repeated OnPlay does not restart the turn. An optional bubble gets a second tween that follows
 * the head.
 */
#include "interaction/tween/ObjectRotate.h"

void ObjectRotate::OnPlay(RotationEvent e) {
    // The field starts as Default, so a first OnPlay(Default) does nothing. DefaultRotation turns
    // without this test.
    if (e == _currentRotation)
        return;
    _currentRotation = e;
    SetTargetRotation(e);
    Turn();
}

// Only stores the target. A running tween keeps its own until Turn replaces it.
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

void ObjectRotate::OnFirstFrame() {
    if (!_requestObject)
        return;
    engine::Tween::DelayedCall(*this, 0.5f, [this] {
        // Looked up again here because the bubble may have been destroyed during the delay.
        if (engine::SceneObject* bubble = _requestObject.Get()) {
            bubble->GetTransform().SetEulerAngles(_defaultRotation);
            KeepBubbleAtHead();
        }
    });
}

void ObjectRotate::KeepBubbleAtHead() {
    engine::SceneObject* bubble = _requestObject.Get();
    if (bubble && _headPos)
        bubble->GetTransform().SetPosition(_headPos->Position());
}

void ObjectRotate::Turn() {
    // Two live tweens would both write the rotation. The new one starts from the angle reached so
    // far.
    _tween.Kill();
    _tween = engine::Tween::LocalRotate(*this, GetTransform(), _targetRotation, _targetDuration);
    // Made after the object's own tween, so each step places the bubble where the head went.
    if (engine::SceneObject* bubble = _requestObject.Get()) {
        // Rotate works in world space, unlike the object's local turn, so zero is upright whatever
        // the bubble's parent does. The shared duration lets both end together.
        _requestTween.Kill();
        _requestTween =
            engine::Tween::Rotate(*this, bubble->GetTransform(), {0, 0, 0}, _targetDuration)
                .OnUpdate([this] { KeepBubbleAtHead(); });
    }
}

void ObjectRotate::StopTween() {
    _tween.Kill();
    _tween = {};
    _requestTween.Kill();
    _requestTween = {};
    // Killing a tween leaves the object at the angle it had reached, so the pose is set
    // explicitly.
    GetTransform().SetLocalEulerAngles(_defaultRotation);
    _currentRotation = RotationEvent::Default;
}

void ObjectRotate::ReturAndRotateAndStopTween() {
    // The default pose wins when both flags are set. With neither set, nothing happens and a
    // running tween goes on.
    if (_returnDefaultRotation)
        ReturnDefaultRotateAndStopTween();
    else if (_returnDragRotation)
        ReturnDragRotateAndStopTween();
}

void ObjectRotate::ReturnDefaultRotateAndStopTween() {
    StopTween();
    // Replaces the local pose that StopTween has just set; the two differ when the parent itself
    // is rotated.
    GetTransform().SetEulerAngles(_defaultRotation);
}

void ObjectRotate::ReturnDragRotateAndStopTween() {
    StopTween();
    // StopTween has recorded Default, so a later OnPlay(Drag) is not taken for a repeat.
    GetTransform().SetEulerAngles(_dragRotation);
}
