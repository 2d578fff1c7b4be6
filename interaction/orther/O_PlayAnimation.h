#pragma once
// O_PlayAnimation: the reaction that makes the character under a held item play a set clip. Only
// the marker that hands look for is here so far (a hand whose item carries it clears the special
// clip when it lets go); playing the clip arrives with the character reactions.

#include <string>

#include "interaction/core/OrtherAction.h"

/// Plays a set clip on the hovered hand's character.
class O_PlayAnimation : public OrtherAction {
  public:
    /// Does nothing yet.
    void OnPlay() override {}
    /// Does nothing yet.
    void OnStop() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_specificNameAnimation", _specificNameAnimation);
        v("_disableHand", _disableHand);
    }

  private:
    std::string _specificNameAnimation;
    bool _disableHand = true;
};
