#pragma once
// InputState: the scene singleton that holds what the finger holds and what lies under it, written
// by the pointer handler (InputHandle) and read by the actions of every family. The five target
// fields are written only by drag steps, so the release logic reads those of the last drag step.
// It also forwards the map questions of the building to the scene's MapInfor; a missing map is
// reported with the object and field, and the question answers a neutral value.

#include <vector>

#include "characters/character/CharacterRequestType.h"
#include "foundation/framework/Singleton.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "town/map/MapInfor.h"

class InputHandle;
class Targeted_Character;

/// The interaction state of a building scene.
class InputState : public Tessik::Singleton<InputState> {
  public:
    /// Makes obj the held object of both the pointer handler and this state.
    void SetCurentObject(const engine::Ref<InteractiveObjects>& obj);
    /// The object target exists, its objectID is in ids and it is unlocked.
    bool CanInteractTarget(const std::vector<int>& ids) const;
    /// The object target exists and its objectID is in ids (no lock test); target is it or none.
    bool CanInteractTarget(const std::vector<int>& ids,
                           engine::Ref<InteractiveObjects>& target) const;
    /// The mannequin target exists and its objectID is in ids.
    bool CanInteractWithManequin(const std::vector<int>& ids) const;
    /// The first of the object, hand, head and mannequin targets whose objectID is in ids.
    bool CanShowPoint(const std::vector<int>& ids, engine::Ref<InteractiveObjects>& target) const;
    /// Release clean-up: HidePoint to the object, hand and head targets, then the held object's
    /// Drag_ShowPoint hears PointerUp.
    void PointerUpHidePoint();

    /// Screen point of _characterBarCheckPos through _UICamera (cached once computed).
    engine::Vector3 characterBarCheckPoint();
    /// The map's own transform (parent of loose objects); none without a map.
    engine::Ref<engine::Transform> mapDefaultParent() const;
    /// The map's farthest-depth marker; none without a map.
    engine::Ref<engine::Transform> maxZPos() const;
    /// The map's height limit at depth z; 0 without a map.
    float NewYPos(float z) const;
    /// A random request kind of the map; None without a map.
    CharacterRequestType RandomRequest() const;
    /// Registers a character placed in the map.
    void AddCharacterInMap(const engine::Ref<Targeted_Character>& character) const;
    /// Unregisters a character placed in the map.
    void RemoveCharacterInMap(const engine::Ref<Targeted_Character>& character) const;
    /// The stand-up point nearest to character (first of a tie; the first point when none is
    /// nearer than 1000); none, with a warning, when the map has no stand-up point.
    engine::Ref<engine::Transform> GetStandPos(const engine::Transform& character) const;

    /// The interface camera.
    const engine::Ref<engine::Camera>& UICamera() const { return _UICamera; }
    /// The scene's pointer handler.
    const engine::Ref<InputHandle>& inputHandle() const { return _inputHandle; }
    /// The object taken by the last press that hit one (a release does not clear it).
    const engine::Ref<InteractiveObjects>& currentHoldObject() const { return _currentHoldObject; }

    /// World point where the last drag step's ray met the drag plane.
    engine::Vector3 shostRayPoint{0, 0, 0};
    /// The last ground point found under the drag ray.
    engine::Vector3 groundPoint{0, 0, 0};
    /// A single finger is down.
    bool _pointerDown = false;
    /// The held object (see currentHoldObject).
    engine::Ref<InteractiveObjects> _currentHoldObject;
    /// Interactive object under the last drag ray, never the held object.
    engine::Ref<InteractiveObjects> _targetInteractiveObject;
    /// Character hand under the last drag ray, never the held object.
    engine::Ref<InteractiveObjects> _targetHand;
    /// Character head under the last drag ray, never the held object.
    engine::Ref<InteractiveObjects> _targetHead;
    /// Mannequin under the last drag ray, never the held object.
    engine::Ref<InteractiveObjects> _targetManequin;
    /// The character bar is shown.
    bool characterBarActive = false;
    /// A character has been tapped in this scene.
    bool firstClickCharacter = false;
    /// The character animation bar is up.
    bool animBarActive = false;
    /// Cached screen point of _characterBarCheckPos (zero: not computed yet).
    engine::Vector3 barCheckPoint{0, 0, 0};
    /// The map has set up its characters.
    bool characterSetupCompleted = false;
    /// A character request is showing (at most one at a time).
    bool existRequest = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<InputState>::VisitFields(v);
        v("_mapInfor", _mapInfor);
        v("_characterBarCheckPos", _characterBarCheckPos);
        v("_UICamera", _UICamera);
        v("_inputHandle", _inputHandle);
    }

  private:
    /// The map, or null after reporting that it is missing.
    MapInfor* Map() const;

    engine::Ref<MapInfor> _mapInfor;
    engine::Ref<engine::Transform> _characterBarCheckPos;
    engine::Ref<engine::Camera> _UICamera;
    engine::Ref<InputHandle> _inputHandle;
};
