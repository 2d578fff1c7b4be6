#include "ui/Selectable.h"

#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::GroupsAllowInteraction(GetSceneObject());
}

void Selectable::Awake() {
    RectTransform::Ensure(GetSceneObject());
    if (!targetGraphic_)
        targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

}  // namespace engine
