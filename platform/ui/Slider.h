#pragma once
// Slider: a value between minValue and maxValue (optionally whole numbers), set by code or by
// pressing and dragging along the slider's rect. onValueChanged fires only when the stored value
// actually changes: setting the same value, or a value that clamps or rounds to the current one,
// raises nothing. Changing the limits or wholeNumbers re-clamps the value, which notifies when it
// moves. The fill rect's anchors and the handle rect's anchors follow the normalised value.

#include "platform/core/EnumNames.h"
#include "platform/data/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

class UiTransform;

/// Axis and sense along which a slider grows.
enum class SliderDirection : int {
    LeftToRight = 0,  ///< Minimum at the left.
    RightToLeft = 1,  ///< Minimum at the right.
    BottomToTop = 2,  ///< Minimum at the bottom.
    TopToBottom = 3   ///< Minimum at the top.
};

/// The names of SliderDirection values, as data files and texts spell them.
inline constexpr EnumName<SliderDirection> kSliderDirectionNames[] = {
    {"LeftToRight", SliderDirection::LeftToRight},
    {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop},
    {"TopToBottom", SliderDirection::TopToBottom},
};
/// The name table of SliderDirection.
constexpr std::span<const EnumName<SliderDirection>> EnumNames(SliderDirection) {
    return kSliderDirectionNames;
}

/// A value control.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
  public:
    /// Starts at 0 between 0 and 1, left to right.
    Slider() = default;

    /// The value (default 0).
    float Value() const { return value_; }
    /// Sets the value (clamped, rounded with wholeNumbers); notifies when it changed.
    void SetValue(float value);
    /// Sets the value without notifying.
    void SetValueWithoutNotify(float value);
    /// Lower limit (default 0).
    float MinValue() const { return minValue_; }
    /// Sets the lower limit and re-clamps the value (notifying when it moved).
    void SetMinValue(float value);
    /// Upper limit (default 1).
    float MaxValue() const { return maxValue_; }
    /// Sets the upper limit and re-clamps the value (notifying when it moved).
    void SetMaxValue(float value);
    /// Values are rounded to integers (default false).
    bool WholeNumbers() const { return wholeNumbers_; }
    /// Turns rounding on or off and re-applies it to the value (notifying when it moved).
    void SetWholeNumbers(bool value);
    /// The value as 0..1 between the limits (0 when the limits coincide).
    float NormalizedValue() const;
    /// Sets the value from 0..1 (clamped) between the limits, notifying when it changed.
    void SetNormalizedValue(float value);
    /// Growth direction (default LeftToRight).
    SliderDirection Direction() const { return direction_; }
    /// Sets the growth direction; the rects follow at the next value change.
    void SetDirection(SliderDirection direction) { direction_ = direction; }
    /// Rect stretched from the start to the value (may be none).
    void SetFillRect(UiTransform* rect);
    /// Rect placed at the value (may be none).
    void SetHandleRect(UiTransform* rect);
    /// Raised with the new value.
    Event<float>& OnValueChanged() { return onValueChanged_; }

    /// Pointer callbacks: a press or drag moves the value to the pointer, with no drag threshold.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    /// Engine callback: clamps the loaded value without notifying and places the rects.
    void OnActivate() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("fillRect", fillRect_);
        v("handleRect", handleRect_);
        v("direction", direction_);
        v("minValue", minValue_);
        v("maxValue", maxValue_);
        v("wholeNumbers", wholeNumbers_);
        v("value", value_);
        v("onValueChanged", onValueChanged_);
    }

  private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    Ref<UiTransform> fillRect_;
    Ref<UiTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Event<float> onValueChanged_{"onValueChanged"};
};

}  // namespace engine
