/*
 * Answers what lies under the finger and whether an action may use it, and passes map questions on
 * to MapInfor. The target queries share one id test over the fields that drag steps fill, so their
 * answers hold until the next drag step. Map access goes through a single helper that reports a
 * missing map, which lets each forwarding method simply fall back to a neutral value.
 */
#include "interaction/input/InputState.h"

#include <algorithm>
#include <string>

#include "characters/character/Targeted_Character.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/input/InputHandle.h"
#include "town/map/MapInfor.h"

namespace {

// An empty reference is never listed, so callers may use the object after a true result; an empty
// id list matches nothing.
bool Listed(const std::vector<int>& ids, const engine::Ref<InteractiveObjects>& object) {
    return object && std::find(ids.begin(), ids.end(), object->objectID()) != ids.end();
}

void HidePoint(const engine::Ref<InteractiveObjects>& target) {
    if (target)
        target->TargetedEvent(TargetedEventType::HidePoint);
}

}  // namespace

MapInfor* InputState::Map() const {
    MapInfor* map = _mapInfor.Get();
    if (!map)
        engine::Debug::LogError("InputState: _mapInfor missing on '" + GetSceneObject().Name() +
                                "'");
    return map;
}

void InputState::SetCurentObject(const engine::Ref<InteractiveObjects>& obj) {
    // The handler keeps its own reference, which its drag and release work from, so both must
    // change together. This one is set even when the handler is missing.
    _currentHoldObject = obj;
    if (InputHandle* handle = _inputHandle.Get())
        handle->SetCurrentHoldObject(obj);
    else
        engine::Debug::LogError("InputState: _inputHandle missing on '" + GetSceneObject().Name() +
                                "'");
}

bool InputState::CanInteractTarget(const std::vector<int>& ids) const {
    return Listed(ids, _targetInteractiveObject) && _targetInteractiveObject->Unlocked();
}

bool InputState::CanInteractTarget(const std::vector<int>& ids,
                                   engine::Ref<InteractiveObjects>& target) const {
    // Always overwritten, so a reference left in target from an earlier call does not survive a
    // failed query.
    target = Listed(ids, _targetInteractiveObject) ? _targetInteractiveObject
                                                   : engine::Ref<InteractiveObjects>();
    return static_cast<bool>(target);
}

bool InputState::CanInteractWithManequin(const std::vector<int>& ids) const {
    return Listed(ids, _targetManequin);
}

bool InputState::CanShowPoint(const std::vector<int>& ids,
                              engine::Ref<InteractiveObjects>& target) const {
    // The order sets the priority: if both the object and the hand targets are listed, the object
    // wins. Locks are not tested, so a locked object can still be returned.
    for (const auto* candidate :
         {&_targetInteractiveObject, &_targetHand, &_targetHead, &_targetManequin}) {
        if (Listed(ids, *candidate)) {
            target = *candidate;
            return true;
        }
    }
    target = {};
    return false;
}

void InputState::PointerUpHidePoint() {
    // Copies: a HidePoint receiver may change the targets while it runs.
    const engine::Ref<InteractiveObjects> object = _targetInteractiveObject;
    const engine::Ref<InteractiveObjects> hand = _targetHand;
    const engine::Ref<InteractiveObjects> head = _targetHead;
    HidePoint(object);
    HidePoint(hand);
    HidePoint(head);
    // Uses this class's own held reference, which a release leaves set, and the copy keeps it
    // steady while Drag_ShowPoint reacts.
    if (const engine::Ref<InteractiveObjects> held = _currentHoldObject) {
        if (auto showPoint = held->GetComponent<Drag_ShowPoint>())
            showPoint->PointerUp();
    }
}

engine::Vector3 InputState::characterBarCheckPoint() {
    // A squared length of 1e-10 is a length of 0.00001, so anything shorter counts as not computed
    // yet. Once a real point is stored, later moves of the marker or the camera are not followed.
    if ((barCheckPoint - engine::Vector3(0, 0, 0)).SqrMagnitude() >= 1e-10f)
        return barCheckPoint;
    if (!_characterBarCheckPos) {
        engine::Debug::LogError("InputState: _characterBarCheckPos missing on '" +
                                GetSceneObject().Name() + "'");
        // The cache is still zero here, so the next call tries again and logs again.
        return barCheckPoint;
    }
    const engine::Vector3 world = _characterBarCheckPos->Position();
    // Without an interface camera the canvas is an overlay: its world space is screen pixels.
    barCheckPoint = _UICamera ? _UICamera->WorldToScreenPoint(world) : world;
    return barCheckPoint;
}

engine::Ref<engine::Transform> InputState::mapDefaultParent() const {
    MapInfor* map = Map();
    return map ? engine::Ref<engine::Transform>(&map->GetTransform())
               : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> InputState::maxZPos() const {
    MapInfor* map = Map();
    return map ? map->maxZPos() : engine::Ref<engine::Transform>();
}

float InputState::NewYPos(float z) const {
    MapInfor* map = Map();
    return map ? map->NewYPos(z) : 0.0f;
}

CharacterRequestType InputState::RandomRequest() const {
    MapInfor* map = Map();
    return map ? map->RandomRequest() : CharacterRequestType::None;
}

void InputState::AddCharacterInMap(const engine::Ref<Targeted_Character>& character) const {
    if (MapInfor* map = Map())
        map->AddCharacter(character);
}

void InputState::RemoveCharacterInMap(const engine::Ref<Targeted_Character>& character) const {
    if (MapInfor* map = Map())
        map->RemoveCharacter(character);
}

engine::Ref<engine::Transform> InputState::GetStandPos(const engine::Transform& character) const {
    MapInfor* map = Map();
    if (!map)
        return {};
    const auto& points = map->standUPPos();
    // The first usable point is the fallback for when the distance loop picks nothing; empty
    // entries in the list are skipped in both loops.
    engine::Ref<engine::Transform> best;
    for (const auto& point : points)
        if (point) {
            best = point;
            break;
        }
    if (!best) {
        engine::Debug::LogWarning("InputState: _standUPPos of '" + map->GetSceneObject().Name() +
                                  "' holds no stand-up point");
        return {};
    }
    float bestDistance = 1000;
    const engine::Vector3 from = character.Position();
    for (const auto& point : points) {
        if (!point)
            continue;
        const float distance = (point->Position() - from).Magnitude();
        // The strict comparison keeps the earlier of two equal points: distances 4, 2, 2 pick the
        // second. With 1200 and 1500 neither is below the starting 1000, so the first usable point
        // stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}
