/*
 * Tests a released item against the current target and, on success, starts its removal. The answer
 * comes back at once, while the shrink runs on for a second and its completion callback ends the
 * item. The refusals all come before the station or the item is changed.
 */
#include "interaction/consume/Drop_ShrickTo.h"

#include "interaction/consume/CakeMaker.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

bool Drop_ShrickTo::CanDrop() {
    InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target)
        return false;
    if (!target->Unlocked())
        return false;
    engine::Debug::Log("Drop_ShrickTo OnEvent");
    if (auto station = target->GetComponent<CakeMaker>())
        station->ActiveCakeMaker();
    if (auto colliders = GetComponent<O_ToggleCollider>())
        colliders->OnPlay();
    if (auto body = GetComponent<engine::RigidBody>())
        body->SetIsKinematic(true);
    // Copied for the callback, which runs after this method has returned and so reads none of the
    // component's fields.
    const bool destroy = _isShirickToZeroDestroy;
    engine::SceneObject* self = &GetSceneObject();
    engine::Tween::Scale(*this, GetTransform(), engine::Vector3::Zero(), 1.0f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, destroy] {
            if (destroy)
                engine::Destroy(self);
            else
                self->SetActive(false);
        });
    return true;
}
