#pragma once
// O_PlayAnimation: the reaction of an item held over a character's hand: the hand's character
// reaches out ("HandAnim" on) and, with a set clip, lets go of the item in its other hand, plays
// the clip as its special clip and, with _disableHand, turns its hand colliders off; without a
// set clip it cross-fades to "LeftHand" or "RightHand". The same hand again changes nothing;
// leaving the hands turns "HandAnim" off and cross-fades to "idle".
//
// The stop turns the hands back on for every character whose hands this reaction turned off,
// also after leaving the hands has forgotten it: with the colliders off the next hand ray misses,
// so leaving is the usual way out, and nothing else would turn them on again. (Turning them on
// when the hand is forgotten would find the hand again at the next step and restart the clip
// every other step.) A hand whose item carries this reaction clears the special clip when it
// lets go.

#include <string>
#include <vector>

#include "characters/reactions/HoveredHand.h"
#include "interaction/core/OrtherAction.h"

/// Plays a set clip on the hovered hand's character.
class O_PlayAnimation : public OrtherAction {
  public:
    /// One step over (or away from) the hands.
    void OnPlay() override;
    /// Hands back on, "HandAnim" off and back to "idle".
    void OnStop() override;

    /// The remembered hand, or none.
    const engine::Ref<InteractiveObjects>& characterHand() const { return hovered_.hand; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_specificNameAnimation", _specificNameAnimation);
        v("_disableHand", _disableHand);
    }

  private:
    std::string _specificNameAnimation;
    bool _disableHand = true;
    HoveredHand hovered_;
    /// Characters whose hand colliders this reaction turned off.
    std::vector<engine::Ref<Targeted_Character>> handsOff_;
};
