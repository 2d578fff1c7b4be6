/*
 * Fills the type registry with the foundation's components, records and enums, then gives the
 * current asset store a loader for DailyQuestSO. One public function does part of the work itself
 * and passes the same registry to four local helpers for the rest. Components and records are
 * given a text name, while enums are registered by type alone. The registry comes from the caller
 * but the store is looked up, so the right engine must be current at the call.
 */
#include "foundation/FoundationTypes.h"

#include "foundation/framework/AssetReference.h"
#include "foundation/framework/AudioClipType.h"
#include "foundation/framework/AudioManager.h"
#include "foundation/framework/ObjectPoolingManager.h"
#include "foundation/framework/SoundDictionary.h"
#include "foundation/framework/TessikOmnipotent.h"
#include "foundation/framework/TimerManager.h"
#include "foundation/framework/comp/TabGroup.h"
#include "foundation/framework/comp/TabNavigation.h"
#include "foundation/framework/comp/UIElement.h"
#include "foundation/game/CharacterInfor.h"
#include "foundation/game/DailyQuestData.h"
#include "foundation/game/DailyQuestSO.h"
#include "foundation/game/DataAssetManager.h"
#include "foundation/game/GameEnums.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/MapData.h"
#include "foundation/game/UIInvertMask.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UIType.h"
#include "foundation/game/UserData.h"
#include "foundation/game/analytics/BuildingTracking.h"
#include "foundation/game/analytics/ClickLogCheckPoint.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/ClickCallUIEvent.h"
#include "foundation/game/events/ClothingEvent.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "foundation/game/events/ToggleColiderEvent.h"
#include "foundation/game/events/UIEvent.h"
#include "foundation/game/scene/CallLoadingScene.h"
#include "foundation/game/scene/EnableToggleObject.h"
#include "foundation/game/scene/InternetCheck.h"
#include "foundation/game/scene/LoadSceneManager.h"
#include "foundation/game/scene/UIMenu.h"
#include "platform/data/Data.h"

namespace {

// Enum calls pass no text name, unlike the Component and Record calls. The enums are spread over
// all four helpers, so look through each of them before adding one, to keep a type from being
// registered twice.
void RegisterStoredEnums(engine::TypeRegistry& registry) {
    registry.Enum<CustomType>();
    registry.Enum<BodySize>();
    registry.Enum<UnlockBy>();
    registry.Enum<QuestType>();
    registry.Enum<SceneTutorial>();
    registry.Enum<MainAnimType>();
}

void RegisterUiEnums(engine::TypeRegistry& registry) {
    registry.Enum<UIType>();
    registry.Enum<DailyQuestEventType>();
}

// These types live in the Tessik namespace but are named without it: data files say
// "AudioManager", not "Tessik::AudioManager". A new type here therefore needs a name that no type
// outside the namespace already uses.
void RegisterServiceHubTypes(engine::TypeRegistry& registry) {
    registry.Component<Tessik::TessikOmnipotent>("TessikOmnipotent");
    registry.Component<Tessik::AudioManager>("AudioManager");
    registry.Component<Tessik::WorldAudioSource>("WorldAudioSource");
    registry.Component<Tessik::ObjectPoolingManager>("ObjectPoolingManager");
    registry.Component<Tessik::TimerManager>("TimerManager");
    registry.Record<Tessik::SoundDictionary>("SoundDictionary");
    registry.Record<Tessik::AssetReference>("AssetReference");
    registry.Enum<Tessik::AudioClipType>();
}

// Components, a record and an enum are mixed here, so the call must be picked by the kind of type:
// PlayTimeTracking goes in as a record beside the GamePlayManager component.
void RegisterGameShellTypes(engine::TypeRegistry& registry) {
    registry.Component<GamePlayManager>("GamePlayManager");
    registry.Record<PlayTimeTracking>("PlayTimeTracking");
    registry.Component<ClickCallUIEvent>("ClickCallUIEvent");
    registry.Component<ToggleColiderEvent>("ToggleColiderEvent");
    registry.Component<ClothingEvent>("ClothingEvent");
    registry.Enum<UIEventType>();
}

}  // namespace

// The quoted names are what scene and data files refer to. Renaming a C++ class leaves those files
// readable as long as its string stays the same, while changing a string cuts off the files that
// use the old one.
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

    // As with the other Tessik types, the names leave out the namespace, here Tessik::Comp.
    registry.Component<Tessik::Comp::UIElement>("UIElement");
    registry.Component<Tessik::Comp::TabNavigation>("TabNavigation");
    registry.Record<Tessik::Comp::TabGroup>("TabGroup");
    registry.Component<LoadSceneManager>("LoadSceneManager");
    registry.Component<CallLoadingScene>("CallLoadingScene");
    registry.Component<InternetCheck>("InternetCheck");
    registry.Component<EnableToggleObject>("EnableToggleObject");
    registry.Component<UIMenu>("UIMenu");
    registry.Component<EmptyComponent>("EmptyComponent");
    registry.Component<ComprehensiveService>("ComprehensiveService");
    registry.Component<BuildingTracking>("BuildingTracking");
    registry.Component<ClickLogCheckPoint>("ClickLogCheckPoint");
    registry.Component<DataAssetManager>("DataAssetManager");
    registry.Component<UIInvertMask>("UIInvertMask");

    RegisterStoredEnums(registry);
    RegisterUiEnums(registry);
    RegisterServiceHubTypes(registry);
    RegisterGameShellTypes(registry);

    engine::AssetStore& store = engine::AssetStore::Current();
    // The loader belongs to the store and not to the registry, so it may already be there when
    // this function runs again with another registry. The check keeps one loader per store.
    // DailyQuestSO is looked up by its C++ type and so has no text name here.
    if (!store.HasLoader(typeid(DailyQuestSO)))
        store.RegisterDataAsset<DailyQuestSO>();
}
