#pragma once
// UIInvertMask: a full-screen touch blocker with a hole. Touches inside the hole (mask) pass
// through to what lies below; every other touch is caught. Show moves and sizes the hole onto a
// target (tweened over displaySpeed seconds), DisableMask hides it and calls onDisable once.
// Designers bind its operations; no code calls them. The duration arguments are kept only.

#include <functional>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// A touch blocker with a hole.
class UIInvertMask : public engine::Component, public engine::ICanvasRaycastFilter {
  public:
    using Callback = std::function<void()>;

    /// Moves the hole onto target's rect (1.15 times its size); onComplete when the size tween
    /// ends; onDisable is kept for DisableMask.
    void Show(engine::UiTransform* target, float displaySpeed = 1, float duration = 1,
              Callback onComplete = {}, Callback onDisable = {});
    /// Moves the hole to a world position with the size (width + 20, height + 20).
    void Show(engine::Vector3 targetPos, float width, float height, float displaySpeed = 1,
              float duration = 1, Callback onComplete = {}, Callback onDisable = {});
    /// Stops the tweens, hides this object and calls the kept onDisable once.
    void DisableMask();
    /// Caught unless active with a mask and the point lies inside the mask.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("mask", mask);
        v("image", image);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DisableMask", &UIInvertMask::DisableMask);
    }

  private:
    void ResetMask();

    engine::Ref<engine::UiTransform> mask;
    engine::Ref<engine::Image> image;
    Callback onDisable;
    float duration_ = 0;
};
