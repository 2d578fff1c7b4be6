/*
 * Walks from an object up through its parents and folds the enabled groups it meets into one alpha
 * or one yes/no answer. An object with no such groups gets 1 or true.
 */
#include "platform/ui/UiGroup.h"

#include "platform/core/SceneObject.h"

namespace engine {

namespace {
// Calls fn(group) for each enabled group that applies to object, nearest first; fn returns
// false to stop.
template <class F>
void ForEachGroup(const SceneObject& object, F&& fn) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (const Ref<UiGroup>& g : o->GetComponents<UiGroup>()) {
            if (!g->Enabled())
                continue;
            if (!fn(*g))
                return;
            // Only noted here, so the other groups on this object still count before the walk
            // ends. A disabled group's flag has no effect.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}
}  // namespace

bool UiGroup::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    (void)screenPoint;
    (void)eventCamera;
    return blocksRaycasts_;
}

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, 0.5.
    ForEachGroup(object, [&](UiGroup& g) {
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool UiGroup::GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assigned flag is also the return value, so the first false ends the walk.
    ForEachGroup(object, [&](UiGroup& g) { return allowed = g.interactable_; });
    return allowed;
}

bool UiGroup::GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](UiGroup& g) { return blocks = g.blocksRaycasts_; });
    return blocks;
}

}  // namespace engine
