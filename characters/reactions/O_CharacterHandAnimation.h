#pragma once
// O_CharacterHandAnimation: the reaction of an item held over a character's hand: the hand's
// character reaches out ("HandAnim" on, a cross-fade to "LeftHand" or "RightHand"). The same hand
// again changes nothing; leaving the hands turns "HandAnim" off and cross-fades back to the
// character's special clip when it has one; the stop clears the special clip and turns
// "HandAnim" off.

#include "characters/reactions/HoveredHand.h"
#include "interaction/core/OrtherAction.h"

/// The hovered hand reaches out.
class O_CharacterHandAnimation : public OrtherAction {
  public:
    /// One step over (or away from) the hands.
    void OnPlay() override;
    /// Lets the remembered hand go.
    void OnStop() override;

    /// The remembered hand, or none.
    const engine::Ref<InteractiveObjects>& characterHand() const { return hovered_.hand; }

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}

  private:
    HoveredHand hovered_;
};
