#pragma once
// The pose reactions of a held character, taken from the seat or place under it
// (Targeted_CharacterGetAnimation):
//   O_CharacterAnimation  the first play after a stop takes the offer's posture, animation
//                         groups, bar flags and clip; the stop goes back to standing and plays
//                         "idle" once (not while the character stands in "Idle_Trolley" or
//                         "Idle_Basket")
//   O_PlayAnim            only the stop acts: it takes the offer's posture and animation groups,
//                         without a clip or bar flags
// The offer's group list is taken as it is (it is designer data, never changed in place); the
// stop gives the character a new empty list.

#include "characters/character/Targeted_Character.h"
#include "characters/character/Targeted_CharacterGetAnimation.h"
#include "interaction/core/OrtherAction.h"

/// The seat's pose and clip for a held character.
class O_CharacterAnimation : public OrtherAction {
  public:
    /// Takes the offer under the character at the first play after a stop.
    void OnPlay() override;
    /// Back to standing, then "idle" once.
    void OnStop() override;

    /// The offer taken last, or none.
    const engine::Ref<Targeted_CharacterGetAnimation>& getAnimation() const {
        return _getAnimation;
    }
    /// A play ran since the last stop.
    bool played = false;
    /// "idle" has been played since the last play (true when constructed).
    bool idleAnim = true;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_character", _character);
        v("idleAnim", idleAnim);
    }

  private:
    engine::Ref<Targeted_CharacterGetAnimation> _getAnimation;
    engine::Ref<Targeted_Character> _character;
};

/// The seat's posture for a held character, at the stop only.
class O_PlayAnim : public OrtherAction {
  public:
    /// Nothing.
    void OnPlay() override {}
    /// Takes the offer's posture and animation groups.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_character", _character);
    }

  private:
    engine::Ref<Targeted_CharacterGetAnimation> _getAnimation;
    engine::Ref<Targeted_Character> _character;
};

/// The animation offer of the object under the held one, or none.
engine::Ref<Targeted_CharacterGetAnimation> TargetAnimationOffer();
/// Whether character's animator stands (layer 0) in "Idle_Trolley" or "Idle_Basket".
bool InCarryIdle(Targeted_Character& character);
