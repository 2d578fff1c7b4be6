#pragma once
// The saved layout of one building map and of one character in it.

#include <string>
#include <utility>
#include <vector>

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"

/// One character placed in a building map.
class CharacterInMap {
  public:
    /// An own character rather than a preset.
    bool userChar = false;
    /// The character's id.
    int characterID = 0;
    /// World position.
    engine::Vector3 position;
    /// Local rotation in degrees.
    engine::Vector3 angle;
    /// The posture.
    MainAnimType animType = MainAnimType::Stand;
    /// The name of its current animation.
    std::string currentAnim;
    /// Index of the holder object it sits on in the map's list, -1 for none.
    int parentIndex = -1;

    /// An empty entry (the serialiser builds entries this way before populating them).
    CharacterInMap() = default;
    /// An entry with all its fields.
    CharacterInMap(bool userChar, int characterID, engine::Vector3 position, engine::Vector3 angle,
                   MainAnimType animType, std::string currentAnim, int parentIndex)
        : userChar(userChar),
          characterID(characterID),
          position(position),
          angle(angle),
          animType(animType),
          currentAnim(std::move(currentAnim)),
          parentIndex(parentIndex) {}

    template <class V>
    void VisitFields(V& v) {
        v("userChar", userChar);
        v("characterID", characterID);
        v("position", position);
        v("angle", angle);
        v("animType", animType);
        v("currentAnim", currentAnim);
        v("parentIndex", parentIndex);
    }
};

/// The saved layout of one building map (the list starts empty, never unset).
class MapData {
  public:
    /// The characters in the map.
    std::vector<CharacterInMap> characterInMap;

    template <class V>
    void VisitFields(V& v) {
        v("characterInMap", characterInMap);
    }
};
