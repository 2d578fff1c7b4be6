#pragma once
// CharacterInfor: one character's look and identity (a saved own character, a changed preset, or
// the designer record of a preset); CharacterData: the list of them, index = slot or preset id.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Shared.h"
#include "foundation/game/GameEnums.h"

/// One character's record.
class CharacterInfor {
  public:
    /// The character's id (a saved own character holds its slot index); -1 by default.
    int characterID = -1;
    /// A preset that the character bar places first.
    bool priority = false;
    /// Made in the character editor.
    bool userCharacter = false;
    /// How a locked preset opens.
    UnlockBy unlockBy = UnlockBy::Free;
    /// Body size.
    BodySize bodySize = BodySize::Big;
    /// Body colour id.
    int bodyColorID = 0;
    /// Hair colour id (-1 none).
    int hairColorID = -1;
    /// Object id of the item in the left hand (-1 none).
    int leftHandObj = -1;
    /// Object id of the item in the right hand (-1 none).
    int rightHandObj = -1;
    /// Clothing id worn per slot.
    Tessik::SerializableDictionary<CustomType, int> clothingDict;

    template <class V>
    void VisitFields(V& v) {
        v("characterID", characterID);
        v("priority", priority);
        v("userCharacter", userCharacter);
        v("unlockBy", unlockBy);
        v("bodySize", bodySize);
        v("bodyColorID", bodyColorID);
        v("hairColorID", hairColorID);
        v("leftHandObj", leftHandObj);
        v("rightHandObj", rightHandObj);
        v("clothingDict", clothingDict);
    }
};

/// A list of characters; entries are shared so a handed-out record stays valid as the list grows.
class CharacterData {
  public:
    /// The characters (an entry may be null in principle; the serialiser writes it as a default).
    std::vector<Tessik::Shared<CharacterInfor>> characterInfors;

    template <class V>
    void VisitFields(V& v) {
        v("characterInfors", characterInfors);
    }
};
