#pragma once
// Targeted_CharacterHead: the receiver on a character's head (reserved object id -3): it answers
// GetCharacter with its owner and ignores every event.

#include "interaction/core/InteractiveActionTargeted.h"

class Targeted_Character;

/// The head of a character.
class Targeted_CharacterHead : public InteractiveActionTargeted {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// GetCharacter: the owner; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetCharacter.
    bool CanGetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetCharacter;
    }

    /// The owner character.
    const engine::Ref<Targeted_Character>& baseChar() const { return _baseChar; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_baseChar", _baseChar);
    }

  private:
    engine::Ref<Targeted_Character> _baseChar;
};
