/*
 * Builds tweens that read and write one value of a UI component through its public getter and
 * setter. Each form supplies that pair as small lambdas, and Bound wraps them in a handle check
 * and passes them to Tween::To. Because writes use the normal setters, layout and clamping behave
 * as they do for direct calls.
 */
#include "platform/uitween/UiTween.h"

#include "platform/core/Ref.h"

namespace engine {

namespace {

// A tween of one value of a component, bound to it. The getter and setter go through a handle:
// the tween never reads or writes a component that died.
template <class T, class C, class Get, class Set>
TweenHandle Bound(C& component, Get get, Set set, T to, float duration) {
    // Both lambdas copy this handle rather than the reference, since they run on later frames when
    // the component may be gone.
    Ref<C> ref(&component);
    return Tween::To(
        component,
        [ref, get]() -> T {
            const C* c = ref.Get();
            // A dead component reads as a default value, which goes nowhere because the setter
            // skips it too.
            return c ? get(*c) : T{};
        },
        [ref, set](T value) {
            if (C* c = ref.Get())
                set(*c, value);
        },
        to, duration, &component);
}

}  // namespace

TweenHandle UiTween::MoveAnchored(UiTransform& rect, Vector2 to, float duration) {
    return Bound<Vector2>(
        rect, [](const UiTransform& r) { return r.AnchoredPosition(); },
        [](UiTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, to, duration);
}

TweenHandle UiTween::MoveAnchoredX(UiTransform& rect, float to, float duration) {
    return Bound<float>(
        rect, [](const UiTransform& r) { return r.AnchoredPosition().x; },
        [](UiTransform& r, float x) {
            // The other axis is read afresh on every write. Capturing y at the start would undo a
            // MoveAnchoredY running at the same time.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        },
        to, duration);
}

TweenHandle UiTween::MoveAnchoredY(UiTransform& rect, float to, float duration) {
    return Bound<float>(
        rect, [](const UiTransform& r) { return r.AnchoredPosition().y; },
        [](UiTransform& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        },
        to, duration);
}

// Every step goes through SetSizeDelta, so it lays out the whole subtree and advances the layout
// epoch, unlike a move, which lays out this rect alone.
TweenHandle UiTween::SizeDelta(UiTransform& rect, Vector2 to, float duration) {
    return Bound<Vector2>(
        rect, [](const UiTransform& r) { return r.SizeDelta(); },
        [](UiTransform& r, Vector2 v) { r.SetSizeDelta(v); }, to, duration);
}

// Scale belongs to the base transform, so the rect's size and its children's layout values stay
// the same.
TweenHandle UiTween::Scale(UiTransform& rect, Vector3 to, float duration) {
    return Bound<Vector3>(
        rect, [](const UiTransform& r) { return r.LocalScale(); },
        [](UiTransform& r, Vector3 v) { r.SetLocalScale(v); }, to, duration);
}

TweenHandle UiTween::Scale(UiTransform& rect, float to, float duration) {
    return Scale(rect, Vector3(to, to, to), duration);
}

// Writes all four channels, so a Fade running on the same graphic competes with it for alpha.
TweenHandle UiTween::Tint(Graphic& graphic, Color to, float duration) {
    return Bound<Color>(
        graphic, [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); }, to, duration);
}

TweenHandle UiTween::Fade(Graphic& graphic, float alpha, float duration) {
    return Bound<float>(
        graphic, [](const Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) {
            // The colour is read again on each write so that changes made to red, green and blue
            // during the fade survive.
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        alpha, duration);
}

TweenHandle UiTween::Fade(UiGroup& group, float alpha, float duration) {
    return Bound<float>(
        group, [](const UiGroup& g) { return g.Alpha(); },
        [](UiGroup& g, float a) { g.SetAlpha(a); }, alpha, duration);
}

TweenHandle UiTween::FillAmount(Image& image, float amount, float duration) {
    return Bound<float>(
        image, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, float a) { i.SetFillAmount(a); }, amount, duration);
}

}  // namespace engine
