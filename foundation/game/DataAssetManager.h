#pragma once
// DataAssetManager: the scene singleton through which the game reaches the character designer
// data. Indexes come from designer and saved data, so every lookup is checked: a missing asset,
// an index outside its list or an empty list logs an error and gives a neutral value (an empty
// list, white, none, an empty reference, EmotionType::None).

#include <optional>
#include <string>
#include <vector>

#include "characters/character/CharacterDataAssets.h"
#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"

/// The character designer data registry.
class DataAssetManager : public Tessik::Singleton<DataAssetManager> {
  public:
    /// The preset characters (the asset's list itself; an empty list without the asset).
    std::vector<Tessik::Shared<CharacterInfor>>& characterAvailableData();
    /// The slots of a uniformly random outfit form (empty when there is none).
    std::vector<CustomType> RandomForm();
    /// Body colour index (white when out of range).
    engine::Color GetBodyColor(int index);
    /// Hair colour index; transparent black for -1 (white when out of range).
    engine::Color GetItemColor(int index);
    /// How many body colours there are (0 without the asset).
    int BodyColorCount() const;
    /// How many hair colours there are (0 without the asset).
    int ItemColorCount() const;
    /// The face offsets of emotionType, or nothing when the asset does not list it.
    std::optional<EmotionOffsetInfor> GetEmotionOffsetInfor(EmotionType emotionType);
    /// The reference of hand-held item id (an empty reference when out of range).
    Tessik::AssetReference GetHandheldItemAsset(int id);
    /// The request bubble picture of index (none when out of range).
    engine::Sprite* GetRequestSprite(int index);
    /// A uniformly random face of the request kind's list; None when the kind is not listed.
    EmotionType GetRandomRequestEmotionType(CharacterRequestType requestType);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<DataAssetManager>::VisitFields(v);
        v("_characterAvailableSO", _characterAvailableSO);
        v("_characterFormSO", _characterFormSO);
        v("_emotionOffsetSO", _emotionOffsetSO);
        v("_handheldItemSO", _handheldItemSO);
        v("_characterRequetSO", _characterRequetSO);
    }

  private:
    engine::Ref<CharacterAvailableSO> _characterAvailableSO;
    engine::Ref<CharacterFormSO> _characterFormSO;
    engine::Ref<EmotionOffsetSO> _emotionOffsetSO;
    engine::Ref<HandheldItemSO> _handheldItemSO;
    engine::Ref<CharacterRequetSO> _characterRequetSO;
    std::vector<Tessik::Shared<CharacterInfor>> noPresets_;
};
