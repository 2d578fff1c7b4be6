#pragma once
// CharacterBarSystem: the bar of spare characters at the bottom of a building screen. Only the
// return of a dragged character is here so far: CharacterPutIn takes the character the finger
// holds out of the map (it is hidden); the bar's slots and saved layout arrive with the bar.

#include "platform/core/Core.h"

/// The character bar.
class CharacterBarSystem : public engine::Component {
  public:
    /// Puts the held character back into the bar at a screen position (pixels).
    void CharacterPutIn(engine::Vector2 screenPosition);

    /// How many characters were put back.
    int putInCount() const { return putInCount_; }
    /// Screen position of the last put-back.
    engine::Vector2 lastPutInPosition() const { return lastPutIn_; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}

  private:
    int putInCount_ = 0;
    engine::Vector2 lastPutIn_{0, 0};
};
