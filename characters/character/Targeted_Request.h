#pragma once
// Targeted_Request: an object that meets the request of a set kind of the character the finger
// holds (a bath, a slide), and Targeted_CharacterIgnoreRequest: an object that tells which request
// kind a character placed at it never asks for.

#include "characters/character/CharacterRequestType.h"
#include "interaction/core/InteractiveActionTargeted.h"

class Targeted_Character;

/// Meets the held character's request of one kind.
class Targeted_Request : public InteractiveActionTargeted {
  public:
    /// MeetRequest: the held object's character meets _requestType (a warning without one).
    void OnEvent(TargetedEventType type) override;
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }
    /// The given character meets _requestType.
    void TryRequest(Targeted_Character& character);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_requestType", _requestType);
    }

  private:
    CharacterRequestType _requestType = CharacterRequestType::Food;
};

/// Tells the request kind a character placed here never asks for.
class Targeted_CharacterIgnoreRequest : public InteractiveActionTargeted {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// GetIgnoreRequest: _ignoreRequest; any other query: None.
    ::TargetedValue GetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetIgnoreRequest ? _ignoreRequest
                                                           : CharacterRequestType::None;
    }
    /// True for GetIgnoreRequest.
    bool CanGetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetIgnoreRequest;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_ignoreRequest", _ignoreRequest);
    }

  private:
    CharacterRequestType _ignoreRequest = CharacterRequestType::None;
};
