#pragma once
// The hair drag actions of an item held over a character's head:
//   Drag_CharacterSwicthHair       a new random unlocked hair style once per head, then the
//                                  hair-do request is met; a new head within _delayTime game
//                                  seconds of the last switch is tried again at later steps
//   Drag_CharacterSwitchHairColor  the hair takes _color once per head
// Leaving the heads forgets the head, so coming back switches again.

#include "characters/character/Targeted_Character.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"

/// A new hair style for the character under the item.
class Drag_CharacterSwicthHair : public InteractiveActionDrag {
  public:
    /// One drag step (see the file comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_delayTime", _delayTime);
    }

  private:
    /// Moves the switch time on once _delayTime has passed.
    void CaculateSwitchDelay();

    float _delayTime = 0.2f;
    engine::Ref<InteractiveObjects> _currentCharacter;
    /// Game time of the last switch (before any switch: long ago).
    double _lastSwitchTime = -1e9;
};

/// A set hair colour for the character under the item.
class Drag_CharacterSwitchHairColor : public InteractiveActionDrag {
  public:
    /// One drag step (see the file comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_color", _color);
    }

  private:
    engine::Color _color{1, 1, 1, 1};
    engine::Ref<InteractiveObjects> _currentCharacter;
};

/// The character whose head is head, or none.
engine::Ref<Targeted_Character> HeadCharacter(InteractiveObjects& head);
