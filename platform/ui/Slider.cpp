/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and lets the
 * pointer change it. A press or drag becomes a local point, then a share from 0 to 1, and reaches
 * Set through SetNormalizedValue. Set limits the value and, only if it changed, stores it, updates
 * the visuals and optionally notifies.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/input/Camera.h"
#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"

namespace engine {

float Slider::ClampValue(float value) const {
    // Sorting the bounds lets the minimum exceed the maximum. NaN is replaced because it never
    // equals itself, so Set would see a change each time.
    float lo = MathUtil::Min(minValue_, maxValue_), hi = MathUtil::Max(minValue_, maxValue_);
    if (std::isnan(value))
        value = lo;
    value = MathUtil::Clamp(value, lo, hi);
    if (wholeNumbers_)
        value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    // Compares after limiting, so dragging on beyond an end raises no further events.
    if (clamped == value_)
        return;
    // The value and visuals are updated before the event, so listeners see the new state.
    value_ = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    if (value == minValue_)
        return;
    minValue_ = value;
    // The current value may now lie outside the range; if so it is moved inside and listeners are
    // told.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_)
        return;
    maxValue_ = value;
    Set(value_, true);
    // Needed even when the value stays the same, since its share changes: 5 is at 0.5 in 0..10 but
    // at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_)
        return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // With equal bounds there is no span to measure against, so the slider counts as being at its
    // start.
    if (MathUtil::Approximately(minValue_, maxValue_))
        return 0.0f;
    return MathUtil::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(MathUtil::Lerp(minValue_, maxValue_, MathUtil::Clamp01(value)));
}

void Slider::SetFillRect(UiTransform* rect) {
    fillRect_ = Ref<UiTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(UiTransform* rect) {
    handleRect_ = Ref<UiTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
            ? 0
            : 1;
    bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    float t = NormalizedValue();
    if (UiTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // Only the sliding axis is changed. A share of 0.25 fills 0..0.25, or 0.75..1 when
        // reversed.
        lo[axis] = reversed ? 1.0f - t : 0.0f;
        hi[axis] = reversed ? 1.0f : t;
        fill->SetAnchors(lo, hi);
    }
    if (UiTransform* handle = handleRect_.Get()) {
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        // Equal anchors make the handle mark a point on the axis rather than a span.
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    auto* own = dynamic_cast<UiTransform*>(&GetTransform());
    if (!own)
        return;
    Vector2 local;
    if (!UiTransformUtility::ScreenPointToLocalPointInRectangle(
            *own, eventData.position, eventData.pressEventCamera.Get(), local))
        return;
    Rect r = own->GetRect();
    int axis =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
            ? 0
            : 1;
    float start = axis == 0 ? r.x : r.y, length = axis == 0 ? r.width : r.height;
    if (length == 0)
        return;
    // With start -80 and length 160, a local -40 gives 40 / 160 = 0.25, or 0.75 once reversed. A
    // pointer beyond the rect gives the nearer end.
    float t = MathUtil::Clamp01((local[axis] - start) / length);
    bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;  // the value follows the finger from the first move
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a control disabled during a drag stops following the pointer.
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    UpdateFromPointer(eventData);
}

void Slider::OnActivate() {
    value_ = ClampValue(value_);  // data may hold an out-of-range value; no notification
    // Runs even if the value was already in range, so the anchors match it from the start.
    UpdateVisuals();
}

}  // namespace engine
