/*
 * Passes a left click or a direct press to the onClick listeners while interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable())
        return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left)
        return;
    Press();
}

}  // namespace engine
