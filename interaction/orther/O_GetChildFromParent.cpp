/*
 * Passes a play of the holder on to the items stacked on it, once the pile is known to have a top
 * item.
 */
#include "interaction/orther/O_GetChildFromParent.h"

#include <string>

#include "interaction/orther/O_ToggleObject.h"

void O_GetChildFromParent::OnPlay() {
    if (CanGetChildO_StackFromParent())
        PlayO_ToggleObjectFromChild();
}

void O_GetChildFromParent::PlayO_ToggleObjectFromChild() {
    // The method is public and can run before the first frame; later calls cost only a flag test.
    Look();
    O_StackObject* pile = _stackObject.Get();
    if (!pile)
        return;
    const auto items = pile->GetInteractiveObjectsFromChild();
    engine::Debug::Log("O_GetChildFromParent: items on the pile: " + std::to_string(items.size()));
    if (items.empty())
        return;
    engine::Debug::Log("O_GetChildFromParent: playing the items' toggles");
    for (const auto& item : items) {
        // Unset entries and items without an O_ToggleObject are passed over, so the count logged
        // above can exceed the toggles played.
        if (!item)
            continue;
        engine::Debug::Log(item->GetSceneObject().Name());
        if (auto toggle = item->GetComponent<O_ToggleObject>()) {
            engine::Debug::Log("O_GetChildFromParent: toggle of " + item->GetSceneObject().Name());
            toggle->OnPlay();
        }
    }
}
