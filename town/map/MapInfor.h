#pragma once
// MapInfor: the building map of a scene. Its own transform is the parent of loose objects; it
// gives the depth and height limits, the request kinds of the building, the characters placed in
// it and the stand-up points. The character layout and the map's start-up arrive with the map's
// own work; for now its first frame only reports the characters as set up.

#include <vector>

#include "characters/character/CharacterRequestType.h"
#include "characters/character/Targeted_Character.h"
#include "platform/core/Core.h"

/// The building map.
class MapInfor : public engine::Component {
  public:
    /// First frame: sets InputState's characterSetupCompleted.
    void OnFirstFrame() override;

    /// Height limit at depth z: _maxYPos (the map's profile arrives with the map).
    float NewYPos(float z) const;
    /// A random kind of _requestTypes; None when the list is empty.
    CharacterRequestType RandomRequest() const;
    /// Registers a character placed in the map (once).
    void AddCharacter(const engine::Ref<Targeted_Character>& character);
    /// Unregisters a character.
    void RemoveCharacter(const engine::Ref<Targeted_Character>& character);

    /// The farthest-depth marker.
    const engine::Ref<engine::Transform>& maxZPos() const { return _maxZPos; }
    /// The stand-up points, in designer order.
    const std::vector<engine::Ref<engine::Transform>>& standUPPos() const { return _standUPPos; }
    /// The characters placed in the map.
    const std::vector<engine::Ref<Targeted_Character>>& characters() const { return characters_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_maxZPos", _maxZPos);
        v("_floorPos", _floorPos);
        v("_maxYPos", _maxYPos);
        v("_standUPPos", _standUPPos);
        v("_requestTypes", _requestTypes);
    }

  private:
    engine::Ref<engine::Transform> _maxZPos;
    engine::Ref<engine::Transform> _floorPos;
    float _maxYPos = 3;
    std::vector<engine::Ref<engine::Transform>> _standUPPos;
    std::vector<CharacterRequestType> _requestTypes;
    std::vector<engine::Ref<Targeted_Character>> characters_;
};
