/*
 * Drives one endless tween held in _tween: OnPlay restores the pose and picks an axis,
 * RoutateObject replaces the running tween, and OnStop kills it.
 */
#include "interaction/orther/O_RoutateObject.h"

void O_RoutateObject::OnPlay() {
    engine::Debug::Log("OnPlay");
    if (ObjectRotate* rotate = _objectRotate.Get())
        rotate->ReturAndRotateAndStopTween();
    if (_rotateOnX)
        RoutateObject(360, 0, 0);
    else if (_rotateOnY)
        RoutateObject(0, 360, 0);
    else if (_rotateOnZ)
        RoutateObject(0, 0, 360);
}

void O_RoutateObject::OnStop() {
    engine::Debug::Log("OnStop");
    _tween.Kill();
    _tween = {};
}

void O_RoutateObject::StopRotate() {
    if (ObjectRotate* rotate = _objectRotate.Get())
        rotate->ReturAndRotateAndStopTween();
}

void O_RoutateObject::RoutateObject(float x, float y, float z) {
    // Killed first, because overwriting _tween would lose the handle to the old endless loop. A
    // 360-degree turn ends where it began, so the restart shows no jump.
    OnStop();
    _tween = engine::Tween::LocalRotate(*this, GetTransform(), {x, y, z}, _duration,
                                        engine::RotateMode::LocalAxisAdd)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
}
