#pragma once
// Targeted_SetParentAndPlayAnimation: seats the held object under _parent at the local origin
// with its colliders off, plays the reaction animation and shows _block ("start event").
// StopAnim (for designer-bound events, such as the animation's end) lets the object go through
// its character-drop actions and hides _block.

#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_ObjectAnimation.h"

/// Seats the held object and plays an animation.
class Targeted_SetParentAndPlayAnimation : public InteractiveActionTargeted {
  public:
    /// Handles SetParentAndPlayAnimation.
    void OnEvent(TargetedEventType type) override;
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }
    /// Lets the seated object go and hides _block.
    void StopAnim();
    /// The object seated last, or none.
    const engine::Ref<InteractiveObjects>& seated() const { return _obj; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_anim", _anim);
        v("_parent", _parent);
        v("_block", _block);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("StopAnim", &Targeted_SetParentAndPlayAnimation::StopAnim);
    }

  private:
    /// Reports a missing field on this object.
    void Missing(const char* field) const;

    engine::Ref<O_ObjectAnimation> _anim;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::SceneObject> _block;
    engine::Ref<InteractiveObjects> _obj;
};
