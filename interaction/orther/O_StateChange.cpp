/*
 * Picks which state object to show from what InputState reports under the item, with each class's
 * ActiveState doing the switching.
 */
#include "interaction/orther/O_StateChange.h"

#include "interaction/input/InputState.h"
#include "interaction/receivers/Targeted_Parent.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

bool Shows(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

}  // namespace

void O_StateChange::ActiveState(bool state1) {
    Show(_state1, state1);
    if (!state1)
        if (engine::Collider* c = _coll1.Get())
            c->SetEnabled(false);
    Show(_state2, !state1);
    if (engine::Collider* c = _coll2.Get())
        c->SetEnabled(!state1);
}

void O_StateChange::OnPlay() {
    InputState* state = InputState::Instance();
    if (state && state->CanInteractWithManequin(_objectIDs)) {
        ActiveState(true);
        return;
    }
    if (state && state->CanInteractTarget(_objectIDs)) {
        ActiveState(true);
        // State 1 is already on at this point; an occupied slot switches over to state 2, which
        // also disables _coll1.
        const auto slot = state->_targetInteractiveObject->GetComponent<Targeted_Parent>();
        if (slot && slot->child())
            ActiveState(false);
        return;
    }
    ActiveState(false);
}

void O_StateChange::OnStop() {
    // Leaves early only when state 1 shows alone. If both or neither show, ActiveState(true) runs
    // and sets the pair and _coll2 again.
    if (Shows(_state1) && !Shows(_state2))
        return;
    ActiveState(true);
}

void O_StateChange2::ActiveState(bool state1) {
    Show(_state1, state1);
    Show(_state2, !state1);
}

void O_StateChange2::OnStop() {
    InputState* state = InputState::Instance();
    // Without an InputState the inner test is false, so state 1 is shown.
    ActiveState(!(state && state->CanInteractTarget(_objectIDs)));
}
