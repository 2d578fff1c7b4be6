/*
 * Lookups and draws both reach a slot's list through one helper, which logs an error when the
 * catalogue itself is absent. A draw first collects the list positions that may be used, picks one
 * of them, and then reads the entry at that position of the same list. Entries are handed out as
 * copies.
 */
#include "characters/character/ClothingManager.h"

#include <vector>

#include "foundation/game/UserDataService.h"

ClothingSO::SlotEntries* ClothingManager::Entries(CustomType slot, const char* operation) {
    ClothingSO* catalogue = _clothingSO.Get();
    if (!catalogue) {
        engine::Debug::LogError(std::string(operation) + ": no clothing catalogue");
        return nullptr;
    }
    return catalogue->Slot(slot);
}

std::optional<ClothingInfor> ClothingManager::GetClothingInfor(CustomType slot, int id) {
    ClothingSO::SlotEntries* entries = Entries(slot, "GetClothingInfor");
    if (!entries)
        return std::nullopt;
    // Scans in list order, so the first entry wins if an id is listed twice.
    for (const auto& entry : entries->dicts)
        if (entry.Key == id)
            return entry.Value;
    return std::nullopt;
}

std::optional<ClothingInfor> ClothingManager::RandomClothing(CustomType slot) {
    return RandomClothing(slot, 0);
}

std::optional<ClothingInfor> ClothingManager::RandomClothing(CustomType slot, int oldId) {
    ClothingSO::SlotEntries empty;
    ClothingSO::SlotEntries* entries = Entries(slot, "RandomClothing");
    // A null list has two causes. A missing catalogue is already logged, so the draw ends here; a
    // slot absent from the catalogue goes on with the empty list, so that RandomIndex gives its
    // warning.
    if (!entries && !_clothingSO)
        return std::nullopt;
    ClothingSO::SlotEntries& list = entries ? *entries : empty;
    const int index = RandomIndex(slot, list, oldId);
    if (index < 0)
        return std::nullopt;
    return list.dicts[static_cast<std::size_t>(index)].Value;
}

int ClothingManager::RandomIndex(CustomType slot, ClothingSO::SlotEntries& entries,
                                 int excludedId) {
    // Drawing among the available positions has the odds of redrawing until one is available,
    // and ends when none is.
    std::vector<int> available;
    for (std::size_t i = 0; i < entries.dicts.size(); ++i) {
        const auto& entry = entries.dicts[i];
        if (entry.Key < 0 || entry.Key == excludedId)
            continue;
        if (entry.Value.unlockBy != UnlockBy::Free &&
            !UserDataService::CheckClothingUnlocked(ClothingUnlockKey(slot, entry.Key)))
            continue;
        available.push_back(static_cast<int>(i));
    }
    if (available.empty()) {
        engine::Debug::LogWarning("RandomIndex: no available clothing for slot " +
                                  CustomTypeName(slot) + " other than id " +
                                  std::to_string(excludedId));
        return -1;
    }
    // The pick indexes available, not entries: with positions 0, 2 and 5 available, a pick of 1
    // returns 2, which is a list position and not a clothing id.
    return available[static_cast<std::size_t>(engine::Random::PickIndex(available.size()))];
}
