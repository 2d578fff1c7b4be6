#include "foundation/FoundationTypes.h"

#include "data/Data.h"
#include "foundation/game/CharacterInfor.h"
#include "foundation/game/DailyQuestData.h"
#include "foundation/game/DailyQuestSO.h"
#include "foundation/game/GameEnums.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/MapData.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UIType.h"
#include "foundation/game/UserData.h"
#include "foundation/game/events/DailyQuestEvent.h"

namespace {

void RegisterStoredEnums(engine::TypeRegistry& registry) {
    registry.Enum<CustomType>({{"Backpack", CustomType::Backpack},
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
                               {"BodySize", CustomType::BodySize}});
    registry.Enum<BodySize>({{"Big", BodySize::Big}, {"Small", BodySize::Small}});
    registry.Enum<UnlockBy>(
        {{"Free", UnlockBy::Free}, {"Gold", UnlockBy::Gold}, {"Ads", UnlockBy::Ads}});
    registry.Enum<QuestType>({{"Login", QuestType::Login},
                              {"Online", QuestType::Online},
                              {"MakeCharacter", QuestType::MakeCharacter},
                              {"PlayInMap", QuestType::PlayInMap},
                              {"FeedCharacter", QuestType::FeedCharacter},
                              {"GiveCharacterADrink", QuestType::GiveCharacterADrink},
                              {"CureCharacter", QuestType::CureCharacter},
                              {"StyleHair", QuestType::StyleHair}});
    registry.Enum<SceneTutorial>({{"MainScene", SceneTutorial::MainScene},
                                  {"Home", SceneTutorial::Home},
                                  {"CreateCharacter", SceneTutorial::CreateCharacter}});
    registry.Enum<MainAnimType>(
        {{"Stand", MainAnimType::Stand}, {"Sit", MainAnimType::Sit}, {"Down", MainAnimType::Down}});
}

void RegisterUiEnums(engine::TypeRegistry& registry) {
    registry.Enum<UIType>({{"HomeResetBtn", UIType::HomeResetBtn},
                           {"ShowCharacterBarBtn", UIType::ShowCharacterBarBtn},
                           {"DeleteCharacterBtn", UIType::DeleteCharacterBtn},
                           {"DailyQuestBtn", UIType::DailyQuestBtn},
                           {"CreateCharacterBtn", UIType::CreateCharacterBtn},
                           {"Home", UIType::Home},
                           {"GamePlay", UIType::GamePlay},
                           {"CharacterCustomPanel", UIType::CharacterCustomPanel},
                           {"CharacterAnimationPanel", UIType::CharacterAnimationPanel},
                           {"DeleteCharacterPanel", UIType::DeleteCharacterPanel},
                           {"DailyQuestPanel", UIType::DailyQuestPanel},
                           {"NoVideo", UIType::NoVideo},
                           {"NoInternet", UIType::NoInternet},
                           {"WatchAdClaimGold", UIType::WatchAdClaimGold},
                           {"BreakAd", UIType::BreakAd}});
    registry.Enum<DailyQuestEventType>(
        {{"StartPlayBuilding", DailyQuestEventType::StartPlayBuilding},
         {"UpdateUI", DailyQuestEventType::UpdateUI}});
}

}  // namespace

void RegisterFoundationTypes(engine::TypeRegistry& registry) {
    registry.Component<UIManager>("UIManager");
    registry.Component<GameManager>("GameManager");
    registry.Component<NormalQuestSO>("NormalQuestSO");

    registry.Record<UserData>("UserData");
    registry.Record<CharacterData>("CharacterData");
    registry.Record<CharacterInfor>("CharacterInfor");
    registry.Record<DailyQuestData>("DailyQuestData");
    registry.Record<DailyQuestProgress>("DailyQuestProgress");
    registry.Record<MapData>("MapData");
    registry.Record<CharacterInMap>("CharacterInMap");
    registry.Record<DailyQuestInfor>("DailyQuestInfor");

    RegisterStoredEnums(registry);
    RegisterUiEnums(registry);

    engine::AssetStore& store = engine::AssetStore::Current();
    if (!store.HasLoader(typeid(DailyQuestSO)))
        store.RegisterDataAsset<DailyQuestSO>();
}
