#pragma once
// UserDataService: the static facade through which every part reads and changes the saved player
// record (UserData::Instance()), in memory only; the game manager saves it on pause and quit.
//
// Records handed out (GetChar, GetMapData, UserCharacter, the quest progress) are the stored
// objects themselves: changing them changes the record. Appending to a list adds the value even
// when it is present already (only SaveMapData checks first). Gold is not bounded; spend through
// TrySpentGold or TryUnlockClothing, which refuse when the gold is short. Main thread only.
//
// Forms: results that may be absent are null Shared handles or null pointers; the read-only
// property UserCharacter is a function.

#include <functional>
#include <string>
#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Shared.h"
#include "foundation/game/UserData.h"

/// Operations on the saved player record (static).
class UserDataService {
  public:
    using ClothingMap = Tessik::SerializableDictionary<CustomType, int>;
    using Callback = std::function<void()>;

    // Sound switches -----------------------------------------------------------------------------
    /// The music switch (1 on, 0 off).
    static int GetMusicVolume();
    /// The sound-effect switch (1 on, 0 off).
    static int GetSoundVolume();
    /// Stores the music switch.
    static void SetMusicVolume(int volume);
    /// Stores the sound-effect switch.
    static void SetSoundVolume(int volume);

    // Gold ---------------------------------------------------------------------------------------
    /// Adds gold (no bound, no sign check), then refreshes the counter after its delay.
    static void AddGold(int gold);
    /// The gold.
    static int GetGold();
    /// Subtracts gold without a check, then refreshes the counter at once.
    static void SpentGold(int gold);
    /// Spends price and calls callback; when the gold is short, opens WatchAdClaimGold instead.
    static void TrySpentGold(int price, const Callback& callback);

    // Characters -------------------------------------------------------------------------------
    /// Saves own character index (hand ids -2: keep the stored hand); may advance the
    /// MakeCharacter quest and raise DailyQuestEvent.UpdateUI.
    static void SaveCharacterData(int index, const ClothingMap& clothingData, BodySize bodySize,
                                  int bodyColorID, int hairColorID, int leftHandObj = -2,
                                  int rightHandObj = -2);
    /// Own characters that are set and have clothing, a body colour or a Small body.
    static int UserCharacterCount();
    /// The slot map of own character index, or null past the end (logs count-index).
    static ClothingMap* GetCharacterData(int index);
    /// Saves a preset's changed look at index (no logs, no userCharacter, no quest step).
    static void SaveCharacterAvailableChangeData(int index, const ClothingMap& clothingData,
                                                 BodySize bodySize, int bodyColorID,
                                                 int hairColorID, int leftHandObj = -2,
                                                 int rightHandObj = -2);
    /// A preset's changed look, or null past the end.
    static Tessik::Shared<CharacterInfor> GetCharacterAvailableChangeData(int index);
    /// Own character index, or null past the end.
    static Tessik::Shared<CharacterInfor> GetChar(int index);
    /// The own-character list itself.
    static std::vector<Tessik::Shared<CharacterInfor>>& UserCharacter();
    /// Whether preset id is unlocked for the character bar.
    static bool CharacterAvailableUnlocked(int index);
    /// Appends preset id to the unlocked presets.
    static void UnlockCharacterAvailable(int index);

    // Unlocks ----------------------------------------------------------------------------------
    /// Whether the clothing key is unlocked.
    static bool CheckClothingUnlocked(const std::string& name);
    /// Appends the clothing key.
    static void UnlockClothing(const std::string& name);
    /// Spends price, stores the key and calls callback; WatchAdClaimGold when the gold is short.
    static void TryUnlockClothing(int price, const std::string& name,
                                  const Callback& callback = {});
    /// Whether the editor slot is unlocked.
    static bool CheckCharacterSlotUnlocked(int id);
    /// Appends the editor slot.
    static void UnlockCharacterSlot(int id);
    /// Whether the building is unlocked.
    static bool CheckMapUnlocked(const std::string& name);
    /// Unlocks the building (appends its name only when absent).
    static void SaveMapData(const std::string& mapName);
    /// Logs every unlocked building name, one line each.
    static void test();

    // Daily check and quests -------------------------------------------------------------------
    /// The daily check: on a later local calendar day clears the daily quests; sets Login to 1.
    static void CheckLastDayLogin();
    /// The quest's progress record (a new zero record, not stored, when absent); never null.
    static Tessik::Shared<DailyQuestProgress> GetDailyQuestProgress(
        QuestType questType, const std::string& mapName = "");
    /// Sets currentProgress.
    static void UpdateQuestProgress(QuestType questType, int progress,
                                    const std::string& mapName = "");
    /// Adds 1 to currentProgress.
    static void UpdateQuestProgress(QuestType questType, const std::string& mapName = "");
    /// Sets currentProgress to the whole minutes of the accumulated time.
    static void UpdateQuestProgressByTime(QuestType questType, const std::string& mapName = "");
    /// Adds 1 to dailyProgress (the stage claimed).
    static void UpdateDailyProgress(QuestType questType, const std::string& mapName);
    /// Adds seconds to the accumulated time.
    static void UpdateDailyQuestTime(QuestType questType, float time,
                                     const std::string& mapName = "");
    /// Sets the accumulated time in seconds.
    static void SetDailyQuestTime(QuestType questType, float newTime,
                                  const std::string& mapName = "");

    // Buildings, tutorial, animations, analytics, play time ------------------------------------
    /// Whether the locked object id was unlocked.
    static bool ItemInBuildingUnlocked(int id);
    /// Appends the locked object id.
    static void UnlockItemInBuilding(int id);
    /// The saved layout of the map, or null.
    static Tessik::Shared<MapData> GetMapData(const std::string& mapName);
    /// Stores the layout of the map (replacing or adding).
    static void SetMapData(const std::string& mapName, const Tessik::Shared<MapData>& mapData);
    /// The next step of the track, 0 when none.
    static int GetCurrentTutorialStep(SceneTutorial sceneTutorial);
    /// Stores the next step of the track (replacing or adding).
    static void SetTutorialStep(SceneTutorial sceneTutorial, int step);
    /// Whether the animation clip is unlocked.
    static bool CharacterAnimationUnlocked(const std::string& clipName);
    /// Appends the animation clip.
    static void UnlockCharacterAnimation(const std::string& clipName);
    /// Whether the analytics checkpoint was logged.
    static bool CheckPointed(int checkPoint);
    /// Appends the analytics checkpoint.
    static void SaveCheckPoint(int checkPoint);
    /// Seconds counted by the play-time checkpoints.
    static float GetPlayTime();
    /// Adds seconds to the play time.
    static void AdditionPlayTime(float time);
    /// Sets the play time.
    static void SetPlayTime(float time);
    /// Index of the next play-time checkpoint.
    static int PlayTimeTrackingStep();
    /// Moves to the next play-time checkpoint.
    static void NextPlayTimeTrackingStep();
    /// Whole seconds played in the building, 0 when none.
    static int GetPlayTimeInBuilding(const std::string& buildingName);
    /// Adds seconds played in the building (stores them when the name is new).
    static void UpdatePlayTimeInBuilding(const std::string& buildingName, int time);
};
