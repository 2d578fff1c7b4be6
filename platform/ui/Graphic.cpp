/*
 * Finds a graphic's rect and canvas through its scene object and decides whether a screen point
 * hits it. Raycast tests the rect first, then FiltersAllow walks up the ancestors for anything
 * that refuses the point. Nothing found is kept between calls, so a re-parent needs no reset here.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Guard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"

namespace engine {

UiTransform* Graphic::GetUiTransform() const {
    return dynamic_cast<UiTransform*>(&GetTransform());
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

float Graphic::EffectiveAlpha() const {
    return color_.a * UiGroup::EffectiveAlpha(GetSceneObject());
}

void Graphic::OnCreate() {
    UiTransform::Ensure(GetSceneObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    UiTransform* rect = GetUiTransform();
    if (!rect || !UiTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera))
        return false;
    return FiltersAllow(screenPoint, eventCamera);
}

bool Graphic::FiltersAllow(Vector2 screenPoint, const Camera* eventCamera) const {
    // Walk up to the root, or to a canvas that sorts on its own. Groups above one with
    // ignoreParentGroups no longer apply; other filters always do.
    bool ignoreParentGroups = false;
    for (const SceneObject* o = &GetSceneObject(); o; o = o->Parent()) {
        bool stop = false;
        for (auto& c : o->Components()) {
            // Only marks the stop: the other components on this object are still asked, and the
            // walk ends before its parent.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->OverrideSorting())
                stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter)
                continue;
            if (auto* group = dynamic_cast<UiGroup*>(c.get())) {
                // A disabled group is passed over before its flags are read, so it neither blocks
                // nor shields the graphic from groups above.
                if (!group->Enabled() || ignoreParentGroups)
                    continue;
                // With a blocking group that ignores its parents below a non-blocking one, the
                // upper group is skipped and the hit stands.
                ignoreParentGroups = group->IgnoreParentGroups();
                if (!group->BlocksRaycasts())
                    return false;
                continue;
            }
            bool valid = true;
            bool ok = CallGuarded(c.get(), "IsRaycastLocationValid", [&] {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            });
            if (ok && !valid)
                return false;  // a throwing filter counts as no filter
        }
        if (stop)
            break;
    }
    return true;
}

}  // namespace engine
