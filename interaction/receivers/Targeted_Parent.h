#pragma once
// Targeted_Parent: a slot where released objects are seated. A single slot holds one child and
// answers nothing while it does; a stack slot passes the placement questions on to its child, so
// objects pile up; a multi-point slot seats one child on each of its points (TPoint).
//
// Queries: GetNewParent (the seat transform), GetChildBase (the object a placed item stands on),
// MultiGetNewParent (reserves the first free point), GetEmptyCountPoint (free points, boxed int).
// Events: NewChild records InputState's held object as the child (of the reserved point when
// there is one), ResetChild frees it, PlayTweenAnim plays the slot's PlayTweenAnim while it holds
// a child. A missing _parent (or a multi-point slot without points) is reported with the object
// and field and answers none, so the item falls instead. A question that comes back to a slot it
// is already passing through (a pile whose child is the slot itself) is refused with an error.

#include <vector>

#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

class TPoint;

/// A slot for released objects.
class Targeted_Parent : public InteractiveActionTargeted {
  public:
    /// Handles NewChild, ResetChild and PlayTweenAnim.
    void OnEvent(TargetedEventType type) override;
    /// The answer to a placement query (see the file comment).
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for the placement queries; false for all while a single slot is occupied.
    bool CanGetValue(TargetedEventType type) override;
    /// A multi-point slot destroys the objects seated on its points (they are gone at the end of
    /// the frame, and the points read as free).
    void OnDeactivate() override;

    /// Where a placed object goes.
    const engine::Ref<engine::Transform>& parent() const { return _parent; }
    /// The object seated here, or none.
    const engine::Ref<InteractiveObjects>& child() const { return _child; }
    /// The object seated here, or none.
    engine::Ref<InteractiveObjects> GetChild() const { return _child; }
    /// Seats child here directly (no event).
    void SetChild(const engine::Ref<InteractiveObjects>& child) { _child = child; }
    /// A stack slot (passes the questions on to its child while occupied).
    bool stack() const { return _stack; }
    /// The slot has several points.
    bool useMultiPoint() const { return _useMultiPoint; }
    /// The points, in order.
    const std::vector<engine::Ref<TPoint>>& points() const { return _points; }
    /// The point reserved by the last MultiGetNewParent, until the next NewChild.
    const engine::Ref<TPoint>& currentPoint() const { return _currentPoint; }
    /// Invoked when the child leaves.
    engine::Event<>& resetChildEvent() { return _resetChildEvent; }

    /// The seated object (written directly by holder stacks, placement and consumables).
    engine::Ref<InteractiveObjects> _child;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_stack", _stack);
        v("_parent", _parent);
        v("_child", _child);
        v("_resetChildEvent", _resetChildEvent);
        v("_useMultiPoint", _useMultiPoint);
        v("_points", _points);
        v("_base", _base);
    }

  private:
    /// The slot's own interactive object (cached in _base).
    engine::Ref<InteractiveObjects> Base();
    /// The seat transform of this slot, reported when missing.
    engine::Ref<engine::Transform> Seat();
    /// Reserves the first free point and answers its seat.
    ::TargetedValue MultiGetNewParent();
    /// The number of points without a child.
    int EmptyCount() const;
    /// Warns that a field is missing on this slot's object.
    void Missing(const char* field) const;

    bool _stack = false;
    engine::Ref<engine::Transform> _parent;
    engine::Event<> _resetChildEvent;
    bool _useMultiPoint = false;
    std::vector<engine::Ref<TPoint>> _points;
    engine::Ref<InteractiveObjects> _base;
    engine::Ref<TPoint> _currentPoint;
    bool asking_ = false;
};
