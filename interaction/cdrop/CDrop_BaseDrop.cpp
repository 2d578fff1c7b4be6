/*
 * Releases a held object in a fixed order: physics, colliders, rotation, slot, parent, scale and
 * at last the on-hand flag. Both OnEvent forms share LetGo and differ in how the rest pose is
 * reached.
 */
#include "interaction/cdrop/CDrop_BaseDrop.h"

#include <string>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"

void CDrop_BaseDrop::Missing(const char* field) const {
    engine::Debug::LogError(TypeInfo().name + ": " + std::string(field) + " missing on '" +
                            GetSceneObject().Name() + "'");
}

void CDrop_BaseDrop::OnEvent() {
    engine::Debug::Log("Character Drop " + GetSceneObject().Name());
    LetGo(false);
}

void CDrop_BaseDrop::LetGo(bool playDefault) {
    if (engine::RigidBody* body = _rb.Get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    } else {
        Missing("_rb");
    }
    if (OrtherAction* toggle = _toggleColl.Get())
        toggle->OnStop();
    else
        Missing("_toggleColl");
    if (ObjectRotate* rotate = _updateTrs.Get()) {
        if (playDefault)
            rotate->OnPlay(RotationEvent::Default);
        else
            rotate->DefaultRotation();
    } else {
        Missing("_updateTrs");
    }
    if (OrtherAction* setParent = _setParent.Get())
        setParent->OnStop();
    else
        Missing("_setParent");
    // Without an InputState the root stays empty, and SetParent gets null instead of the map root.
    InputState* state = InputState::Instance();
    const auto root = state ? state->mapDefaultParent() : engine::Ref<engine::Transform>();
    GetTransform().SetParent(root.Get(), true);
    // The scale is set after the reparenting, because keeping the world pose can change the local
    // scale.
    GetTransform().SetLocalScale({1, 1, 1});
    if (auto object = GetComponent<InteractiveObjects>())
        object->_isOnHand = false;
}

// The full release runs first, so the posture changes only once the character has left its slot.
void CDrop_Character::OnEvent() {
    LetGo(true);
    if (Targeted_Character* character = _character.Get())
        character->SetMainAnimType(MainAnimType::Stand);
    else
        Missing("_character");
}
