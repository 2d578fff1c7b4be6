/*
 * Keeps a cursor into a list of hair ids together with the catalogue entry of the style on
 * display. SwicthHair moves the cursor and fills that entry through Available; EquipHair reads
 * only the stored entry, so the style put on is the one last shown, not a fresh lookup.
 * PlayParticle and EquipHair are separate calls that both start from Seated. EquipHair also
 * remembers which character belongs to which seated object, to spare the lookup on later sprays.
 */
#include "characters/devices/HairSprayMachine.h"

#include <fmt/format.h>

#include "characters/character/ClothingManager.h"
#include "characters/character/Targeted_Character.h"
#include "characters/character/Targeted_Request.h"
#include "foundation/game/UserDataService.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/receivers/Targeted_Parent.h"

// A step past either end lands on the opposite edge and drops the remainder. With 5 ids, +1 from
// index 4 gives 5 and so 0, -1 from 0 gives 4, and +4 from 3 gives 7 and so also 0.
int HairSprayMachine::GetNextIndex(int step) const {
    const int count = static_cast<int>(_hairIDs.size());
    if (count == 0)
        return -1;
    const int n = _currentIndex + step;
    if (n < 0)
        return count - 1;
    if (n >= count)
        return 0;
    return n;
}

bool HairSprayMachine::Available(int id, std::optional<ClothingInfor>& entry) {
    ClothingManager* catalogue = ClothingManager::Instance();
    std::optional<ClothingInfor> found =
        catalogue ? catalogue->GetClothingInfor(CustomType::Hair, id) : std::nullopt;
    if (!found)
        return false;  // not in the catalogue: counts as locked
    // A Free style short-circuits the test, so the player record is asked only about the others,
    // under a key made of the type name followed by the id.
    if (found->unlockBy != UnlockBy::Free &&
        !UserDataService::CheckClothingUnlocked(CustomTypeName(CustomType::Hair) +
                                                std::to_string(id)))
        return false;
    entry = std::move(found);
    return true;
}

void HairSprayMachine::SwicthHair(int step) {
    const int count = static_cast<int>(_hairIDs.size());
    if (!ClothingManager::Instance())
        engine::Debug::LogWarning("HairSprayMachine: no ClothingManager for '" +
                                  GetSceneObject().Name() + "'");
    // One lap at most: every offered style is looked at once, the current one last.
    const int start = _currentIndex;
    // With three ids of which only index 0 is available, a +1 step from 0 tries 1, 2 and then 0
    // again. An empty list skips the loop, so the -1 from GetNextIndex never reaches the subscript
    // below.
    for (int tried = 0; tried < count; ++tried) {
        _currentIndex = GetNextIndex(step);
        std::optional<ClothingInfor> entry;
        if (!Available(_hairIDs[static_cast<std::size_t>(_currentIndex)], entry))
            continue;
        // The thumb has to be read before the entry is moved into _currentHair.
        if (engine::Image* image = _imageHair.Get())
            image->SetSprite(entry->thumb);
        _currentHair = std::move(entry);
        return;
    }
    // _currentHair was left untouched by the failed search, so the cursor goes back to match it.
    _currentIndex = start;
    engine::Debug::LogWarning(
        fmt::format("HairSprayMachine: no available hair style among the {0} of '{1}'", count,
                    GetSceneObject().Name()));
}

engine::Ref<InteractiveObjects> HairSprayMachine::Seated() const {
    Targeted_Parent* seat = _parent.Get();
    if (!seat) {
        engine::Debug::LogWarning("HairSprayMachine: '" + GetSceneObject().Name() +
                                  "' has no seat (_parent)");
        return {};
    }
    return seat->child();
}

void HairSprayMachine::PlayParticle() {
    if (!Seated())
        return;
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Play();
}

void HairSprayMachine::EquipHair() {
    const engine::Ref<InteractiveObjects> seated = Seated();
    if (!seated)
        return;
    auto cached = _characters.find(seated);
    // A remembered character that has died, or an earlier lookup that found nothing, counts as a
    // miss and is looked up again.
    if (cached == _characters.end() || !cached->second) {
        std::erase_if(_characters, [](const auto& entry) { return !entry.first; });
        engine::Ref<Targeted_Character> found = seated->GetComponent<Targeted_Character>();
        if (!found)
            found = seated->TargetedValue(TargetedEventType::GetCharacter)
                        .AsReceiver<Targeted_Character>();
        // The key may already be present with a dead value, which a plain insert would keep.
        cached = _characters.insert_or_assign(seated, found).first;
    }
    Targeted_Character* character = cached->second.Get();
    engine::Debug::Log("Equip Hair: ");
    if (!character) {
        engine::Debug::LogWarning("HairSprayMachine: '" + seated->GetSceneObject().Name() +
                                  "' on the seat of '" + GetSceneObject().Name() +
                                  "' is no character");
        return;
    }
    if (!_currentHair) {
        engine::Debug::LogWarning("HairSprayMachine: '" + GetSceneObject().Name() +
                                  "' has no available hair style to put on");
        return;
    }
    // A missing _request only warns; the hair is still put on and the quest still advances.
    if (Targeted_Request* request = _request.Get())
        request->TryRequest(*character);
    else
        engine::Debug::LogWarning("HairSprayMachine: '" + GetSceneObject().Name() +
                                  "' has no _request");
    character->EquipItem(_currentHair->assetReference, CustomType::Hair, -1, false);
    UserDataService::UpdateQuestProgress(QuestType::StyleHair, "");
}
