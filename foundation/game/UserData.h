#pragma once
// UserData: the whole saved state of one player, one per run (a ProjectSingleton). The JSON of
// the record lists the fields in exactly this order, with these names; stored records rely on it.
// Read and change it through UserDataService.
//
// Constructing one reads the engine's wall clock (lastDayLogin), so it needs a current engine.

#include <string>
#include <vector>

#include "foundation/framework/ProjectSingleton.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Shared.h"
#include "foundation/game/CharacterInfor.h"
#include "foundation/game/DailyQuestData.h"
#include "foundation/game/GameEnums.h"
#include "foundation/game/MapData.h"

/// The saved player record.
class UserData : public Tessik::ProjectSingleton<UserData> {
  public:
    /// A new record: the defaults, with lastDayLogin = the local time now.
    UserData();

    /// Music switch: 1 on, 0 off.
    int musicVolume = 1;
    /// Sound-effect switch: 1 on, 0 off.
    int soundVolume = 1;
    /// The player's gold.
    int gold = 10;
    /// The player's own characters, list index = editor slot.
    CharacterData characterData;
    /// Looks changed on preset characters, list index = the preset's character id.
    CharacterData characterAvailableChangeData;
    /// Ids of preset characters unlocked for the character bar.
    std::vector<int> characterAvailableUnlocked;
    /// Clothing unlock keys ("Shirt12").
    std::vector<std::string> unlockedClothing;
    /// Character-editor slot ids unlocked.
    std::vector<int> characterSlotUnlocked;
    /// Names of the buildings (map scenes) unlocked.
    std::vector<std::string> unlockedMaps;
    /// Read by the daily check; nothing sets it.
    bool firstLogin = false;
    /// The moment of the last daily reset, as "o" text.
    std::string lastDayLogin;
    /// Quest progress.
    DailyQuestData dailyQuestData;
    /// Object ids of locked objects that were unlocked.
    std::vector<int> itemInBuilding;
    /// Saved layout per building map name.
    Tessik::SerializableDictionary<std::string, Tessik::Shared<MapData>> mapData;
    /// Index of the next step of each tutorial track.
    Tessik::SerializableDictionary<SceneTutorial, int> tutorialStep;
    /// Names of the animation clips unlocked.
    std::vector<std::string> characterAnimationUnlocked;
    /// Analytics checkpoint ids already logged.
    std::vector<int> checkPoint;
    /// Seconds of play counted by the play-time checkpoints.
    float playTime = 0;
    /// Index of the next play-time checkpoint.
    int playTimeTackingStep = 0;
    /// Whole seconds played per building name.
    Tessik::SerializableDictionary<std::string, int> playTimeInBuilding;

    template <class V>
    void VisitFields(V& v) {
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("gold", gold);
        v("characterData", characterData);
        v("characterAvailableChangeData", characterAvailableChangeData);
        v("characterAvailableUnlocked", characterAvailableUnlocked);
        v("unlockedClothing", unlockedClothing);
        v("characterSlotUnlocked", characterSlotUnlocked);
        v("unlockedMaps", unlockedMaps);
        v("firstLogin", firstLogin);
        v("lastDayLogin", lastDayLogin);
        v("dailyQuestData", dailyQuestData);
        v("itemInBuilding", itemInBuilding);
        v("mapData", mapData);
        v("tutorialStep", tutorialStep);
        v("characterAnimationUnlocked", characterAnimationUnlocked);
        v("checkPoint", checkPoint);
        v("playTime", playTime);
        v("playTimeTackingStep", playTimeTackingStep);
        v("playTimeInBuilding", playTimeInBuilding);
    }
};
