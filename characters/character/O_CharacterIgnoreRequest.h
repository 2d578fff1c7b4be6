#pragma once
// O_CharacterIgnoreRequest: on a held character, which request kind it ignores. It starts the
// character with its default kind; picking the character up clears it, and setting it down at an
// object that tells a kind (Targeted_CharacterIgnoreRequest) takes that kind; an object that tells
// none leaves the kind as it is.

#include "characters/character/CharacterRequestType.h"
#include "interaction/core/OrtherAction.h"

class Targeted_Character;

/// The ignored request kind of a held character.
class O_CharacterIgnoreRequest : public OrtherAction {
  public:
    /// The character ignores _defaultIgnore.
    void OnFirstFrame() override;
    /// The character ignores nothing.
    void OnPlay() override;
    /// The kind the object under the character tells, when it tells one.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_character", _character);
        v("_defaultIgnore", _defaultIgnore);
    }

  private:
    /// _character, else the character on this object.
    Targeted_Character* Character();

    engine::Ref<Targeted_Character> _character;
    CharacterRequestType _defaultIgnore = CharacterRequestType::None;
};
