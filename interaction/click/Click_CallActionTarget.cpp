/*
 * Turns one tap into a sphere query, filters the hits by collider, component and id, and sends
 * each remaining object its events.
 */
#include "interaction/click/Click_CallActionTarget.h"

#include <algorithm>
#include <string>

#include "interaction/core/InteractiveObjects.h"
#include "platform/data/Data.h"

void Click_CallActionTarget::OnFirstFrame() {
    // The keys are appended, so entries already in the saved _objectIDs stay in front of them.
    for (const auto& entry : _targetEventDict.dicts)
        _objectIDs.push_back(entry.Key);
}

void Click_CallActionTarget::OnEvent() {
    if (!_targetCheckTransform) {
        engine::Debug::LogError("Click_CallActionTarget: _targetCheckTransform missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    const auto found =
        engine::Physics::OverlapSphere(_targetCheckTransform->Position(), _checkRadius);
    engine::Debug::Log(
        engine::Format("Checking for interactable objects within radius: {0}", _checkRadius));
    // Events sent for one hit may destroy a later one, so each reference is resolved only when its
    // turn comes.
    for (const auto& ref : found) {
        engine::Collider* collider = ref.Get();
        if (!collider)
            continue;
        engine::Debug::Log("Checking collider: " + collider->GetSceneObject().Name());
        if (collider == _colliderSeft.Get())
            continue;
        auto target = collider->GetComponent<InteractiveObjects>();
        if (!target)
            continue;
        const int id = target->objectID();
        if (std::find(_objectIDs.begin(), _objectIDs.end(), id) == _objectIDs.end())
            continue;
        // A copy: a receiver may reach this map while the list runs.
        const std::vector<TargetedEventType> events = _targetEventDict.GetValueByKey(id);
        // The target is tested before each event: if the first of two events destroys it, the
        // second is not sent.
        for (TargetedEventType type : events)
            if (target)
                target->TargetedEvent(type);
    }
}
