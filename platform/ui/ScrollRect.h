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
enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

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
    ScrollRect() = default;

    /// The moving content rect.
    UiTransform* Content() const { return content_.Get(); }
    void SetContent(UiTransform* content) { content_ = Ref<UiTransform>(content); }
    /// The visible area (none: the scroll rect's own rect).
    UiTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(UiTransform* viewport) { viewport_ = Ref<UiTransform>(viewport); }
    /// Axes that scroll (both by default).
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    /// Movement limit (default Clamped).
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    /// Keeps moving after release (default false).
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    /// Fraction of velocity kept per second with inertia (default 0.135).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// Current velocity in viewport units per second.
    Vector2 Velocity() const { return velocity_; }

    /// Scroll position 0..1 per axis: 0 shows the left / bottom end of the content.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    /// Raised with the normalised position whenever the content moved.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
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
