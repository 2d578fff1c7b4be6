/*
 * Chooses one of three rotation behaviours at each step: the flag wins over a lit target, and a
 * lit target wins over the carried or aimed pose.
 */
#include "interaction/drag/Drag_UpdateRotation.h"

#include "interaction/drop/Drop_StopParticles.h"
#include "interaction/input/InputState.h"

void Drag_UpdateRotation::OnEvent() {
    ObjectRotate* rotate = _rotation.Get();
    if (!rotate) {
        engine::Debug::LogError("Drag_UpdateRotation: _rotation missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    if (_checkBool && _checkBool->_checkBool) {
        rotate->StopTween();
    } else if (_dragShowPoint && _dragShowPoint->CanShowPoint()) {
        rotate->StopTween();
        rotate->ReturAndRotateAndStopTween();
    } else {
        const InputState* state = InputState::Instance();
        const bool aimed = _raycastUpdate && state && state->CanInteractTarget(_objectIDs);
        rotate->OnPlay(aimed ? RotationEvent::Raycast : RotationEvent::Drag);
        // Returning here leaves the particles alone while a pose plays; the code below is for the
        // two stopping branches.
        return;
    }
    if (auto particles = GetComponent<Drop_StopParticles>())
        particles->StopParticles();
}
