#include "characters/character/EmotionWink.h"

void EmotionWink::OnDestroyed() {
    reopen_.Kill();
}

void EmotionWink::StartWink() {
    if (!IsCallPending(&EmotionWink::Wink))
        CallRepeating(&EmotionWink::Wink, 5.1f, 5.1f);
}

void EmotionWink::StopWink() {
    CancelCalls(&EmotionWink::Wink);
    reopen_.Kill();
    SetEyeOffset(_defaultEyeOffset);
}

void EmotionWink::Wink() {
    if (_eyeMesh->GetMaterial()->MainTextureOffset() != _defaultEyeOffset)
        return;  // an emotion is on the eyes
    SetEyeOffset(_targetEyeOffset);
    // Tween delayed call (unscaled, owned by this component); the handle is kept so that StopWink
    // can drop the reopen.
    engine::Ref<EmotionWink> self(this);
    reopen_ = engine::Tween::DelayedCall(
        *this, 0.1f,
        [self] {
            if (EmotionWink* wink = self.Get())
                wink->SetEyeOffset(wink->_defaultEyeOffset);
        },
        true);
}

void EmotionWink::SetEyeOffset(const engine::Vector2& offset) {
    _eyeMesh->GetMaterial()->SetMainTextureOffset(offset);
}
