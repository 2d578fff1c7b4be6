/*
 * Chooses between sending a released object home and placing it normally, both through its
 * O_SetParent. The way home runs ReturnHome and then ColliderPause, which switches the colliders
 * off and schedules DisbleCollider to end the pause.
 */
#include "interaction/orther/O_ReturnToOriginalPosition.h"

#include <string>

#include "interaction/input/InputState.h"

void O_ReturnToOriginalPosition::OnPlay() {
    engine::Debug::Log("Drop_ReturnToOriginalPosition: OnPlay called.");
    O_SetParent* setParent = _setParent.Get();
    if (!setParent) {
        engine::Debug::LogWarning(
            "Drop_ReturnToOriginalPosition: O_SetParent component is missing.");
        return;
    }
    InteractiveObjects* home = _originalParent.Get();
    if (!home) {
        setParent->OnPlay();
        return;
    }
    InputState* state = InputState::Instance();
    // Only a target with the character hand id blocks the way home; another object in _targetHand
    // does not.
    if (state && state->_targetHand &&
        state->_targetHand->objectID() == InteractiveObjects::kCharacterHandID) {
        engine::Debug::Log(
            "Drop_ReturnToOriginalPosition: Cannot return to original position while in hand.");
        setParent->OnPlay();
        return;
    }
    ReturnHome(*setParent, *home);
}

void O_ReturnToOriginalPosition::OnStop() {
    O_SetParent* setParent = _setParent.Get();
    if (!setParent)
        return;
    if (InteractiveObjects* home = _originalParent.Get())
        ReturnHome(*setParent, *home);
    else
        setParent->OnPlay();
}

void O_ReturnToOriginalPosition::ReturnHome(O_SetParent& setParent, InteractiveObjects& home) {
    // The reference can tell whether the component survived SetParent, which the plain C++
    // reference cannot; ColliderPause still calls into it.
    const engine::Ref<O_SetParent> keep(&setParent);
    setParent.SetParent(TargetedEventType::GetNewParent, home);
    if (keep)
        ColliderPause(setParent);
}

void O_ReturnToOriginalPosition::ColliderPause(O_SetParent& setParent) {
    // Unset entries are skipped here but still counted in the log below.
    for (const auto& collider : _toggleColl)
        if (collider)
            collider->SetEnabled(false);
    if (O_StopParticle* particles = _stopParticle.Get())
        particles->OnPlay();
    engine::Debug::Log("Disabling colliders for " + std::to_string(_toggleColl.size()) +
                       " colliders.");
    // The pause lasts as long as the return time that O_SetParent reports.
    CallLater(&O_ReturnToOriginalPosition::DisbleCollider, setParent.GetTimeReturn());
}

void O_ReturnToOriginalPosition::DisbleCollider() {
    for (const auto& collider : _toggleColl)
        if (collider)
            collider->SetEnabled(true);
    if (auto body = GetComponent<engine::RigidBody>())
        body->SetIsKinematic(true);
}
