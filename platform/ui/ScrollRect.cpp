/*
 * Scrolls by changing the content's anchored position beneath a fixed view. Drags, normalised
 * positions and inertia all end in MoveContent, which holds locked axes, pushes the content back
 * to its limits and raises the event. OnBeginDrag records the starting points, OnDrag measures
 * from them and updates the velocity, and OnLateFrame uses that velocity after the drag if inertia
 * is on. Limits and positions are compared in the view's local space.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Camera.h"
#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"

namespace engine {

// May return null when no viewport is set and the object's own transform is not a UiTransform, so
// callers check it.
UiTransform* ScrollRect::ViewRect() const {
    if (UiTransform* v = viewport_.Get())
        return v;
    return dynamic_cast<UiTransform*>(&GetTransform());
}

Rect ScrollRect::ContentBounds() const {
    UiTransform* view = ViewRect();
    UiTransform* content = content_.Get();
    if (!view || !content)
        return Rect();
    // The inverted start values make the first corner set both ends; the result is the
    // axis-aligned box around the corners.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector2 p(view->InverseTransformPoint(corner));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollRect::NormalizedPosition() const {
    UiTransform* view = ViewRect();
    if (!view || !content_)
        return Vector2::Zero();
    Rect v = view->GetRect(), c = ContentBounds();
    // With a view of 0..100 and content of -50..250 this gives (0 + 50) / (300 - 100) = 0.25.
    // Content no larger than the view has no scroll range to divide by, so the result is just 0 or
    // 1.
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        if (contentSize <= viewSize)
            return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return Vector2(axis(v.XMin(), v.width, c.XMin(), c.width),
                   axis(v.YMin(), v.height, c.YMin(), c.height));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    UiTransform* view = ViewRect();
    UiTransform* content = content_.Get();
    if (!view || !content)
        return;
    Rect v = view->GetRect(), c = ContentBounds();
    // The offset is how far the content's lower edge lies from where it should be. In the example
    // above, position 0.5 wants the edge at 0 - 0.5 * 200 = -100; it is at -50, so the content
    // moves by -50.
    Vector2 offset(c.XMin() - (v.XMin() - position.x * MathUtil::Max(0.0f, c.width - v.width)),
                   c.YMin() - (v.YMin() - position.y * MathUtil::Max(0.0f, c.height - v.height)));
    Vector2 target = content->AnchoredPosition() - offset;
    MoveContent(target);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(value, NormalizedPosition().y));
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(NormalizedPosition().x, value));
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
    UiTransform* content = content_.Get();
    UiTransform* view = ViewRect();
    if (!content || !view)
        return;
    Vector2 before = content->AnchoredPosition();
    if (!horizontal_)
        anchoredPosition.x = before.x;
    if (!vertical_)
        anchoredPosition.y = before.y;
    // The move is made first and measured afterwards, so the correction below works on the real
    // bounds.
    content->SetAnchoredPosition(anchoredPosition);
    if (movementType_ != MovementType::Unrestricted) {
        // Push the content back so that it covers the view (or stays inside it when smaller).
        Rect v = view->GetRect(), c = ContentBounds();
        Vector2 fix;
        // Returns the shift that restores the limit. For a view of 0..100, content at 20..320
        // leaves a gap and gets -20, while smaller content at 70..130 sticks out and gets -30.
        auto axis = [](float vMin, float vMax, float cMin, float cMax) {
            if (cMax - cMin < vMax - vMin)
                return cMin < vMin ? vMin - cMin : (cMax > vMax ? vMax - cMax : 0.0f);
            if (cMin > vMin)
                return vMin - cMin;
            if (cMax < vMax)
                return vMax - cMax;
            return 0.0f;
        };
        if (horizontal_)
            fix.x = axis(v.XMin(), v.XMax(), c.XMin(), c.XMax());
        if (vertical_)
            fix.y = axis(v.YMin(), v.YMax(), c.YMin(), c.YMax());
        if (!(fix == Vector2::Zero()))
            content->SetAnchoredPosition(content->AnchoredPosition() + fix);
    }
    // Compares with the position before the move, so a move wholly undone by the limits raises no
    // event.
    if (!(content->AnchoredPosition() == before))
        onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    (void)eventData;
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    UiTransform* view = ViewRect();
    if (!view || !content_ || !IsActiveAndEnabled())
        return;
    Vector2 local;
    if (!UiTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.position, eventData.pressEventCamera.Get(), local))
        return;
    // Set only once the pointer has been converted, so OnDrag ignores a drag whose start failed.
    dragging_ = true;
    pointerStartLocal_ = local;
    contentStart_ = content_->AnchoredPosition();
    lastPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    UiTransform* view = ViewRect();
    if (!dragging_ || !view || !content_)
        return;
    Vector2 local;
    if (!UiTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.position, eventData.pressEventCamera.Get(), local))
        return;
    // Measuring from the start instead of adding up steps keeps the content in line with the
    // pointer, even after it was held at an edge.
    MoveContent(contentStart_ + (local - pointerStartLocal_));
    float dt = Time::UnscaledDeltaTime();
    Vector2 now = content_->AnchoredPosition();
    // Velocity comes from the movement left after the limits, so pushing against an edge gives
    // zero. A frame without elapsed time keeps the old value.
    if (dt > 0)
        velocity_ = (now - lastPosition_) / dt;
    lastPosition_ = now;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    (void)eventData;
    dragging_ = false;
    if (!inertia_)
        velocity_ = Vector2::Zero();
}

void ScrollRect::OnLateFrame() {
    if (dragging_ || !inertia_ || !content_ || velocity_.SqrMagnitude() < 1.0f)
        return;
    float dt = Time::UnscaledDeltaTime();
    // The power makes the slowdown independent of frame rate: at rate 0.135, two steps of 0.5 s
    // each keep about 0.367, together 0.135.
    velocity_ *= std::pow(decelerationRate_, dt);
    MoveContent(content_->AnchoredPosition() + velocity_ * dt);
    if (velocity_.SqrMagnitude() < 1.0f)
        velocity_ = Vector2::Zero();
}

}  // namespace engine
