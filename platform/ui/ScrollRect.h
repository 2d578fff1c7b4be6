#pragma once
// ScrollRect: a viewport that shows part of a larger content rect, moved by dragging (past the
// drag threshold) or by normalised positions. Movement is clamped to keep the content covering
// the viewport (Elastic behaves as Clamped here); inertia is off by default and, when on, keeps
// the release velocity and slows it by decelerationRate per second. The content is expected to
// be a child of the viewport (or of the scroll rect when no viewport is set), unrotated.

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/data/Event.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

class UiTransform;

/// How far the content may move.
enum class MovementType : int {
    Unrestricted = 0,  ///< The content may move anywhere.
    Elastic = 1,       ///< The content may pass its edges.
    Clamped = 2        ///< The content stays within the view.
};

/// The names of MovementType values, as data files and texts spell them.
inline constexpr EnumName<MovementType> kMovementTypeNames[] = {
    {"Unrestricted", MovementType::Unrestricted},
    {"Elastic", MovementType::Elastic},
    {"Clamped", MovementType::Clamped},
};
/// The name table of MovementType.
constexpr std::span<const EnumName<MovementType>> EnumNames(MovementType) {
    return kMovementTypeNames;
}

/// A scroll view.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    /// Starts with no content, both axes scrolling, clamped, without inertia.
    ScrollRect() = default;

    /// The moving content rect.
    UiTransform* Content() const { return content_.Get(); }
    /// Sets the content rect (may be none: nothing scrolls).
    void SetContent(UiTransform* content) { content_ = Ref<UiTransform>(content); }
    /// The visible area (none: the scroll rect's own rect).
    UiTransform* Viewport() const { return viewport_.Get(); }
    /// Sets the visible area (none: the scroll rect's own rect).
    void SetViewport(UiTransform* viewport) { viewport_ = Ref<UiTransform>(viewport); }
    /// Axes that scroll (both by default).
    bool Horizontal() const { return horizontal_; }
    /// Turns horizontal scrolling on or off.
    void SetHorizontal(bool value) { horizontal_ = value; }
    /// Whether the content scrolls vertically.
    bool Vertical() const { return vertical_; }
    /// Turns vertical scrolling on or off.
    void SetVertical(bool value) { vertical_ = value; }
    /// Movement limit (default Clamped).
    MovementType GetMovementType() const { return movementType_; }
    /// Sets the movement limit.
    void SetMovementType(MovementType type) { movementType_ = type; }
    /// Keeps moving after release (default false).
    bool Inertia() const { return inertia_; }
    /// Turns inertia on or off.
    void SetInertia(bool value) { inertia_ = value; }
    /// Fraction of velocity kept per second with inertia (default 0.135).
    float DecelerationRate() const { return decelerationRate_; }
    /// Sets the fraction of velocity kept per second.
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Current velocity in viewport units per second.
    Vector2 Velocity() const { return velocity_; }

    /// Scroll position 0..1 per axis: 0 shows the left / bottom end of the content.
    Vector2 NormalizedPosition() const;
    /// Moves the content to a scroll position; nothing without a content or view.
    void SetNormalizedPosition(Vector2 position);
    /// The horizontal scroll position 0..1.
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    /// Moves the content horizontally to a scroll position.
    void SetHorizontalNormalizedPosition(float value);
    /// The vertical scroll position 0..1.
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    /// Moves the content vertically to a scroll position.
    void SetVerticalNormalizedPosition(float value);
    /// Raised with the normalised position whenever the content moved.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    /// Drag callbacks: a press stops the inertia, a drag moves the content with the finger.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// Engine callback: moves the content by its inertia in real time after release.
    void OnLateFrame() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("content", content_);
        v("viewport", viewport_);
        v("horizontal", horizontal_);
        v("vertical", vertical_);
        v("movementType", movementType_);
        v("inertia", inertia_);
        v("decelerationRate", decelerationRate_);
        v("onValueChanged", onValueChanged_);
    }

  private:
    UiTransform* ViewRect() const;
    /// Content bounds in the view's local space.
    Rect ContentBounds() const;
    /// Moves the content to an anchored position, clamped per movement type; notifies on change.
    void MoveContent(Vector2 anchoredPosition);

    Ref<UiTransform> content_;
    Ref<UiTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = false;
    float decelerationRate_ = 0.135f;
    Event<Vector2> onValueChanged_{"onValueChanged"};

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 lastPosition_;
};

}  // namespace engine
