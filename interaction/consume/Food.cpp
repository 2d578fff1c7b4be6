#include "interaction/consume/Food.h"

#include "foundation/game/UserDataService.h"

void Food::EatAndDrink(const std::function<void(HandType)>& release) {
    if (_isWater) {
        ToggleCollider(true);
        UserDataService::UpdateQuestProgress(QuestType::GiveCharacterADrink);
        return;
    }
    if (release)
        release(_handType);
    GetSceneObject().SetActive(false);
    UserDataService::UpdateQuestProgress(QuestType::FeedCharacter);
}

void Food::ToggleCollider(bool on) {
    engine::Debug::Log(on ? "True" : "False");
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* live = collider.Get())
            live->SetEnabled(on);
}
