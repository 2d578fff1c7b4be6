/*
 * Combines the settings of the enabled groups on an object and its ancestors: alpha is multiplied,
 * while interaction and raycast blocking need every group reached to agree.
 */
#include "ui/CanvasGroup.h"

#include "core/SceneObject.h"

namespace engine {

namespace {
// Calls fn(group) for each enabled group that applies to object, nearest first; fn returns
// false to stop.
template <class F>
void ForEachGroup(const SceneObject& object, F&& fn) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            if (!fn(*g))
                return;
            // Stops the climb only after this object's remaining groups have been visited too.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}
}  // namespace

bool CanvasGroup::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    (void)screenPoint;
    (void)eventCamera;
    return blocksRaycasts_;
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](CanvasGroup& g) {
        // Group alphas of 0.5 and 0.5 give 0.25; with no group the result stays 1.
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first false ends the walk.
    ForEachGroup(object, [&](CanvasGroup& g) { return allowed = g.interactable_; });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](CanvasGroup& g) { return blocks = g.blocksRaycasts_; });
    return blocks;
}

}  // namespace engine
