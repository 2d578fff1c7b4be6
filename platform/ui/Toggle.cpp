/*
 * Keeps the on/off state, its graphic and its listeners in step.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_)
        return;
    // State and graphic change before the event, so listeners already see the new state.
    isOn_ = value;
    UpdateGraphic();
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    UpdateGraphic();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.Get())
        g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

// Loading writes isOn_ without the setters, so the graphic is brought in line here.
void Toggle::OnActivate() {
    UpdateGraphic();
}

}  // namespace engine
