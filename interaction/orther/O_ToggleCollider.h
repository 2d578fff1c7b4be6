#pragma once
// O_ToggleCollider: switches an object's colliders off while it is carried (play), back on with
// their built trigger flags when it is free (stop), and on as triggers while it sits in a slot
// (TriggerAll). Play and stop act only on a change of state; TriggerAll always acts.
//
// Worn clothing (_isClothing) also hears the character-collider event: Enable saves each
// collider's enabled flag and switches it off, Disable gives back the saved flags. A Disable that
// follows a Disable is ignored, and a collider without a saved flag keeps its state. A second
// Enable in a row keeps the flags saved by the first, so the colliders come back as they were.

#include <utility>
#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/core/OrtherAction.h"
#include "platform/events/EventBus.h"
#include "platform/physics/Physics.h"

/// The collider switch of a movable object.
class O_ToggleCollider : public OrtherAction {
  public:
    /// The switch's states.
    enum class StateType : int { None = 0, Disable = 1, Enable = 2, Trigger = 3 };

    /// Subscribes worn clothing to the character-collider event.
    void OnCreate() override;
    /// Colliders off (unless already off).
    void OnPlay() override;
    /// Colliders on with their recorded trigger flags (unless already on).
    void OnStop() override;
    /// Colliders on, all triggers.
    void TriggerAll();
    /// The character-collider event (worn clothing only).
    void OnColliderEvent(const CharacterInteractiveColliderEvent& e);

    /// The current state.
    StateType state() const { return _state; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isClothing", _isClothing);
        v("_originColliderState", _originColliderState);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("TriggerAll", &O_ToggleCollider::TriggerAll);
    }

  private:
    bool _isClothing = false;
    Tessik::SerializableDictionary<engine::Ref<engine::Collider>, bool> _originColliderState;
    std::vector<std::pair<engine::Ref<engine::Collider>, bool>> _oldEventState;
    StateType _state = StateType::None;
    bool _eventState = false;
    engine::SubscriptionToken token_;
};
