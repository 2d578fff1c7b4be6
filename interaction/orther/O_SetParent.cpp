/*
 * Moves a released item into a slot or down to a point, and keeps the link to its holder in
 * _parent. OnPlay tries the choices in order and ends in SetParent, the pile or Drop; SetParent
 * itself goes on to the pile or Drop when the target refuses. Seating ends in PlaceItem and
 * falling in TweenMove, with _tMove holding the fall so that a contact or a new placement can end
 * it. OnStop clears the links to mannequin and holder.
 */
#include "interaction/orther/O_SetParent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/game/QuickAudio.h"
#include "foundation/game/events/VacuumCleanerEvent.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/input/InputState.h"
#include "interaction/receivers/Targeted_Parent.h"

namespace {

/// Gravity of the fall, units per second squared.
constexpr float kFallGravity = 15.0f;
/// The ground layer: items that touch it come to rest.
constexpr int kRestLayer = 6;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Works on the squared length, so a vector shorter than 0.00001 units counts as zero (0.00001² =
// 1e-10).
bool IsZero(engine::Vector3 v) {
    return v.SqrMagnitude() < 1e-10f;
}

}  // namespace

void O_SetParent::Missing(const char* field) const {
    engine::Debug::LogError("O_SetParent: " + std::string(field) + " missing on '" +
                            GetSceneObject().Name() + "'");
}

int O_SetParent::OwnID() const {
    const auto own = GetComponent<InteractiveObjects>();
    return own ? own->objectID() : 0;
}

bool O_SetParent::PileTakes() const {
    Drop_ObjectOntoStack* pile = _ontoStack.Get();
    return pile && pile->CanAddStack();
}

void O_SetParent::OnPlay() {
    if (O_ActionWithTarget* action = _actionWithTarget.Get(); action && action->CanPlay()) {
        action->OnPlay();
        return;
    }
    InputState* state = InputState::Instance();
    InteractiveObjects* target = state ? state->_targetInteractiveObject.Get() : nullptr;
    const bool a = state && state->CanInteractTarget(_objectIDs);
    // With _useMultiPoint the multi-point list is tested first, so a target that passes both tests
    // is asked for a MultiGetNewParent seat. SetParent's result is not needed, since it deals with
    // a refusal itself.
    if (_useMultiPoint && state && target) {
        if (state->CanInteractTarget(_multiPointObjectIDs)) {
            SetParent(TargetedEventType::MultiGetNewParent, *target);
            return;
        }
        if (a) {
            SetParent(TargetedEventType::GetNewParent, *target);
            return;
        }
    } else if (a && target) {
        SetParent(TargetedEventType::GetNewParent, *target);
        return;
    }
    // Nothing is placed here: an item that its pile can take is left to the pile action, and only
    // the others fall.
    if (PileTakes()) {
        engine::Debug::Log("check2");
        return;
    }
    Drop({});
}

// The kind compared is that of the candidate's own GetChildBase answer, not of the candidate
// itself. An item with id 7 fits when that answer has id 7, and an empty answer refuses it; having
// no candidate passes.
bool O_SetParent::CanStackOn(const engine::Ref<InteractiveObjects>& candidate) {
    InteractiveObjects* base = candidate.Get();
    if (!base)
        return true;
    const auto top = base->TargetedValue(TargetedEventType::GetChildBase).AsInteractiveObjects();
    return top && top->objectID() == OwnID();
}

bool O_SetParent::CanStack() {
    return CanStackOn(_parent);
}

bool O_SetParent::SetParent(TargetedEventType query, InteractiveObjects& target) {
    const engine::Ref<InteractiveObjects> keep(&target);
    const auto candidate =
        target.TargetedValue(TargetedEventType::GetChildBase).AsInteractiveObjects();
    const auto seat = target.TargetedValue(query).AsTransform();
    const bool listed = candidate && Contains(_objectIDs, candidate->objectID());
    // A missing seat refuses in every case. With _useMultiPoint set, the kind cannot refuse.
    // Without it, a candidate with id 5 still passes when 5 is in _objectIDs, even if CanStackOn
    // says no.
    if (!seat || (!CanStackOn(candidate) && !listed && !_useMultiPoint)) {
        if (PileTakes())
            engine::Debug::Log("check1");
        else
            Drop({});
        return false;
    }
    _parent = candidate;
    target.TargetedEvent(TargetedEventType::NewChild);
    // NewChild runs the target's own reaction, so target and seat are tested again before they are
    // used.
    if (!keep || !seat)
        return false;
    GetTransform().SetParent(seat.Get(), true);
    PlaceItem(target);
    return true;
}

void O_SetParent::SetParent(InteractiveObjects& parent) {
    const engine::Ref<InteractiveObjects> keep(&parent);
    const auto seat = parent.TargetedValue(TargetedEventType::GetNewParent).AsTransform();
    parent.TargetedEvent(TargetedEventType::NewChild);
    if (!keep)
        return;
    if (seat)
        GetTransform().SetParent(seat.Get(), true);
    PlaceItem(parent);
}

void O_SetParent::CharacterSetParent(InteractiveObjects& parent) {
    _parent = parent.TargetedValue(TargetedEventType::GetChildBase).AsInteractiveObjects();
    const auto seat = parent.TargetedValue(TargetedEventType::GetNewParent).AsTransform();
    engine::Debug::LogWarning(seat ? seat->GetSceneObject().Name() : std::string("null"));
    if (auto slot = parent.GetComponent<Targeted_Parent>())
        slot->SetChild(GetComponent<InteractiveObjects>());
    if (seat)
        GetTransform().SetParent(seat.Get(), true);
    PlaceItem(parent);
}

void O_SetParent::NormalSetParent(InteractiveObjects& parent) {
    _parent = parent.TargetedValue(TargetedEventType::GetChildBase).AsInteractiveObjects();
    if (auto slot = parent.GetComponent<Targeted_Parent>())
        slot->SetChild(GetComponent<InteractiveObjects>());
}

// Looks up pose and sound by the parent's object id; without a pose entry the item gets the
// default position, zero rotation and scale 1. With _move set it does nothing, so a running fall
// goes on.
void O_SetParent::PlaceItem(InteractiveObjects& parent) {
    if (_move)
        return;
    // A fall tweens the world position and would pull against the local move started below.
    _tMove.Kill();
    const int k = parent.objectID();
    const bool posed = _transformOffest.Contains(k);
    const ObjectTransform pose = posed ? _transformOffest.GetValueByKey(k) : ObjectTransform{};
    if (ObjectRotate* rotate = _rotate.Get()) {
        rotate->_setParentRotation = posed ? pose._rotation : engine::Vector3(0, 0, 0);
        rotate->OnPlay(RotationEvent::SetParent);
    } else {
        Missing("_rotate");
    }
    engine::Tween::LocalMove(*this, GetTransform(), pose._position, _timeReturn);
    GetTransform().SetLocalScale(posed ? pose._scale : engine::Vector3(1, 1, 1));
    if (_audioDict.Contains(k)) {
        const AudioClipType clip = _audioDict.GetValueByKey(k);
        if (clip != AudioClipType::None)
            QuickAudio::PlaySFX(clip, false, false);
    }
    if (_isCharacter && _shadow && Contains(_targetHideShadow, k))
        _shadow->SetActive(false);
    if (O_ToggleCollider* toggle = _toggleColl.Get())
        toggle->TriggerAll();
    else
        Missing("_toggleColl");
}

void O_SetParent::Drop(const engine::Ref<engine::Transform>& target) {
    TweenMove(target ? target->Position() : engine::Vector3(0, 0, 0));
}

void O_SetParent::TweenMove(engine::Vector3 target) {
    // The body is made dynamic although a tween moves it, so that physics can carry on when
    // OnContactBegin kills the tween.
    if (engine::RigidBody* body = rb.Get()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
    } else {
        Missing("rb");
    }
    if (O_ToggleCollider* toggle = _toggleColl.Get())
        toggle->OnStop();
    else
        Missing("_toggleColl");
    InputState* state = InputState::Instance();
    if (IsZero(target) && state)
        target = state->groundPoint;
    // The limit can only raise z: with the marker at z = 2, a target at z = -1 moves to 2 and one
    // at 5 stays.
    if (const auto limit = state ? state->maxZPos() : engine::Ref<engine::Transform>()) {
        const float z = limit->Position().z;
        if (target.z < z)
            target.z = z;
    }
    // Solves d = g·t²/2 for t, with d the straight distance to the corrected target: 7.5 units
    // take sqrt(15 / 15) = 1 second, 30 units take sqrt(60 / 15) = 2 seconds.
    const float distance = (target - GetTransform().Position()).Magnitude();
    const float duration = std::sqrt(2.0f * distance / kFallGravity);
    _tMove.Kill();
    _tMove =
        engine::Tween::Move(*this, GetTransform(), target, duration).SetEase(engine::Ease::Linear);
    if (ObjectRotate* rotate = _rotate.Get())
        rotate->OnPlay(RotationEvent::Default);
    else
        Missing("_rotate");
}

void O_SetParent::OnContactBegin(const engine::Collision& collision) {
    // The layer is tested before the tag, so layer 6 counts as ground whatever the tag. The body
    // settings undo those of TweenMove.
    if (collision.layer == kRestLayer) {
        _tMove.Kill();
        if (_needToClean)
            VacuumCleanerEvent::SetTarget(engine::Ref<engine::Transform>(&GetTransform()));
        if (engine::RigidBody* body = rb.Get()) {
            body->SetUseGravity(false);
            body->SetIsKinematic(true);
        }
        return;
    }
    if (collision.tag == "GhostWall")
        return;
    _tMove.Kill();
}

void O_SetParent::OnStop() {
    // The mannequin link is separate from _parent, so it is released even when the item has no
    // holder.
    if (targetedMannequin) {
        if (const auto item = GetComponent<Drop_Item>())
            targetedMannequin->RemoveCurrentItemEquipment(item->itemType());
        else
            Missing("Drop_Item");
        targetedMannequin = {};
        GetTransform().SetLocalScale(_defaultScale);
    }
    if (!_parent)
        return;
    // _parent is cleared before ResetChild is sent, so code run by the event finds the item
    // already free; the local copy keeps the holder reachable.
    const engine::Ref<InteractiveObjects> holder = _parent;
    _parent = {};
    holder->TargetedEvent(TargetedEventType::ResetChild);
    GetTransform().SetLocalScale(_defaultScale);
    if (_shadow)
        _shadow->SetActive(true);
}

void O_SetParent::SetTargetedMannequin(const engine::Ref<Targeted_Mannequin>& m) {
    targetedMannequin = m;
}

void O_SetParent::StopMove() {
    _tMove.Kill();
}

void O_SetParent::TriggerCollider() {
    if (O_ToggleCollider* toggle = _toggleColl.Get())
        toggle->TriggerAll();
    else
        Missing("_toggleColl");
}

void O_SetParent::DisableColliderWhenSetParent() {
    if (O_ToggleCollider* toggle = _toggleColl.Get())
        toggle->OnPlay();
    else
        Missing("_toggleColl");
    // The delay equals the duration of the move into a slot, so colliders stay off while an item
    // seated at the same moment settles.
    CallLater(&O_SetParent::EnbleCollider, _timeReturn);
}

void O_SetParent::EnbleCollider() {
    if (O_ToggleCollider* toggle = _toggleColl.Get())
        toggle->OnStop();
}

void O_SetParent::CheckParentOffset(int id) {
    if (!_transformOffest.Contains(id))
        return;
    const ObjectTransform pose = _transformOffest.GetValueByKey(id);
    GetTransform().SetLocalScale(pose._scale);
    GetTransform().SetLocalEulerAngles(pose._rotation);
    GetTransform().SetLocalPosition(pose._position);
}

engine::Ref<InteractiveObjects> O_SetParent::GetParent() {
    engine::Debug::Log("GetParent: " +
                       (_parent ? _parent->GetSceneObject().Name() : std::string("null")));
    return _parent;
}
