/*
 * Shakes the local position in an endless or a finite form, both built on the tween from Shake.
 * Only the endless form sets _isShaking, so PlayTween toggles that one but restarts a finite
 * shake. Nothing here captures _oldTransform, so the saved field must hold the rest position.
 */
#include "interaction/tween/TA_Shake.h"

#include <cmath>

void TA_Shake::PlayTween() {
    if (_isShaking)
        StopShake();
    else
        StartShake();
}

engine::TweenHandle TA_Shake::Shake() {
    return engine::Tween::ShakePosition(*this, GetTransform(), _shakeDuration, _strenght, _vibrato,
                                        _randomness, true);
}

// A total of 5 over a length of 2 gives 2.5 and so 2 loops, while 7 over 2 gives 3.5 and so 4.
int TA_Shake::FiniteLoops() const {
    if (!(_shakeDuration > 0))
        return 0;
    // The default rounding mode sends a half to the even neighbour.
    return static_cast<int>(std::nearbyint(_totalDuration / _shakeDuration));
}

void TA_Shake::StartShake() {
    if (_isShakeInfinite) {
        if (!(_shakeDuration > 0)) {
            engine::Debug::LogWarning("TA_Shake: _shakeDuration must be above 0 on '" +
                                      GetSceneObject().Name() + "'");
            return;
        }
        _tween.Kill();
        _tween = Shake().SetLoops(-1, engine::LoopType::Restart);
        _isShaking = true;
        return;
    }
    StopShake();
    const int loops = FiniteLoops();
    if (!(_shakeDuration > 0)) {
        engine::Debug::LogWarning("TA_Shake: _shakeDuration must be above 0 on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    // A total of at most half the length rounds to 0, which leaves the object at _oldTransform.
    if (loops < 1)
        return;
    _tween = Shake().SetLoops(loops, engine::LoopType::Restart).OnComplete([this] {
        _isShaking = false;
        GetTransform().SetLocalPosition(_oldTransform);
    });
}

void TA_Shake::StopShake() {
    _isShaking = false;
    _tween.Kill();
    _tween = {};
    GetTransform().SetLocalPosition(_oldTransform);
}
