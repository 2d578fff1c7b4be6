#include "characters/CharactersTypes.h"

#include "characters/character/CharacterDataAssets.h"
#include "platform/data/Data.h"

namespace {

template <class T>
void RegisterAsset(engine::AssetStore& store) {
    if (!store.HasLoader(typeid(T)))
        store.RegisterDataAsset<T>();
}

}  // namespace

void RegisterCharactersTypes(engine::TypeRegistry& registry) {
    registry.Record<EmotionOffsetInfor>("EmotionOffsetInfor");
    registry.Record<CharacterForm>("CharacterForm");
    registry.Enum<EmotionType>();
    registry.Enum<CharacterRequestType>();

    engine::AssetStore& store = engine::AssetStore::Current();
    RegisterAsset<CharacterAvailableSO>(store);
    RegisterAsset<CharacterFormSO>(store);
    RegisterAsset<EmotionOffsetSO>(store);
    RegisterAsset<HandheldItemSO>(store);
    RegisterAsset<CharacterRequetSO>(store);
}
