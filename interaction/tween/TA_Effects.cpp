/*
 * Starts a delayed event, a move or a squash through engine::Tween; only the squash keeps its
 * handle, because a new play has to interrupt it.
 */
#include "interaction/tween/TA_Effects.h"

void TA_DelayCall::PlayTween() {
    engine::Tween::DelayedCall(*this, _delay, [this] { _event.Invoke(); });
}

void TA_MoveTo::PlayTween() {
    engine::Tween::LocalMove(*this, GetTransform(), _target._position, _duration);
}

void TA_SquashAndStretch::PlayTween() {
    if (_tween.IsActive()) {
        _tween.Kill();
        // Otherwise the new squash would start from a half-changed scale and return to that
        // instead of 1.
        GetTransform().SetLocalScale({1, 1, 1});
    }
    // Two yoyo loops are one way out and one back: 0.1 s each by default, 0.2 s together.
    _tween = engine::Tween::Scale(*this, GetTransform(), _scaleValue, _time)
                 .SetLoops(2, engine::LoopType::Yoyo)
                 .SetEase(engine::Ease::OutQuad);
}
