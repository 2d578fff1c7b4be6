#include "interaction/click/HolderRelease.h"

#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"

namespace {

// The second variant lets items go only where it offers RemoveChild.
template <class H>
void LetGo(H& holder, const engine::Ref<InteractiveObjects>& item) {
    if constexpr (requires { holder.RemoveChild(item); })
        holder.RemoveChild(item);
}

}  // namespace

void ReleaseFromHolders(const InteractiveObjects& holder,
                        const engine::Ref<InteractiveObjects>& item) {
    if (auto first = holder.GetComponentInParent<Drag_GetChildFromParent>())
        first->RemoveChild(item);
    if (auto second = holder.GetComponentInParent<Drag_GetChildFromParent2>())
        LetGo(*second, item);
}
