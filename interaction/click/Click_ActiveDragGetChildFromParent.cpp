/*
 * Picks one holder, then runs its top item's tap, this object's own drag event and the holder's
 * drag action, in that order.
 */
#include "interaction/click/Click_ActiveDragGetChildFromParent.h"

void Click_ActiveDragGetChildFromParent::OnEvent() {
    engine::Debug::Log("Click_ActiveDragGetChildFromParent: tap on " + GetSceneObject().Name());
    engine::Ref<InteractiveObjects> top;
    InteractiveActionDrag* supplier = nullptr;
    // The first holder wins when set; if it has no item, the second is not tried.
    if (Drag_GetChildFromParent* holder = _dragGetChildFromParent.Get()) {
        top = holder->GetLastChild();
        supplier = holder;
    } else if (Drag_GetChildFromParent2* holder2 = _dragGetChildFromParent2.Get()) {
        top = holder2->GetLastChild();
        supplier = holder2;
    }
    if (!supplier || !top)
        return;
    const engine::Ref<InteractiveActionDrag> keep(supplier);
    top->ClickEvent();
    if (auto own = GetComponent<InteractiveObjects>())
        own->DragEvent();
    if (InteractiveActionDrag* drag = keep.Get())
        drag->OnEvent();
}
