/*
 * Answers where a released object may be seated and records it once it is there. A question can
 * travel down a pile, each occupied stack slot handing it to its child, and asking_ cuts the walk
 * if it returns to a slot already on the path. On a multi-point slot, question and event are two
 * halves: MultiGetNewParent leaves its choice in _currentPoint and the next NewChild uses it up.
 * Both NewChild and ResetChild read the object from InputState, so they must arrive while it is
 * still held.
 */
#include "interaction/receivers/Targeted_Parent.h"

#include <string>

#include "interaction/input/InputState.h"
#include "interaction/receivers/TPoint.h"
#include "interaction/tween/PlayTweenAnim.h"

namespace {

// The held object of the scene's interaction state, or none.
engine::Ref<InteractiveObjects> HeldObject() {
    InputState* state = InputState::Instance();
    return state ? state->_currentHoldObject : engine::Ref<InteractiveObjects>();
}

// Marks a slot as busy answering while a question passes through it.
class Asking {
  public:
    explicit Asking(bool& flag) : flag_(flag) { flag_ = true; }
    ~Asking() { flag_ = false; }
    // A copy would clear the flag when it dies, while the first guard's question is still open.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void Targeted_Parent::Missing(const char* field) const {
    engine::Debug::LogWarning("Targeted_Parent: " + std::string(field) + " missing on '" +
                              GetSceneObject().Name() + "'");
}

// True speaks only for the kind of question. GetValue can still answer none, for example when
// _parent is unset.
bool Targeted_Parent::CanGetValue(TargetedEventType type) {
    if (!_stack && _child)
        return false;
    switch (type) {
        case TargetedEventType::GetNewParent:
        case TargetedEventType::GetChildBase:
        case TargetedEventType::GetEmptyCountPoint:
            return true;
        case TargetedEventType::MultiGetNewParent:
            return _useMultiPoint;
        default:
            return false;
    }
}

::TargetedValue Targeted_Parent::GetValue(TargetedEventType type) {
    // The same test as in CanGetValue, so an occupied single slot answers none even to a caller
    // that did not check first. Past this line, a child means that _stack is set.
    if (!_stack && _child)
        return {};
    if (asking_) {
        engine::Debug::LogError("Targeted_Parent: the question " + ToString(type) +
                                " comes back to '" + GetSceneObject().Name() + "'");
        return {};
    }
    // The destructor clears the flag on each return below, so it is set just as long as the
    // question is open, nested calls to the child included.
    const Asking asking(asking_);
    switch (type) {
        case TargetedEventType::GetNewParent:
            if (InteractiveObjects* child = _child.Get())
                return child->TargetedValue(TargetedEventType::GetNewParent);
            return Seat();
        case TargetedEventType::GetChildBase:
            if (InteractiveObjects* child = _child.Get())
                return child->TargetedValue(TargetedEventType::GetChildBase);
            return Base();
        case TargetedEventType::MultiGetNewParent:
            return MultiGetNewParent();
        case TargetedEventType::GetEmptyCountPoint:
            return EmptyCount();
        default:
            return {};
    }
}

engine::Ref<InteractiveObjects> Targeted_Parent::Base() {
    // _base is a saved field, so a wired object wins over the lookup. A lookup that finds nothing
    // is tried again at the next question.
    if (!_base)
        _base = GetComponent<InteractiveObjects>();
    return _base;
}

engine::Ref<engine::Transform> Targeted_Parent::Seat() {
    if (!_parent)
        Missing("_parent");
    return _parent;
}

::TargetedValue Targeted_Parent::MultiGetNewParent() {
    if (_points.empty()) {
        Missing("_points");
        return {};
    }
    for (const auto& ref : _points) {
        TPoint* point = ref.Get();
        // A destroyed or unset point is passed over like a taken one: with points taken,
        // destroyed, free, the third is reserved.
        if (!point || point->_child)
            continue;
        // The reservation does not mark the point as taken, so asking again before NewChild finds
        // the same point.
        _currentPoint = ref;
        return point->Seat();
    }
    // A full slot is an ordinary state and gets no warning, unlike an empty list.
    return {};
}

int Targeted_Parent::EmptyCount() const {
    int count = 0;
    // Uses the same test as MultiGetNewParent, so a count above zero means that it will find a
    // point. Points free, taken, destroyed count as 1.
    for (const auto& point : _points)
        if (point && !point->_child)
            ++count;
    return count;
}

void Targeted_Parent::OnEvent(TargetedEventType type) {
    switch (type) {
        case TargetedEventType::NewChild: {
            // The event goes down the pile as GetNewParent did, so the object is recorded by the
            // one it was seated on and not by the bottom slot.
            if (InteractiveObjects* child = _child.Get()) {
                child->TargetedEvent(TargetedEventType::NewChild);
                return;
            }
            const engine::Ref<InteractiveObjects> held = HeldObject();
            // The reservation serves one NewChild only. Left in place, it would send the next
            // object to the same point.
            if (TPoint* point = _currentPoint.Get()) {
                point->_child = held;
                _currentPoint = {};
            } else {
                _child = held;
            }
            return;
        }
        case TargetedEventType::ResetChild: {
            // Points are searched by identity with the held object. Freeing one returns early,
            // without _resetChildEvent; when no point matches, control falls through to the plain
            // reset below.
            if (_useMultiPoint && !_child) {
                const engine::Ref<InteractiveObjects> held = HeldObject();
                for (const auto& ref : _points) {
                    TPoint* point = ref.Get();
                    if (point && held && point->_child == held) {
                        point->_child = {};
                        return;
                    }
                }
            }
            _child = {};
            _resetChildEvent.Invoke();
            return;
        }
        case TargetedEventType::PlayTweenAnim: {
            InteractiveObjects* child = _child.Get();
            if (!child)
                return;
            engine::Debug::Log("Play tween animation on child: " + child->GetSceneObject().Name());
            if (auto tween = GetComponent<PlayTweenAnim>())
                tween->PlayTween();
            return;
        }
        default:
            return;
    }
}

void Targeted_Parent::OnDeactivate() {
    // Other slots leave their child alone. On a multi-point slot, too, only the objects on its
    // points go, not one in _child.
    if (!_useMultiPoint)
        return;
    for (const auto& point : _points)
        if (point && point->_child)
            engine::Destroy(&point->_child->GetSceneObject());
}
