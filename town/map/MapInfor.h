#pragma once
// MapInfor: the building map of a scene, its memory and its geometry. Its own transform is the
// parent of loose objects.
//
// Opening (first frame): when the record holds a layout for _mapName, the designer's characters
// are hidden at once (destroyed 0.5 s of unscaled time later), the seats of _parentList forget
// their occupants, and one copy of _characterTemplate per saved character is placed, seated,
// posed and given its saved rotation. Without a layout the designer's characters stay. Either
// way InputState learns that the characters are set up.
//
// Saving: the layout of _characterList is written into the record in memory before every pause
// and quit save and when the map is destroyed. A parent not listed in _parentList is saved as -1.
// When the layout could not be restored (no template), the stored layout is left as it was.
//
// Floor height: linear in depth between the floor markers _maxYPos1 and _maxYPos2, clamped at
// both; without both markers it is the flat _maxYPos.

#include <string>
#include <vector>

#include "characters/character/CharacterRequestType.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/MapData.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"

/// The building map.
class MapInfor : public engine::Component {
  public:
    /// Opening: restores the saved layout (see the file comment) and sets
    /// InputState's characterSetupCompleted.
    void OnFirstFrame() override;
    /// Writes the layout into the record.
    void OnDestroyed() override;

    /// Floor height at depth z (world units).
    float NewYPos(float z) const;
    /// A random kind of _requestInMap; None, with a warning naming the map, when it is empty.
    CharacterRequestType RandomRequest() const;
    /// Appends a character to the map's characters (no duplicate check).
    void AddCharacter(const engine::Ref<Targeted_Character>& character);
    /// Removes the first occurrence of a character; nothing when absent.
    void RemoveCharacter(const engine::Ref<Targeted_Character>& character);
    /// Hides the designer's characters, empties the seats and keeps the characters for destroying.
    void ClearDefaultCharacter();
    /// Creates, places and poses one character per saved entry, in order.
    void CharacterInstantiate(const std::vector<CharacterInMap>& characters);
    /// The layout of the map's characters now.
    MapData CurrentLayout() const;
    /// Writes the current layout under _mapName into the record in memory.
    void SaveLayout();

    /// The map's key in the record.
    const std::string& mapName() const { return _mapName; }
    /// The farthest-depth marker.
    const engine::Ref<engine::Transform>& maxZPos() const { return _maxZPos; }
    /// The stand-up points, in designer order.
    const std::vector<engine::Ref<engine::Transform>>& standUPPos() const { return _standUPPos; }
    /// The stand-up points, in designer order.
    const std::vector<engine::Ref<engine::Transform>>& standUpPos() const { return _standUPPos; }
    /// The characters in the map.
    const std::vector<engine::Ref<Targeted_Character>>& characters() const {
        return _characterList;
    }
    /// The designer's characters waiting to be destroyed.
    const std::vector<engine::Ref<Targeted_Character>>& destroyList() const { return _destroyList; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_mapName", _mapName);
        v("_characterTemplate", _characterTemplate);
        v("_maxYPos1", _maxYPos1);
        v("_maxYPos2", _maxYPos2);
        v("_maxYPos", _maxYPos);
        v("_maxZPos", _maxZPos);
        v("_standUPPos", _standUPPos);
        v("_characterList", _characterList);
        v("_parentList", _parentList);
        v("_requestInMap", _requestInMap);
    }

  private:
    /// Places one restored character: seated on a listed parent, else at its stored position.
    void Place(Targeted_Character& character, const CharacterInMap& saved);
    /// The index of parent in _parentList, -1 when it is not listed.
    int ParentIndex(const engine::Ref<InteractiveObjects>& parent) const;
    /// Destroys the designer's characters kept at the opening, last first.
    void DestroyDefaultCharacters();

    std::string _mapName;
    engine::Ref<Targeted_Character> _characterTemplate;
    engine::Ref<engine::Transform> _maxYPos1;
    engine::Ref<engine::Transform> _maxYPos2;
    float _maxYPos = 3;
    engine::Ref<engine::Transform> _maxZPos;
    std::vector<engine::Ref<engine::Transform>> _standUPPos;
    std::vector<engine::Ref<Targeted_Character>> _characterList;
    std::vector<engine::Ref<InteractiveObjects>> _parentList;
    std::vector<CharacterRequestType> _requestInMap;
    std::vector<engine::Ref<Targeted_Character>> _destroyList;
    bool keepStoredLayout_ = false;
    engine::SubscriptionToken beforeSave_;
};
