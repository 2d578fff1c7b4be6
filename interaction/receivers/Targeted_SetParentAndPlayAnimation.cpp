/*
 * Seats the object held in InputState, starts a reaction, and releases the object later in
 * StopAnim. _obj carries it from one call to the other, so StopAnim acts on what was held at the
 * last event. A missing field is logged and the remaining steps still run.
 */
#include "interaction/receivers/Targeted_SetParentAndPlayAnimation.h"

#include <string>

#include "interaction/input/InputState.h"
#include "interaction/orther/O_ToggleCollider.h"

void Targeted_SetParentAndPlayAnimation::Missing(const char* field) const {
    engine::Debug::LogError("Targeted_SetParentAndPlayAnimation: " + std::string(field) +
                            " missing on '" + GetSceneObject().Name() + "'");
}

void Targeted_SetParentAndPlayAnimation::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::SetParentAndPlayAnimation)
        return;
    engine::Debug::Log("start event");
    InputState* state = InputState::Instance();
    // Overwritten even when nothing is held, so a later StopAnim does not drop an object from an
    // earlier event. The animation and _block start in that case too.
    _obj = state ? state->_currentHoldObject : engine::Ref<InteractiveObjects>();
    if (InteractiveObjects* obj = _obj.Get()) {
        if (auto toggle = obj->GetComponent<O_ToggleCollider>())
            toggle->OnPlay();
        else
            Missing("the held object's O_ToggleCollider");
        engine::Transform& t = obj->GetTransform();
        if (_parent)
            t.SetParent(_parent.Get(), true);
        else
            Missing("_parent");
        // Set after SetParent because these values are relative to the parent: zero puts the
        // object right at _parent's origin and orientation.
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalEulerAngles({0, 0, 0});
    }
    if (O_ObjectAnimation* anim = _anim.Get())
        anim->OnPlay();
    else
        Missing("_anim");
    if (_block)
        _block->SetActive(true);
}

void Targeted_SetParentAndPlayAnimation::StopAnim() {
    if (InteractiveObjects* obj = _obj.Get())
        obj->CharacterDropEvent();
    if (_block)
        _block->SetActive(false);
}
