#pragma once
// EmotionWink: the eye blink. From its first frame it blinks every 5.1 s of game time: when the
// eyes are open (the eye material's offset equals _defaultEyeOffset) they close for 0.1 s of
// real time; when an emotion is on the eyes the blink is skipped, so it resumes by itself once
// the eyes are back at the default. StopWink ends the blinking and also the pending reopen, so a
// blink never puts open eyes over the face shown after it.

#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"

/// The blink of a character's eyes.
class EmotionWink : public engine::Component {
  public:
    /// Starts blinking.
    void OnFirstFrame() override { StartWink(); }
    /// Drops the pending reopen.
    void OnDestroyed() override;

    /// Schedules the repeating blink (first after 5.1 s, then every 5.1 s) unless it is already.
    void StartWink();
    /// Cancels the blink and the pending reopen; opens the eyes.
    void StopWink();
    /// One blink: closes open eyes and reopens them 0.1 s later; nothing over an emotion.
    void Wink();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_defaultEyeOffset", _defaultEyeOffset);
        v("_targetEyeOffset", _targetEyeOffset);
        v("_eyeMesh", _eyeMesh);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("StartWink", &EmotionWink::StartWink);
        v("StopWink", &EmotionWink::StopWink);
        v("Wink", &EmotionWink::Wink);
    }

  private:
    /// Sets the eye material's main texture offset.
    void SetEyeOffset(const engine::Vector2& offset);

    engine::Vector2 _defaultEyeOffset;
    engine::Vector2 _targetEyeOffset;
    engine::Ref<engine::SkinnedMeshRenderer> _eyeMesh;
    engine::TweenHandle reopen_;
};
