/*
 * Spins an object by running one endless tween per axis, each of which advances its own angle in
 * angles_. Every tween step writes base_ + angles_ as the whole local rotation, so the axes share
 * one pose. Rotate picks the enabled axes, and Spin replaces the tween of one axis together with
 * its pending return to normal speed.
 */
#include "interaction/tween/TA_Rotate.h"

void TA_Rotate::OnFirstFrame() {
    if (_playAwake)
        Rotate(false);
}

void TA_Rotate::Rotate(bool speedUp) {
    if (_routateX)
        RotateX(speedUp);
    if (_routateY)
        RotateY(speedUp);
    if (_routateZ)
        RotateZ(speedUp);
}

void TA_Rotate::Spin(int axis, bool speedUp) {
    engine::TweenHandle* tweens[] = {&_tweenX, &_tweenY, &_tweenZ};
    engine::TweenHandle* calls[] = {&_delayedCallX, &_delayedCallY, &_delayedCallZ};
    engine::TweenHandle& tween = *tweens[axis];
    engine::TweenHandle& call = *calls[axis];
    // Killing both handles first keeps them out of the ActiveTweens count below and stops an old
    // return from cutting a new spin short.
    tween.Kill();
    call.Kill();
    if (!(_duration > 0)) {
        engine::Debug::LogWarning("TA_Rotate: _duration must be above 0 on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    if (speedUp && !(_speedMultiplier > 0)) {
        engine::Debug::LogWarning("TA_Rotate: _speedMultiplier must be above 0 on '" +
                                  GetSceneObject().Name() + "'");
        speedUp = false;
    }
    // With _duration 4 and _speedMultiplier 2, a fast turn takes 2 seconds.
    const float d = speedUp ? _duration / _speedMultiplier : _duration;
    // While another axis still runs, base_ must stay, because that axis adds its angle to it.
    if (ActiveTweens() == 0) {
        // A new spin starts from the pose the object has now.
        base_ = GetTransform().LocalEulerAngles();
        angles_ = {0, 0, 0};
    }
    auto angle = [this, axis]() -> float& {
        return axis == 0 ? angles_.x : axis == 1 ? angles_.y : angles_.z;
    };
    // The target is one turn past the present angle, so an axis at 90 heads for 450.
    tween = engine::Tween::To(
                *this, [angle] { return angle(); },
                [this, angle](float v) {
                    angle() = v;
                    GetTransform().SetLocalEulerAngles(base_ + angles_);
                },
                angle() + 360, d, &GetTransform())
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental);
    if (speedUp)
        call = engine::Tween::DelayedCall(*this, static_cast<float>(_durationSpeedUp),
                                          [this, axis] { Spin(axis, false); });
}

void TA_Rotate::KillAllTweens() {
    for (engine::TweenHandle* t :
         {&_tweenX, &_tweenY, &_tweenZ, &_delayedCallX, &_delayedCallY, &_delayedCallZ})
        t->Kill();
}

int TA_Rotate::ActiveTweens() const {
    int n = 0;
    for (const engine::TweenHandle* t :
         {&_tweenX, &_tweenY, &_tweenZ, &_delayedCallX, &_delayedCallY, &_delayedCallZ})
        n += t->IsActive() ? 1 : 0;
    return n;
}
