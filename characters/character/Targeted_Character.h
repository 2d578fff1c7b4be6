#pragma once
// Targeted_Character: the character component on every character model. Only what the pointer
// handler needs is here so far: the body size, the bar flags and the animation hooks; it answers
// GetCharacter with itself. Requests, emotions, clothing and the body targets arrive with the
// character's own work.

#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"

/// The character on a character model.
class Targeted_Character : public InteractiveActionTargeted {
  public:
    /// Ignores every event so far.
    void OnEvent(TargetedEventType) override {}
    /// Itself for GetCharacter; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetCharacter.
    bool CanGetValue(TargetedEventType type) override;

    /// Whether a tap may show the animation bar (not while hideActionBar is set).
    bool CanShowAnimBar() const { return !hideActionBar; }
    /// Reloads the character's animation (counts the reloads until the animation system exists).
    void ReloadAnim() { ++reloadCount_; }
    /// Sets the main posture (stand, sit, lie down); kept until the animation system exists.
    void SetMainAnimType(MainAnimType type) { mainAnimType_ = type; }
    /// The main posture last set.
    MainAnimType mainAnimType() const { return mainAnimType_; }
    /// How many times ReloadAnim ran.
    int reloadCount() const { return reloadCount_; }
    /// The body size (index of the per-size sound clips).
    BodySize bodySize() const { return size; }

    /// Body size of the model.
    BodySize size = BodySize::Big;
    /// The emotion bar stays hidden.
    bool hideEmoBar = false;
    /// The animation bar stays hidden.
    bool hideActionBar = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("size", size);
        v("hideEmoBar", hideEmoBar);
        v("hideActionBar", hideActionBar);
    }

  private:
    int reloadCount_ = 0;
    MainAnimType mainAnimType_ = MainAnimType::Stand;
};
