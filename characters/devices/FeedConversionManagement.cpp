/*
 * Replaces two objects with one result looked up by their two ids. CanDropConversion answers
 * whether a pair has a result and logs a missing entry; InstanceObject repeats the lookup through
 * the same Template helper, so it does not rely on that check. The originals are hidden, not
 * destroyed, and one shared particle system is moved to each conversion.
 */
#include "characters/devices/FeedConversionManagement.h"

#include <fmt/format.h>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"
#include "platform/data/Data.h"

engine::Ref<engine::SceneObject> FeedConversionManagement::Template(int objectID, int targetID) {
    // Only the object id is tested here; callers test the returned reference to learn whether the
    // pair has a template.
    if (!feedConversionDict.Contains(objectID))
        return {};
    return feedConversionDict.GetValueByKey(objectID).GetValueByKey(targetID);
}

bool FeedConversionManagement::CanDropConversion(InteractiveObjects* object,
                                                 InteractiveObjects* target) {
    if (!object || !target)
        return false;
    if (feedConversionDict.dicts.empty()) {
        engine::Debug::LogWarning("Feed Conversion Dictionary is empty.");
        return false;
    }
    const int objectID = object->objectID();
    if (!feedConversionDict.Contains(objectID)) {
        engine::Debug::LogWarning(
            fmt::format("No feed conversion found for object ID: {0}", objectID));
        return false;
    }
    if (!Template(objectID, target->objectID())) {
        engine::Debug::LogWarning(
            fmt::format("No feed conversion found for object ID: {0} and target ID: {1}", objectID,
                        target->objectID()));
        return false;
    }
    return true;
}

void FeedConversionManagement::InstanceObject(InteractiveObjects& object,
                                              InteractiveObjects& target, engine::Vector3 offset) {
    const engine::Ref<engine::SceneObject> source = Template(object.objectID(), target.objectID());
    if (!source) {
        engine::Debug::LogError(fmt::format(
            "FeedConversionManagement: no conversion for object ID {0} and target ID {1}",
            object.objectID(), target.objectID()));
        return;
    }
    engine::Transform& targetTransform = target.GetTransform();
    // Made under the target so that offset is read in the target's space: for an unrotated,
    // unscaled target at (3, 0, 0), offset (0, 1, 0) puts the result at (3, 1, 0).
    engine::SceneObject* made = engine::Instantiate(*source, &targetTransform);
    made->SetActive(true);  // templates usually sleep in the scene
    engine::Transform& result = made->GetTransform();
    result.SetLocalPosition(offset);
    if (engine::ParticleSystem* particles = _particleSystem.Get()) {
        particles->GetSceneObject().SetActive(true);
        particles->GetTransform().SetPosition(targetTransform.Position());
        particles->Play();
    }
    const InputState* state = InputState::Instance();
    engine::Ref<engine::Transform> root = state ? state->mapDefaultParent() : nullptr;
    // Must come before the target is hidden, since a child would disappear with it. The rotation
    // is then cleared relative to the new parent.
    result.SetParent(root.Get(), true);
    result.SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    object.GetSceneObject().SetActive(false);
    target.GetSceneObject().SetActive(false);
}
