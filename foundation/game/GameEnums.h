#pragma once
// The enumerations stored in the saved player record and in designer data. The values are the
// stored numbers; never renumber them.

#include <string>

/// A clothing slot or look aspect of a character.
enum class CustomType : int {
    Backpack = 0,
    Band = 1,
    Beard = 2,
    Bow = 3,
    Bracelet = 4,
    Crossbodie = 5,
    Dress = 6,
    Earing = 7,
    FullOutfit = 8,
    Hair = 9,
    Hat = 10,
    Headphone = 11,
    Pant = 12,
    Shirt = 13,
    Shoes = 14,
    Shoulderbag = 15,
    Skirt = 16,
    Glasses = 17,
    Emotion = 18,
    BodySize = 19,
};

/// A character's body size.
enum class BodySize : int { Big = 0, Small = 1 };

/// How a locked preset or item opens.
enum class UnlockBy : int { Free = 0, Gold = 1, Ads = 2 };

/// The kinds of daily and normal quests.
enum class QuestType : int {
    Login = 0,
    Online = 1,
    MakeCharacter = 2,
    PlayInMap = 3,
    FeedCharacter = 4,
    GiveCharacterADrink = 5,
    CureCharacter = 6,
    StyleHair = 7,
};

/// The tutorial tracks.
enum class SceneTutorial : int { MainScene = 0, Home = 1, CreateCharacter = 2 };

/// A character's posture.
enum class MainAnimType : int { Stand = 0, Sit = 1, Down = 2 };

/// The name of a CustomType value ("Shirt"); the number as text for a value without a name.
std::string CustomTypeName(CustomType type);

/// The clothing unlock key: the slot's name followed by the clothing id ("Shirt12").
std::string ClothingUnlockKey(CustomType type, int clothingID);
