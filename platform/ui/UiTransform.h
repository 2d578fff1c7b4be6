#pragma once
// UiTransform: the transform of a UI element, a rectangle placed relative to its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta (the model of mainstream
// engines).
//
// Layout: the anchors are fractions of the parent's rect; the rect's size is the anchors' span of
// the parent's size plus sizeDelta; the pivot (fractions of the own rect) sits at the anchor
// reference point plus anchoredPosition. A parent that is not a UiTransform counts as a zero
// rect at its origin. The result is written to the base Transform's local x/y (z, rotation and
// scale are the Transform's own), so world matrices, hit tests and game code see it.
//
// anchoredPosition is the saved truth. A direct write to the local or world position (a tween of
// the world position, SetParent keeping the world pose) is noticed at the next layout and turned
// back into anchoredPosition. Converting a plain transform keeps its pose: the copied x/y become
// the anchored position at the first layout.

#include <array>
#include <cstdint>

#include "platform/core/Transform.h"
#include "platform/core/math/Math.h"

namespace engine {

class Canvas;

/// Which edge or axis a size is set along.
enum class RectAxis : int {
    Horizontal = 0,  ///< The x axis.
    Vertical = 1     ///< The y axis.
};

/// Transform of a UI element.
class UiTransform : public Transform {
  public:
    /// A 100 x 100 rect centred on its parent's centre.
    UiTransform() = default;

    /// The UiTransform of an object, converting its plain transform on first use.
    static UiTransform& Ensure(SceneObject& object);
    /// Creates an active object under parent with a UiTransform (a UI element).
    static UiTransform* Create(std::string name, Transform* parent = nullptr);

    /// Lower-left anchor as fractions of the parent rect (default (0.5, 0.5)).
    Vector2 AnchorMin() const { return anchorMin_; }
    /// Sets the lower-left anchor, keeping the upper-right one.
    void SetAnchorMin(Vector2 anchor);
    /// Upper-right anchor as fractions of the parent rect (default (0.5, 0.5)).
    Vector2 AnchorMax() const { return anchorMax_; }
    /// Sets the upper-right anchor, keeping the lower-left one.
    void SetAnchorMax(Vector2 anchor);
    /// Sets both anchors at once (one layout pass).
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    /// Pivot as fractions of the own rect (default (0.5, 0.5)); the anchored position stays.
    Vector2 Pivot() const { return pivot_; }
    /// Sets the pivot, keeping the anchored position.
    void SetPivot(Vector2 pivot);
    /// Position of the pivot relative to the anchor reference point, in parent units.
    Vector2 AnchoredPosition() const;
    /// Moves the pivot relative to the anchor reference point.
    void SetAnchoredPosition(Vector2 position);
    /// Size beyond the anchors' span (the plain size when both anchors coincide).
    Vector2 SizeDelta() const { return sizeDelta_; }
    /// Sets the size beyond the anchors' span.
    void SetSizeDelta(Vector2 size);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vector2 offset);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vector2 offset);
    /// Sets the size along one axis, keeping the anchors (sizeDelta is adjusted).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rect in local space: origin at the pivot, (-pivot * size, size).
    Rect GetRect() const;
    /// World positions of the four corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// Local positions of the four corners, in the same order.
    std::array<Vector3, 4> GetLocalCorners() const;

    /// The nearest Canvas on this object or an ancestor (active or not), or null.
    Ref<Canvas> FindCanvas() const;

    /// Applies the layout to this rect only (ancestors are assumed current).
    void ApplyLayout();
    /// Applies the layout to the ancestors (top down), then to this rect.
    void ApplyLayoutUpwards();
    /// Applies the layout to the ancestors (top down), then to this rect and its subtree.
    void ForceUpdateUiTransforms();
    /// Applies the layout to every UiTransform of this subtree, parents first.
    void ApplyLayoutToSubtree();

    /// Catches up with layout changes made while this rect was inactive (the frame's layout
    /// pass skips inactive subtrees).
    void OnActivate() override;

    /// Incremented whenever any rect's size, anchors or pivot may have changed (its own setters,
    /// a new screen size); with a transform's ChangeCount it tells when a rect cached from
    /// GetRect and the world matrix is stale. Compare for equality.
    static std::uint64_t LayoutEpoch() { return layoutEpoch_; }

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta_);
        v("pivot", pivot_);
    }

  private:
    friend class Canvas;
    /// Rect of the parent in its local space (zero for a non-rect parent or a root).
    Rect ParentRect() const;
    /// Local x/y of the pivot for anchoredPosition zero.
    Vector2 AnchorReference() const;
    /// Size of the rect.
    Vector2 Size() const;
    /// Picks up a direct write of the local position into anchoredPosition_.
    void AdoptExternalMove();
    /// Re-lays out the children after this rect's size or pivot changed; without
    /// includeInactive, inactive subtrees wait for their activation.
    void RelayoutChildren(bool includeInactive = true);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    // The local x/y the layout wrote last; a different local position means a direct move.
    Vector2 appliedLocal_;
    bool drivenByCanvas_ = false;  // a root canvas sets this rect from the screen
    static inline std::uint64_t layoutEpoch_ = 0;
};

}  // namespace engine
