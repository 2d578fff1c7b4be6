/*
 * Settles a released piece: OnPlay asks the input state for a listed target, finds or makes the
 * group there, joins it and takes a pose chosen by the target's ID. A missing target, a missing
 * template or a template without the group component leads to Fall instead, before the piece has
 * joined anything.
 */
#include "interaction/consume/O_SetStackLastPieceDestroy.h"

#include <string>

#include "interaction/consume/LastPieceDestroy.h"
#include "interaction/input/InputState.h"

void O_SetStackLastPieceDestroy::Fall() {
    // Each reference is optional, and a missing one skips only its own step.
    if (_toggleColl)
        _toggleColl->OnStop();
    if (rb)
        rb->SetIsKinematic(false);
    if (_rotate)
        _rotate->OnPlay(RotationEvent::Default);
}

void O_SetStackLastPieceDestroy::OnPlay() {
    InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target) {
        Fall();
        return;
    }
    const auto self = GetComponent<InteractiveObjects>();
    // The group lies under the target once made: look there too, so one target keeps one group.
    auto group = target->GetComponentInParent<LastPieceDestroy>();
    if (!group)
        group = target->GetComponentInChildren<LastPieceDestroy>();
    if (!group) {
        engine::Debug::Log("Create LastPieceDestroy");
        if (!_lastPieceDestroyTemplate) {
            engine::Debug::LogError(
                "O_SetStackLastPieceDestroy: _lastPieceDestroyTemplate missing on '" +
                GetSceneObject().Name() + "'");
            Fall();
            return;
        }
        engine::SceneObject* made = engine::Instantiate(_lastPieceDestroyTemplate->GetSceneObject(),
                                                        &target->GetTransform());
        group = made ? made->GetComponent<LastPieceDestroy>() : engine::Ref<LastPieceDestroy>();
        if (!group) {
            engine::Debug::LogError("O_SetStackLastPieceDestroy: the group template of '" +
                                    GetSceneObject().Name() + "' has no LastPieceDestroy");
            if (made)
                engine::Destroy(made);
            Fall();
            return;
        }
        // Switched on explicitly, so the group is active even if its template is kept inactive.
        made->SetActive(true);
        group->SetTargetRestore(self);
        // SetTargetRestore reaches only listed pieces, and this one is added further down, so it
        // sets its own field.
        _objectRestore = self;
    } else {
        engine::Debug::Log("Add Child to LastPieceDestroy");
    }
    group->AddChild(self);
    // With _move the piece has still joined the group; it just keeps the world position it was
    // released at.
    if (_move)
        return;
    engine::Debug::Log("Set Parent");
    engine::Transform& pose = GetTransform();
    const int id = target->objectID();
    // A target with objectID 7 uses the entry under 7; without one the piece gets zero angles and
    // position. Local values count from the group, its parent since AddChild.
    if (_transformOffest.Contains(id)) {
        const ObjectTransform offset = _transformOffest.GetValueByKey(id);
        if (_rotate) {
            // Stored before OnPlay, which receives only the kind of rotation. Without _rotate the
            // offset's rotation is not applied.
            _rotate->_setParentRotation = offset._rotation;
            _rotate->OnPlay(RotationEvent::SetParent);
        }
        pose.SetLocalPosition(offset._position);
    } else {
        pose.SetLocalEulerAngles(engine::Vector3::Zero());
        pose.SetLocalPosition(engine::Vector3::Zero());
    }
}

void O_SetStackLastPieceDestroy::LoadDict() {
    // Offsets already entered are lost, even for IDs that are still listed.
    _transformOffest.Clear();
    for (int id : _objectIDs)
        _transformOffest.Add(id, ObjectTransform{});
}
