#pragma once
// O_CharacterToggleColliderEvent: raises the character-collider event, Enable at the first play
// after a stop and Disable at the first stop after a play (a stop before any play raises
// nothing).

#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/core/OrtherAction.h"

/// Raises the character-collider event once per play and per stop.
class O_CharacterToggleColliderEvent : public OrtherAction {
  public:
    /// Enable, once until stopped.
    void OnPlay() override {
        if (_playing)
            return;
        _playing = true;
        CharacterInteractiveColliderEvent::EnableColllider();
    }
    /// Disable, once until played.
    void OnStop() override {
        if (!_playing)
            return;
        _playing = false;
        CharacterInteractiveColliderEvent::DisableColllider();
    }

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}

  private:
    bool _playing = false;
};
