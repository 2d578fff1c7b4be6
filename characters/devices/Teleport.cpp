/*
 * Moves the object in one step and fires its event only after the position has changed.
 */
#include "characters/devices/Teleport.h"

void Teleport::Tele() {
    const engine::Transform* target = _target.Get();
    if (!target) {
        engine::Debug::LogWarning("Teleport: '" + GetSceneObject().Name() + "' has no _target");
        return;
    }
    GetTransform().SetPosition(target->Position());
    _callback.Invoke();
}
