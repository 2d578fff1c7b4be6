/*
 * Stores the requested state before checking the target, so the next flip starts from it even when
 * the target is missing.
 */
#include "interaction/click/Click_ToggleObject.h"

#include <string>

void Click_ToggleObject::OnEvent(bool value) {
    _active = value;
    if (!_target) {
        engine::Debug::LogError("Click_ToggleObject: _target missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    _target->SetActive(value);
}
