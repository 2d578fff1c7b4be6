#pragma once
// The character designer data assets reached through DataAssetManager: the preset characters,
// the outfit forms and colours, the emotion face offsets, the hand-held items and the request
// pictures. All are read-only at run time.

#include <string>
#include <vector>

#include "characters/character/CharacterRequestType.h"
#include "characters/character/EmotionOffsetInfor.h"
#include "characters/character/EmotionType.h"
#include "foundation/framework/AssetReference.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/CharacterInfor.h"
#include "foundation/game/GameEnums.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// The preset characters; a preset's list position is its characterID.
class CharacterAvailableSO : public engine::Asset {
  public:
    std::vector<Tessik::Shared<CharacterInfor>> characterInfors;

    /// Editor: writes each preset's characterID as its list position.
    void LoadID() {
        for (std::size_t i = 0; i < characterInfors.size(); ++i)
            if (characterInfors[i])
                characterInfors[i]->characterID = static_cast<int>(i);
    }

    template <class V>
    void VisitFields(V& v) {
        v("characterInfors", characterInfors);
    }
};

/// The slots a random outfit fills.
class CharacterForm {
  public:
    std::vector<CustomType> itemType;

    template <class V>
    void VisitFields(V& v) {
        v("itemType", itemType);
    }
};

/// Outfit forms, body colours (by body colour id) and hair colours (by hair colour id).
class CharacterFormSO : public engine::Asset {
  public:
    std::vector<CharacterForm> form;
    std::vector<engine::Color> color;
    std::vector<engine::Color> itemColor;

    template <class V>
    void VisitFields(V& v) {
        v("form", form);
        v("color", color);
        v("itemColor", itemColor);
    }
};

/// The face offsets of each emotion.
class EmotionOffsetSO : public engine::Asset {
  public:
    Tessik::SerializableDictionary<EmotionType, EmotionOffsetInfor> emotionOffset;

    /// Editor validation, run whenever the asset is edited: entry i gets the i-th emotion value
    /// (ascending) as its key, until the entries or the values run out, so designers edit a list
    /// of offsets in emotion order.
    void KeyEntriesInEmotionOrder() {
        const std::size_t values = static_cast<std::size_t>(EmotionType::MeetRequest4) + 1;
        Tessik::SerializableDictionary<EmotionType, EmotionOffsetInfor> keyed;
        keyed.CloneFrom(emotionOffset);
        for (std::size_t i = 0; i < keyed.dicts.size() && i < values; ++i)
            keyed.dicts[i].Key = static_cast<EmotionType>(i);
        emotionOffset.CloneFrom(keyed);  // marks the lookup cache stale
    }

    template <class V>
    void VisitFields(V& v) {
        v("emotionOffset", emotionOffset);
    }
};

/// The addresses of the hand-held item templates; an item's id is its list position.
class HandheldItemSO : public engine::Asset {
  public:
    std::vector<Tessik::AssetReference> assetReferences;

    template <class V>
    void VisitFields(V& v) {
        v("assetReferences", assetReferences);
    }
};

/// Request bubble pictures (by request kind) and the faces shown while asking.
class CharacterRequetSO : public engine::Asset {
  public:
    std::vector<engine::Ref<engine::Sprite>> requestSpr;
    std::vector<EmotionType> emotionTypes;
    Tessik::SerializableDictionary<CharacterRequestType, std::vector<EmotionType>>
        requestEmotionTypes;

    template <class V>
    void VisitFields(V& v) {
        v("requestSpr", requestSpr);
        v("emotionTypes", emotionTypes);
        v("requestEmotionTypes", requestEmotionTypes);
    }
};
