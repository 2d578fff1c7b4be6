#pragma once
// UiGroup: fades and gates a subtree. Nested groups multiply their alpha and AND their flags,
// up to and including the nearest group with ignoreParentGroups. Only enabled groups count.

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

/// Alpha and input gating for a UI subtree.
class UiGroup : public Component, public ICanvasRaycastFilter {
  public:
    /// A fully opaque group that passes input and blocks pointers.
    UiGroup() = default;

    /// Opacity multiplier of the subtree, 0..1 (default 1).
    float Alpha() const { return alpha_; }
    /// Sets the opacity multiplier, clamped to 0..1.
    void SetAlpha(float alpha) { alpha_ = MathUtil::Clamp01(alpha); }
    /// Controls below take input (default true).
    bool Interactable() const { return interactable_; }
    /// Sets whether controls below take input.
    void SetInteractable(bool value) { interactable_ = value; }
    /// Graphics below catch pointers (default true); false lets touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    /// Sets whether graphics below catch pointers.
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    /// Stops the groups above from applying (default false).
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    /// Sets whether the groups above stop applying.
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    /// The filter view of blocksRaycasts.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    /// Product of the alphas of the groups that apply to object.
    static float EffectiveAlpha(const SceneObject& object);
    /// AND of interactable over the groups that apply to object.
    static bool GroupsAllowInteraction(const SceneObject& object);
    /// AND of blocksRaycasts over the groups that apply to object.
    static bool GroupsBlockRaycasts(const SceneObject& object);

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("alpha", alpha_, &UiGroup::SetAlpha);
        v("interactable", interactable_);
        v("blocksRaycasts", blocksRaycasts_);
        v("ignoreParentGroups", ignoreParentGroups_);
    }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
