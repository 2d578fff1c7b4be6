#include "ui/Slider.h"

#include <cmath>

#include "input/Camera.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float value) const {
    float lo = Mathf::Min(minValue_, maxValue_), hi = Mathf::Max(minValue_, maxValue_);
    if (std::isnan(value))
        value = lo;
    value = Mathf::Clamp(value, lo, hi);
    if (wholeNumbers_)
        value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    if (clamped == value_)
        return;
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
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_)
        return;
    maxValue_ = value;
    Set(value_, true);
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
    if (Mathf::Approximately(minValue_, maxValue_))
        return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, Mathf::Clamp01(value)));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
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
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        lo[axis] = reversed ? 1.0f - t : 0.0f;
        hi[axis] = reversed ? 1.0f : t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    auto* own = dynamic_cast<RectTransform*>(&GetTransform());
    if (!own)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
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
    float t = Mathf::Clamp01((local[axis] - start) / length);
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
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    UpdateFromPointer(eventData);
}

void Slider::OnEnable() {
    value_ = ClampValue(value_);  // data may hold an out-of-range value; no notification
    UpdateVisuals();
}

}  // namespace engine
