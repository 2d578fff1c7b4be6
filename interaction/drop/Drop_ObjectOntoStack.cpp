/*
 * Drops an object onto a pile or holder under it, and answers beforehand whether one would take
 * it. Both paths get the target from InputState, limited to the ids in _objectIDs, and pass this
 * object's own InteractiveObjects as the child. OnEvent offers the child to each kind of container
 * until one accepts, while CanAddStack lets the first kind it finds decide and changes nothing.
 */
#include "interaction/drop/Drop_ObjectOntoStack.h"

#include <string>

#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_StackObject.h"

engine::Ref<InteractiveObjects> Drop_ObjectOntoStack::baseObj() {
    if (!_baseObj)
        _baseObj = GetComponent<InteractiveObjects>();
    return _baseObj;
}

// Gives an empty reference when there is no InputState or no listed target, so callers need just
// one test.
engine::Ref<InteractiveObjects> Drop_ObjectOntoStack::Target() const {
    InputState* state = InputState::Instance();
    if (!state || !state->CanInteractTarget(_objectIDs))
        return {};
    return state->_targetInteractiveObject;
}

void Drop_ObjectOntoStack::OnEvent() {
    InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    // This overload hands back the target it tested, so the checks below concern that same object.
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target) {
        engine::Debug::LogWarning("Cannot interact with target object in " +
                                  GetSceneObject().Name());
        return;
    }
    if (!target->Unlocked())
        return;
    engine::Debug::Log(
        "Drop_ObjectOntoStack: Target object is not null, proceeding with drop event.");
    const auto item = baseObj();
    // Copied before any AddChild, so the log lines don't have to read the target afterwards.
    const std::string name = target->GetSceneObject().Name();
    // A container that is present but refuses doesn't end the search; the next kind is tried.
    if (auto pile = target->GetComponent<O_StackObject>(); pile && pile->AddChild(item)) {
        engine::Debug::Log("Drop_ObjectOntoStack: Child added to the pile of " + name);
        return;
    }
    if (auto holder = target->GetComponent<Drag_GetChildFromParent>();
        holder && holder->AddChild(item)) {
        engine::Debug::Log("Drop_ObjectOntoStack: Child added to Drag_GetChildFromParent for " +
                           name);
        return;
    }
    if (auto holder = target->GetComponent<Drag_GetChildFromParent2>();
        holder && holder->AddChild(item)) {
        engine::Debug::Log(
            "Drop_ObjectOntoStack: Child can be added to Drag_GetChildFromParent2 for " + name);
        return;
    }
    // The child was refused everywhere, and this action leaves it as it was.
    engine::Debug::Log("Drop_ObjectOntoStack: No pile took the child on " + name);
}

bool Drop_ObjectOntoStack::CanAddStack() {
    const auto target = Target();
    if (!target)
        return false;
    const auto item = baseObj();
    // A holder that is present gives the final answer, even when it is no; later kinds are asked
    // only if this one is absent.
    if (auto holder = target->GetComponent<Drag_GetChildFromParent>())
        return holder->CanAddChild(item);
    engine::Debug::Log("null1");
    if (auto holder = target->GetComponent<Drag_GetChildFromParent2>())
        return holder->CanAddChild(item);
    engine::Debug::Log("null2");
    if (auto pile = target->GetComponent<O_StackObject>())
        return pile->CanAddChild(item);
    engine::Debug::Log("null3");
    return false;
}
