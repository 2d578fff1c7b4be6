/*
 * Answers lookups into the designer assets for presets, clothing forms, colours, emotion offsets,
 * handheld items and requests. A lookup first resolves its asset reference, then checks the index
 * or key, and falls back to a neutral value such as white, null or None, so callers get a result
 * even when data is missing. Most failures are logged under the operation's name, but some absent
 * entries are normal and stay silent.
 */
#include "foundation/game/DataAssetManager.h"

namespace {

void ReportMissing(const char* operation, const char* asset) {
    engine::Debug::LogError(std::string("DataAssetManager:") + operation + ": no " + asset);
}

// The entry at index, or null with an error naming the operation.
template <class T>
const T* At(const std::vector<T>& list, int index, const char* operation) {
    // The size is cast to int so that a negative index is compared as signed; with 5 entries, 0 to
    // 4 pass.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Debug::LogError(std::string("DataAssetManager:") + operation + ": index " +
                                std::to_string(index) + " out of range (" +
                                std::to_string(list.size()) + " entries)");
        return nullptr;
    }
    // Points into the asset's own list, so callers here copy the value out at once.
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

// Hands out the asset's own list by reference, so a caller's changes to it land in the loaded
// asset.
std::vector<Tessik::Shared<CharacterInfor>>& DataAssetManager::characterAvailableData() {
    if (CharacterAvailableSO* asset = _characterAvailableSO.Get())
        return asset->characterInfors;
    ReportMissing("characterAvailableData", "CharacterAvailableSO");
    noPresets_.clear();
    return noPresets_;
}

std::vector<CustomType> DataAssetManager::RandomForm() {
    CharacterFormSO* asset = _characterFormSO.Get();
    if (!asset) {
        ReportMissing("RandomForm", "CharacterFormSO");
        return {};
    }
    // An empty list has no index to pick, so it must be caught before the random draw.
    if (asset->form.empty()) {
        engine::Debug::LogError("DataAssetManager:RandomForm: the form list is empty");
        return {};
    }
    return asset->form[static_cast<std::size_t>(engine::Random::PickIndex(asset->form.size()))]
        .itemType;
}

// Unlike GetItemColor, -1 has no special meaning here: it is out of range, so it logs an error and
// gives white.
engine::Color DataAssetManager::GetBodyColor(int index) {
    CharacterFormSO* asset = _characterFormSO.Get();
    if (!asset) {
        ReportMissing("GetBodyColor", "CharacterFormSO");
        return engine::Color::White();
    }
    const engine::Color* color = At(asset->color, index, "GetBodyColor");
    return color ? *color : engine::Color::White();
}

engine::Color DataAssetManager::GetItemColor(int index) {
    // -1 means no colour and gives a transparent one without an error, even when the asset is
    // missing.
    if (index == -1)
        return engine::Color::Clear();
    CharacterFormSO* asset = _characterFormSO.Get();
    if (!asset) {
        ReportMissing("GetItemColor", "CharacterFormSO");
        return engine::Color::White();
    }
    const engine::Color* color = At(asset->itemColor, index, "GetItemColor");
    return color ? *color : engine::Color::White();
}

// A missing asset counts as 0 without an error; otherwise valid GetBodyColor indexes run from 0 to
// the count minus 1.
int DataAssetManager::BodyColorCount() const {
    const CharacterFormSO* asset = _characterFormSO.Get();
    return asset ? static_cast<int>(asset->color.size()) : 0;
}

int DataAssetManager::ItemColorCount() const {
    const CharacterFormSO* asset = _characterFormSO.Get();
    return asset ? static_cast<int>(asset->itemColor.size()) : 0;
}

std::optional<EmotionOffsetInfor> DataAssetManager::GetEmotionOffsetInfor(EmotionType emotionType) {
    EmotionOffsetSO* asset = _emotionOffsetSO.Get();
    if (!asset) {
        ReportMissing("GetEmotionOffsetInfor", "EmotionOffsetSO");
        return std::nullopt;
    }
    // An emotion without an offset is a normal case, so it gives nullopt without an error, unlike
    // a missing asset.
    if (!asset->emotionOffset.Contains(emotionType))
        return std::nullopt;
    return asset->emotionOffset.GetValueByKey(emotionType);
}

Tessik::AssetReference DataAssetManager::GetHandheldItemAsset(int id) {
    HandheldItemSO* asset = _handheldItemSO.Get();
    if (!asset) {
        ReportMissing("GetHandheldItemAsset", "HandheldItemSO");
        return {};
    }
    const Tessik::AssetReference* reference =
        At(asset->assetReferences, id, "GetHandheldItemAsset");
    return reference ? *reference : Tessik::AssetReference();
}

engine::Sprite* DataAssetManager::GetRequestSprite(int index) {
    CharacterRequetSO* asset = _characterRequetSO.Get();
    if (!asset) {
        ReportMissing("GetRequestSprite", "CharacterRequetSO");
        return nullptr;
    }
    const engine::Ref<engine::Sprite>* sprite = At(asset->requestSpr, index, "GetRequestSprite");
    // Null can also mean that the entry exists but its sprite reference is empty; that case logs
    // nothing here.
    return sprite ? sprite->Get() : nullptr;
}

EmotionType DataAssetManager::GetRandomRequestEmotionType(CharacterRequestType requestType) {
    CharacterRequetSO* asset = _characterRequetSO.Get();
    if (!asset) {
        ReportMissing("GetRandomRequestEmotionType", "CharacterRequetSO");
        return EmotionType::None;
    }
    // A request type without an entry quietly gives None, while an entry with an empty list is
    // logged below as a data error.
    if (!asset->requestEmotionTypes.Contains(requestType))
        return EmotionType::None;
    const std::vector<EmotionType> faces = asset->requestEmotionTypes.GetValueByKey(requestType);
    if (faces.empty()) {
        engine::Debug::LogError(
            "DataAssetManager:GetRandomRequestEmotionType: empty list for request " +
            std::to_string(static_cast<int>(requestType)));
        return EmotionType::None;
    }
    return faces[static_cast<std::size_t>(engine::Random::PickIndex(faces.size()))];
}
