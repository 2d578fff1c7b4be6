/*
 * Reads and changes the one player record held by UserData, and tells the UI when a change must be
 * seen. Callers pass ids, names or quest types; small helpers find the matching list entry or
 * quest record, and the public methods change it in place through shared handles. Gold changes end
 * in a counter refresh through UIManager, and a purchase that is too dear opens a panel instead.
 * Character saves feed the MakeCharacter quest, and the daily check clears the other quest maps
 * before it marks the login. Unlock lists are plain vectors searched by value.
 */
#include "foundation/game/UserDataService.h"

#include <algorithm>

#include "foundation/framework/TimeUtility.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

using Tessik::Shared;

namespace {

UserData& Data() {
    return UserData::Instance();
}

// A linear search by equality, so a value that was appended twice still counts simply as present.
template <class T>
bool ListContains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Gold counter refresh; a scene without UIManager (a building tested alone) only logs.
void RefreshGold(bool quickUpdate) {
    if (UIManager* ui = UIManager::Instance()) {
        ui->UpdateResourceUI(quickUpdate);
        return;
    }
    engine::Debug::LogWarning("UserDataService: no UIManager; gold counter not updated");
}

// No actions are passed to the panel, so the refused purchase is not resumed when it closes; the
// player has to start it again.
void ShowClaimGold() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowUI(UIType::WatchAdClaimGold);
        return;
    }
    engine::Debug::LogWarning("UserDataService: no UIManager; WatchAdClaimGold not shown");
}

/// The stored progress record of the quest (PlayInMap per map name, MakeCharacter in the normal
/// map, every other type in the daily map); null when absent, unless create adds a zero record.
Shared<DailyQuestProgress> QuestRecord(QuestType questType, const std::string& mapName,
                                       bool create) {
    DailyQuestData& quests = Data().dailyQuestData;
    // Generic because the maps have different key types: a map name for PlayInMap, a QuestType for
    // the others. The map is taken by reference so that Add reaches the stored record, and the
    // returned handle shares the stored object, which lets callers write through it.
    auto find = [create](auto& map, const auto& key) {
        Shared<DailyQuestProgress> found = map.GetValueByKey(key);
        if (!found && create) {
            found = Shared<DailyQuestProgress>::Make();
            map.Add(key, found);
        }
        return found;
    };
    // Only this type looks at mapName; for the others the argument is ignored, which is why it can
    // default to an empty string.
    if (questType == QuestType::PlayInMap)
        return find(quests.playInMapQuestProgress, mapName);
    // Kept apart from the daily map because CheckLastDayLogin does not clear this one: progress on
    // created characters carries over to the next day.
    if (questType == QuestType::MakeCharacter)
        return find(quests.normalQuestProgress, questType);
    return find(quests.dailyQuestProgress, questType);
}

/// Steps 2 and 3 of a character save: grows the list to index + 1 and writes entry index.
Shared<CharacterInfor> WriteCharacter(CharacterData& data, int index,
                                      const UserDataService::ClothingMap& clothingData,
                                      BodySize bodySize, int bodyColorID, int hairColorID,
                                      int leftHandObj, int rightHandObj) {
    // The index must not be negative. Both callers refuse that first, because the growing loop
    // would add nothing for -1 and the conversion to an unsigned index would then reach far
    // outside the list.
    auto& list = data.characterInfors;
    // The gap is filled as well: with one entry stored and index 3, three entries are added, so
    // slots 1 and 2 exist without having been saved.
    while (static_cast<int>(list.size()) < index + 1)
        list.push_back(Shared<CharacterInfor>::Make());
    // A reference to the slot itself, so that a null handle found there is replaced inside the
    // list and not just in a local copy.
    Shared<CharacterInfor>& entry = list[static_cast<std::size_t>(index)];
    if (!entry)
        entry = Shared<CharacterInfor>::Make();
    entry->characterID = index;
    entry->bodySize = bodySize;
    entry->bodyColorID = bodyColorID;
    entry->hairColorID = hairColorID;
    // Only -2 means "leave as is"; other values, -1 included, are stored. On an entry created just
    // above, -2 leaves the default hand of a new CharacterInfor.
    if (leftHandObj != -2)
        entry->leftHandObj = leftHandObj;
    if (rightHandObj != -2)
        entry->rightHandObj = rightHandObj;
    entry->clothingDict.CloneFrom(clothingData);
    return entry;
}

// Null has two causes that callers cannot tell apart: an index outside the list, negative ones
// included, or a slot that holds a null handle.
Shared<CharacterInfor> At(const CharacterData& data, int index) {
    if (index < 0 || index >= static_cast<int>(data.characterInfors.size()))
        return nullptr;
    return data.characterInfors[static_cast<std::size_t>(index)];
}

}  // namespace

int UserDataService::GetMusicVolume() {
    return Data().musicVolume;
}
int UserDataService::GetSoundVolume() {
    return Data().soundVolume;
}
// Changes the stored switch only. The audible volume is set through QuickAudio, which UIManager
// calls when the settings load or a slider moves.
void UserDataService::SetMusicVolume(int volume) {
    Data().musicVolume = volume;
}
void UserDataService::SetSoundVolume(int volume) {
    Data().soundVolume = volume;
}

void UserDataService::AddGold(int gold) {
    // The sum has to be stored before the refresh, because the counter fetches its target through
    // GetGold during that call.
    Data().gold += gold;
    RefreshGold(false);
}

int UserDataService::GetGold() {
    return Data().gold;
}

void UserDataService::SpentGold(int gold) {
    Data().gold -= gold;
    RefreshGold(true);
}

void UserDataService::TrySpentGold(int price, const Callback& callback) {
    // Having exactly the price is enough: 10 gold pays for a price of 10 and leaves 0. On refusal
    // the callback is dropped, not kept for later.
    if (Data().gold < price) {
        ShowClaimGold();
        return;
    }
    // The gold is taken before the callback runs, so code in the callback already sees the reduced
    // amount. An empty callback is allowed.
    SpentGold(price);
    if (callback)
        callback();
}

void UserDataService::SaveCharacterData(int index, const ClothingMap& clothingData,
                                        BodySize bodySize, int bodyColorID, int hairColorID,
                                        int leftHandObj, int rightHandObj) {
    engine::Debug::Log(engine::Format("Save user character: index-{0}, data-{1}", index,
                                      static_cast<int>(clothingData.dicts.size())));
    if (index < 0) {
        engine::Debug::LogError("SaveCharacterData: index " + std::to_string(index) +
                                " is negative; nothing saved");
        return;
    }
    Shared<CharacterInfor> entry =
        WriteCharacter(Data().characterData, index, clothingData, bodySize, bodyColorID,
                       hairColorID, leftHandObj, rightHandObj);
    // The handle shares the stored entry, so this marks the saved character. Preset looks go
    // through the same writer but do not get this mark.
    entry->userCharacter = true;
    // Counted after the write so that the character just saved is included.
    const int count = UserCharacterCount();
    // Can be dereferenced directly because the lookup returns a zero record when the quest has
    // none yet.
    const int stored = GetDailyQuestProgress(QuestType::MakeCharacter)->currentProgress;
    engine::Debug::Log("user char: " + std::to_string(count) +
                       " - Character Quest: " + std::to_string(stored));
    // Progress only rises here. With 2 stored and 3 characters it becomes 3; if the count later
    // falls to 2, the stored 3 stays and no event is raised.
    if (stored < count) {
        engine::Debug::Log("Update quest");
        UpdateQuestProgress(QuestType::MakeCharacter, count);
        // Raised after the new progress is stored, so a listener that reads the record gets the
        // new number.
        DailyQuestEvent::UpdateUI();
    }
}

int UserDataService::UserCharacterCount() {
    int count = 0;
    // The length of the list would not do as the count, since it can hold null slots and slots
    // added only to fill a gap.
    for (const Shared<CharacterInfor>& c : Data().characterData.characterInfors) {
        if (c && (!c->clothingDict.dicts.empty() || c->bodyColorID != 0 ||
                  c->bodySize != BodySize::Big)) {
            ++count;
        }
    }
    return count;
}

UserDataService::ClothingMap* UserDataService::GetCharacterData(int index) {
    auto& list = Data().characterData.characterInfors;
    engine::Debug::Log(std::to_string(list.size()) + "-" + std::to_string(index));
    Shared<CharacterInfor> entry = At(Data().characterData, index);
    // The pointer leads into the stored entry, so edits through it change the record. It holds no
    // share of the entry: do not keep it beyond the point where that slot may be replaced or
    // removed.
    return entry ? &entry->clothingDict : nullptr;
}

void UserDataService::SaveCharacterAvailableChangeData(int index, const ClothingMap& clothingData,
                                                       BodySize bodySize, int bodyColorID,
                                                       int hairColorID, int leftHandObj,
                                                       int rightHandObj) {
    if (index < 0) {
        engine::Debug::LogError("SaveCharacterAvailableChangeData: index " + std::to_string(index) +
                                " is negative; nothing saved");
        return;
    }
    WriteCharacter(Data().characterAvailableChangeData, index, clothingData, bodySize, bodyColorID,
                   hairColorID, leftHandObj, rightHandObj);
}

// A result that is not null does not prove that this look was saved: saving index 5 first also
// creates entries 0 to 4.
Shared<CharacterInfor> UserDataService::GetCharacterAvailableChangeData(int index) {
    return At(Data().characterAvailableChangeData, index);
}

Shared<CharacterInfor> UserDataService::GetChar(int index) {
    return At(Data().characterData, index);
}

// An entry's position is its editor slot, so removing or reordering entries through this reference
// changes which slot each later character belongs to.
std::vector<Shared<CharacterInfor>>& UserDataService::UserCharacter() {
    return Data().characterData.characterInfors;
}

bool UserDataService::CharacterAvailableUnlocked(int index) {
    return ListContains(Data().characterAvailableUnlocked, index);
}
void UserDataService::UnlockCharacterAvailable(int index) {
    Data().characterAvailableUnlocked.push_back(index);
}

bool UserDataService::CheckClothingUnlocked(const std::string& name) {
    return ListContains(Data().unlockedClothing, name);
}
void UserDataService::UnlockClothing(const std::string& name) {
    Data().unlockedClothing.push_back(name);
}

void UserDataService::TryUnlockClothing(int price, const std::string& name,
                                        const Callback& callback) {
    if (Data().gold < price) {
        ShowClaimGold();
        return;
    }
    SpentGold(price);
    // The key is stored before the callback, so a callback that asks CheckClothingUnlocked gets
    // true. Whether the item is already owned is not tested here; that is for the caller to ask.
    Data().unlockedClothing.push_back(name);
    if (callback)
        callback();
}

bool UserDataService::CheckCharacterSlotUnlocked(int id) {
    return ListContains(Data().characterSlotUnlocked, id);
}
void UserDataService::UnlockCharacterSlot(int id) {
    Data().characterSlotUnlocked.push_back(id);
}

bool UserDataService::CheckMapUnlocked(const std::string& name) {
    return ListContains(Data().unlockedMaps, name);
}
// Stores only the building's name in the unlock list; its layout is stored by SetMapData.
void UserDataService::SaveMapData(const std::string& mapName) {
    if (!CheckMapUnlocked(mapName))
        Data().unlockedMaps.push_back(mapName);
}

void UserDataService::test() {
    for (const std::string& name : Data().unlockedMaps)
        engine::Debug::Log(name);
}

void UserDataService::CheckLastDayLogin() {
    UserData& data = Data();
    const engine::DateTime last = Tessik::TimeUtility::StringToDateTime(data.lastDayLogin);
    const engine::DateTime now = Tessik::TimeUtility::GetCurrentLocalTime();
    // Compares calendar dates, not elapsed hours: from 23:59 to 00:01 is a new day, while 00:01 to
    // 23:59 is not. A clock set back to an earlier day does not count as new either.
    if (now.Date() > last.Date()) {
        // The clearing has to come before the Login update at the end, because Login is kept in
        // this same map and would be wiped.
        data.dailyQuestData.dailyQuestProgress.Clear();
        data.dailyQuestData.playInMapQuestProgress.Clear();
        // Moves the stamp forward so that another check on the same day does not clear progress
        // made since.
        data.lastDayLogin = Tessik::TimeUtility::DateTimeToString(now);
    } else if (data.firstLogin) {
        return;
    }
    // Also reached on a repeated check the same day while firstLogin is false. That changes
    // nothing further, because the value is set to 1 and not added to.
    UpdateQuestProgress(QuestType::Login, 1);
}

Shared<DailyQuestProgress> UserDataService::GetDailyQuestProgress(QuestType questType,
                                                                  const std::string& mapName) {
    Shared<DailyQuestProgress> found = QuestRecord(questType, mapName, false);
    return found ? found : Shared<DailyQuestProgress>::Make();
}

void UserDataService::UpdateQuestProgress(QuestType questType, int progress,
                                          const std::string& mapName) {
    QuestRecord(questType, mapName, true)->currentProgress = progress;
}

// Chosen over the overload above when no number is given: a call with only the quest type adds 1,
// while a call with the type and 5 sets the progress to 5.
void UserDataService::UpdateQuestProgress(QuestType questType, const std::string& mapName) {
    QuestRecord(questType, mapName, true)->currentProgress += 1;
}

void UserDataService::UpdateQuestProgressByTime(QuestType questType, const std::string& mapName) {
    Shared<DailyQuestProgress> record = QuestRecord(questType, mapName, true);
    // The fraction is cut off, so 150 seconds give 2. The accumulated time is kept, and the old
    // progress is overwritten, so steps added by the counting overload are lost on the same quest.
    record->currentProgress = static_cast<int>(record->time / 60);
}

void UserDataService::UpdateDailyProgress(QuestType questType, const std::string& mapName) {
    QuestRecord(questType, mapName, true)->dailyProgress += 1;
}

// Only the seconds change; currentProgress follows when UpdateQuestProgressByTime is called.
void UserDataService::UpdateDailyQuestTime(QuestType questType, float time,
                                           const std::string& mapName) {
    QuestRecord(questType, mapName, true)->time += time;
}

void UserDataService::SetDailyQuestTime(QuestType questType, float newTime,
                                        const std::string& mapName) {
    QuestRecord(questType, mapName, true)->time = newTime;
}

bool UserDataService::ItemInBuildingUnlocked(int id) {
    return ListContains(Data().itemInBuilding, id);
}
void UserDataService::UnlockItemInBuilding(int id) {
    Data().itemInBuilding.push_back(id);
}

Shared<MapData> UserDataService::GetMapData(const std::string& mapName) {
    return Data().mapData.GetValueByKey(mapName);
}

void UserDataService::SetMapData(const std::string& mapName, const Shared<MapData>& mapData) {
    // The final true lets the call add the map when it has no entry yet. The same flag is used for
    // tutorial steps.
    Data().mapData.SetValueByKey(mapName, mapData, true);
}

int UserDataService::GetCurrentTutorialStep(SceneTutorial sceneTutorial) {
    // A track that was never stored and one stored at step 0 give the same answer.
    return Data().tutorialStep.GetValueByKey(sceneTutorial);
}

void UserDataService::SetTutorialStep(SceneTutorial sceneTutorial, int step) {
    Data().tutorialStep.SetValueByKey(sceneTutorial, step, true);
}

bool UserDataService::CharacterAnimationUnlocked(const std::string& clipName) {
    return ListContains(Data().characterAnimationUnlocked, clipName);
}
void UserDataService::UnlockCharacterAnimation(const std::string& clipName) {
    Data().characterAnimationUnlocked.push_back(clipName);
}

bool UserDataService::CheckPointed(int checkPoint) {
    return ListContains(Data().checkPoint, checkPoint);
}
void UserDataService::SaveCheckPoint(int checkPoint) {
    Data().checkPoint.push_back(checkPoint);
}

// This total and the seconds per building are separate figures; updating one does not touch the
// other.
float UserDataService::GetPlayTime() {
    return Data().playTime;
}
void UserDataService::AdditionPlayTime(float time) {
    Data().playTime += time;
}
void UserDataService::SetPlayTime(float time) {
    Data().playTime = time;
}

int UserDataService::PlayTimeTrackingStep() {
    return Data().playTimeTackingStep;
}
void UserDataService::NextPlayTimeTrackingStep() {
    Data().playTimeTackingStep += 1;
}

int UserDataService::GetPlayTimeInBuilding(const std::string& buildingName) {
    return Data().playTimeInBuilding.GetValueByKey(buildingName);
}

void UserDataService::UpdatePlayTimeInBuilding(const std::string& buildingName, int time) {
    auto& map = Data().playTimeInBuilding;
    // Adds to what is stored: 30 seconds plus 12 become 42, while a building met for the first
    // time starts at 12.
    if (map.Contains(buildingName)) {
        map.SetValueByKey(buildingName, map.GetValueByKey(buildingName) + time);
    } else {
        map.Add(buildingName, time);
    }
}
