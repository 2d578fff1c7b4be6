#pragma once
// ObjectRotate: the rotation of a movable object to its resting, carried, aimed or seated pose,
// one pose per RotationEvent, tweened the shortest way over the pose's duration. Repeating the
// last event does nothing (RestDefaulRotation forgets it). An optional request bubble turns
// upright with each tween and stays at _headPos meanwhile; it is put there 0.5 s after the first
// frame.

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

/// The poses of ObjectRotate.
enum class RotationEvent : int { Default = 0, Drag = 1, Raycast = 2, SetParent = 3 };

/// Turns an object to one of its poses.
class ObjectRotate : public engine::Component {
  public:
    /// With a request bubble: places it upright at _headPos 0.5 s later.
    void OnFirstFrame() override;
    /// Turns to the pose of e, unless e is the last event played.
    void OnPlay(RotationEvent e);
    /// Takes the target rotation and duration of e.
    void SetTargetRotation(RotationEvent e);
    /// Turns to the resting pose, even when it was the last event.
    void DefaultRotation();
    /// Kills the tweens, sets the resting pose at once and records Default.
    void StopTween();
    /// StopTween, then the resting pose (or the carried pose) in world space, by the return flags.
    void ReturAndRotateAndStopTween();
    /// StopTween, then the resting pose as the world rotation.
    void ReturnDefaultRotateAndStopTween();
    /// StopTween, then the carried pose as the world rotation.
    void ReturnDragRotateAndStopTween();
    /// The carried pose.
    engine::Vector3 GetDragRoutation() const { return _dragRotation; }
    /// Records Default without turning, so a repeat of the last event plays again.
    void RestDefaulRotation() { _currentRotation = RotationEvent::Default; }
    /// The last event played.
    RotationEvent currentRotation() const { return _currentRotation; }
    /// The rotation being turned to (Euler degrees).
    engine::Vector3 targetRotation() const { return _targetRotation; }
    /// True while the rotation tween runs.
    bool IsTurning() const { return _tween.IsActive(); }

    /// The seated pose; placement writes it before each SetParent.
    engine::Vector3 _setParentRotation{0, 0, 0};

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_defaultRotation", _defaultRotation);
        v("_defaultDuration", _defaultDuration);
        v("_dragRotation", _dragRotation);
        v("_dragDuration", _dragDuration);
        v("_raycastRotation", _raycastRotation);
        v("_raycastDuration", _raycastDuration);
        v("_setParentRotation", _setParentRotation);
        v("_setParentDuration", _setParentDuration);
        v("_returnDefaultRotation", _returnDefaultRotation);
        v("_returnDragRotation", _returnDragRotation);
        v("_requestObject", _requestObject);
        v("_headPos", _headPos);
    }

  private:
    /// Tweens to the current target (and the bubble upright).
    void Turn();
    /// Puts the bubble at _headPos's world position.
    void KeepBubbleAtHead();

    engine::Vector3 _defaultRotation{0, 0, 0};
    float _defaultDuration = 0.25f;
    engine::Vector3 _dragRotation{0, 0, 0};
    float _dragDuration = 0.25f;
    engine::Vector3 _raycastRotation{0, 0, 0};
    float _raycastDuration = 0.25f;
    float _setParentDuration = 0.25f;
    bool _returnDefaultRotation = true;
    bool _returnDragRotation = false;
    engine::Ref<engine::SceneObject> _requestObject;
    engine::Ref<engine::Transform> _headPos;
    float _targetDuration = 0;
    engine::Vector3 _targetRotation{0, 0, 0};
    RotationEvent _currentRotation = RotationEvent::Default;
    engine::TweenHandle _tween;
    engine::TweenHandle _requestTween;
};
