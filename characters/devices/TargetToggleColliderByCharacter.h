#pragma once
// TargetToggleColliderByCharacter: colliders that the character-collider event switches: Disable
// switches every collider of the list off, Enable switches them all on, but only once the map
// has set up its characters (InputState's characterSetupCompleted).

#include <vector>

#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/physics/Physics.h"

/// Colliders switched by the character-collider event.
class TargetToggleColliderByCharacter : public engine::Component {
  public:
    /// Subscribes to the character-collider event.
    void OnCreate() override;
    /// Unsubscribes.
    void OnDestroyed() override;

    /// Switches every collider of the list off.
    void DisableCollider();
    /// Switches every collider of the list on once the characters are set up.
    void EnableCollider();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
        v("_colliders", _colliders);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DisableCollider", &TargetToggleColliderByCharacter::DisableCollider);
        v("EnableCollider", &TargetToggleColliderByCharacter::EnableCollider);
    }

  private:
    /// Sets the enabled flag of every collider of the list.
    void SetAll(bool enabled);

    engine::Ref<engine::Transform> _parent;  // designer data that no operation reads
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::SubscriptionToken token_;
};
