#pragma once
// The interface tweens: the tween library's forms for UI components. Public header of
// platform/uitween, the small library between ui and tween (neither of them knows the other).
//
//   UiTween::MoveAnchored(rect, {0, -40}, 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
//   UiTween::Fade(group, 0, 0.25f).OnComplete([] { ... });
//
// Every form is a tween of the component's own value through Tween::To, bound to that
// component: it is a tween like the others (eases, loops, delay, relative, unscaled time,
// sequences, callbacks), it dies silently with the component, and Tween::Kill(component) or
// Tween::Kill(Ref) finds it. Start values are read when the delay ends. Values that the
// component clamps (a fill amount, a group's alpha) stay clamped while an overshooting ease
// runs. Per-axis forms write only their axis, so another tween may move the other one.

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiTransform.h"

namespace engine {

/// Creates tweens of UI components on the current engine's TweenModule; each returns a handle.
class UiTween {
  public:
    /// Anchored position of a rect to `to` over duration seconds.
    static TweenHandle MoveAnchored(UiTransform& rect, Vector2 to, float duration);
    /// Anchored x of a rect to a value; y stays free.
    static TweenHandle MoveAnchoredX(UiTransform& rect, float to, float duration);
    /// Anchored y of a rect to a value; x stays free.
    static TweenHandle MoveAnchoredY(UiTransform& rect, float to, float duration);
    /// Size delta of a rect to `to`.
    static TweenHandle SizeDelta(UiTransform& rect, Vector2 to, float duration);
    /// Local scale of a rect to `to`.
    static TweenHandle Scale(UiTransform& rect, Vector3 to, float duration);
    /// Local scale of a rect to (to, to, to).
    static TweenHandle Scale(UiTransform& rect, float to, float duration);
    /// Colour of a graphic (alpha included) to `to`.
    static TweenHandle Tint(Graphic& graphic, Color to, float duration);
    /// Only the alpha of a graphic's colour to a value.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    /// Alpha of a group (0..1, clamped by the group) to a value.
    static TweenHandle Fade(UiGroup& group, float alpha, float duration);
    /// Fill amount of an image (0..1, clamped by the image) to a value.
    static TweenHandle FillAmount(Image& image, float amount, float duration);
};

}  // namespace engine
