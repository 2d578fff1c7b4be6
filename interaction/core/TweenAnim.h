#pragma once
// TweenAnim: base of the tween animations (TA_, PlayTweenAnim, StopTweenAnim), called
// directly by tap and release actions, receivers and composites.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a tween animation.
class TweenAnim : public engine::Component {
  public:
    /// Plays the tween.
    virtual void PlayTween() = 0;
    /// Stops the tween.
    virtual void StopTween() = 0;
};
