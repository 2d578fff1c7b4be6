#pragma once
// Selectable: base of controls. A control reacts only while it is active and enabled, its
// interactable flag is set and every canvas group above allows interaction.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

/// Base of UI controls.
class Selectable : public Component {
  public:
    /// An interactable control with no target graphic yet.
    Selectable() = default;

    /// Own interactable flag (default true).
    bool Interactable() const { return interactable_; }
    /// Sets the own interactable flag.
    void SetInteractable(bool value) { interactable_ = value; }
    /// The graphic that shows the control (its image); may be none.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    /// Sets the graphic that shows the control.
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }
    /// Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    /// Engine callback: ensures a UiTransform and takes the object's graphic as default target.
    void OnCreate() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("interactable", interactable_);
        v("targetGraphic", targetGraphic_);
    }

  private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
