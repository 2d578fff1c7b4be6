/*
 * Combines the conditions under which a control reacts, and prepares a new control, keeping a
 * target graphic that is already set.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/UiGroup.h"
#include "platform/ui/UiTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           UiGroup::GroupsAllowInteraction(GetSceneObject());
}

void Selectable::OnCreate() {
    UiTransform::Ensure(GetSceneObject());
    if (!targetGraphic_)
        targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

}  // namespace engine
