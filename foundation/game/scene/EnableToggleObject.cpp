/*
 * Swaps two objects on activation; a handle that reads as none is skipped.
 */
#include "foundation/game/scene/EnableToggleObject.h"

void EnableToggleObject::OnActivate() {
    if (engine::SceneObject* on = activeObj.Get())
        on->SetActive(true);
    if (engine::SceneObject* off = disableObj.Get())
        off->SetActive(false);
}
