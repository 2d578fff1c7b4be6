#pragma once
// O_TryMeetCharacterRequest: the reaction of an item held over a character's body: it tries to
// meet the character's request of its kind once per entry onto a body (moving off and back on
// tries again). The body's character is looked up once per body.

#include <unordered_map>

#include "characters/character/CharacterRequestType.h"
#include "characters/character/Targeted_Character.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"

/// Meets the request of the character under the item.
class O_TryMeetCharacterRequest : public OrtherAction {
  public:
    /// One step over (or away from) the bodies.
    void OnPlay() override;
    /// Forgets the body.
    void OnStop() override { _currentTarget = {}; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_requestType", _requestType);
    }

  private:
    CharacterRequestType _requestType = CharacterRequestType::None;
    engine::Ref<InteractiveObjects> _currentTarget;
    std::unordered_map<engine::Ref<InteractiveObjects>, engine::Ref<Targeted_Character>>
        _characterDict;
};
