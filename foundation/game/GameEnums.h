#pragma once
// The enumerations stored in the saved player record and in designer data. The values are the
// stored numbers; never renumber them.

#include <string>

#include "platform/core/Core.h"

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

/// The names of CustomType values, as data files and texts spell them.
inline constexpr engine::EnumName<CustomType> kCustomTypeNames[] = {
    {"Backpack", CustomType::Backpack},
    {"Band", CustomType::Band},
    {"Beard", CustomType::Beard},
    {"Bow", CustomType::Bow},
    {"Bracelet", CustomType::Bracelet},
    {"Crossbodie", CustomType::Crossbodie},
    {"Dress", CustomType::Dress},
    {"Earing", CustomType::Earing},
    {"FullOutfit", CustomType::FullOutfit},
    {"Hair", CustomType::Hair},
    {"Hat", CustomType::Hat},
    {"Headphone", CustomType::Headphone},
    {"Pant", CustomType::Pant},
    {"Shirt", CustomType::Shirt},
    {"Shoes", CustomType::Shoes},
    {"Shoulderbag", CustomType::Shoulderbag},
    {"Skirt", CustomType::Skirt},
    {"Glasses", CustomType::Glasses},
    {"Emotion", CustomType::Emotion},
    {"BodySize", CustomType::BodySize},
};
/// The name table of CustomType.
constexpr std::span<const engine::EnumName<CustomType>> EnumNames(CustomType) {
    return kCustomTypeNames;
}

/// A character's body size.
enum class BodySize : int { Big = 0, Small = 1 };

/// The names of BodySize values, as data files and texts spell them.
inline constexpr engine::EnumName<BodySize> kBodySizeNames[] = {
    {"Big", BodySize::Big},
    {"Small", BodySize::Small},
};
/// The name table of BodySize.
constexpr std::span<const engine::EnumName<BodySize>> EnumNames(BodySize) {
    return kBodySizeNames;
}

/// How a locked preset or item opens.
enum class UnlockBy : int { Free = 0, Gold = 1, Ads = 2 };

/// The names of UnlockBy values, as data files and texts spell them.
inline constexpr engine::EnumName<UnlockBy> kUnlockByNames[] = {
    {"Free", UnlockBy::Free},
    {"Gold", UnlockBy::Gold},
    {"Ads", UnlockBy::Ads},
};
/// The name table of UnlockBy.
constexpr std::span<const engine::EnumName<UnlockBy>> EnumNames(UnlockBy) {
    return kUnlockByNames;
}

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

/// The names of QuestType values, as data files and texts spell them.
inline constexpr engine::EnumName<QuestType> kQuestTypeNames[] = {
    {"Login", QuestType::Login},
    {"Online", QuestType::Online},
    {"MakeCharacter", QuestType::MakeCharacter},
    {"PlayInMap", QuestType::PlayInMap},
    {"FeedCharacter", QuestType::FeedCharacter},
    {"GiveCharacterADrink", QuestType::GiveCharacterADrink},
    {"CureCharacter", QuestType::CureCharacter},
    {"StyleHair", QuestType::StyleHair},
};
/// The name table of QuestType.
constexpr std::span<const engine::EnumName<QuestType>> EnumNames(QuestType) {
    return kQuestTypeNames;
}

/// The tutorial tracks.
enum class SceneTutorial : int { MainScene = 0, Home = 1, CreateCharacter = 2 };

/// The names of SceneTutorial values, as data files and texts spell them.
inline constexpr engine::EnumName<SceneTutorial> kSceneTutorialNames[] = {
    {"MainScene", SceneTutorial::MainScene},
    {"Home", SceneTutorial::Home},
    {"CreateCharacter", SceneTutorial::CreateCharacter},
};
/// The name table of SceneTutorial.
constexpr std::span<const engine::EnumName<SceneTutorial>> EnumNames(SceneTutorial) {
    return kSceneTutorialNames;
}

/// A character's posture.
enum class MainAnimType : int { Stand = 0, Sit = 1, Down = 2 };

/// The names of MainAnimType values, as data files and texts spell them.
inline constexpr engine::EnumName<MainAnimType> kMainAnimTypeNames[] = {
    {"Stand", MainAnimType::Stand},
    {"Sit", MainAnimType::Sit},
    {"Down", MainAnimType::Down},
};
/// The name table of MainAnimType.
constexpr std::span<const engine::EnumName<MainAnimType>> EnumNames(MainAnimType) {
    return kMainAnimTypeNames;
}

/// The name of a CustomType value ("Shirt"); the number as text for a value without a name.
std::string CustomTypeName(CustomType type);

/// The clothing unlock key: the slot's name followed by the clothing id ("Shirt12").
std::string ClothingUnlockKey(CustomType type, int clothingID);
