/*
 * Takes an item off both kinds of holder pile. The two lookups are independent, so finding the
 * first kind does not skip the second.
 */
#include "interaction/click/HolderRelease.h"

#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"

void ReleaseFromHolders(const InteractiveObjects& holder,
                        const engine::Ref<InteractiveObjects>& item) {
    if (auto first = holder.GetComponentInParent<Drag_GetChildFromParent>())
        first->RemoveChild(item);
    if (auto second = holder.GetComponentInParent<Drag_GetChildFromParent2>())
        second->RemoveChild(item);
}
