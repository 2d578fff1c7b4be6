#pragma once
// UIType: the keys of the panel registry of UIManager (buttons 0 to 4, panels from 101).

#include "platform/core/Core.h"

/// A registered button or panel.
enum class UIType : int {
    HomeResetBtn = 0,
    ShowCharacterBarBtn = 1,
    DeleteCharacterBtn = 2,
    DailyQuestBtn = 3,
    CreateCharacterBtn = 4,
    Home = 101,
    GamePlay = 102,
    CharacterCustomPanel = 103,
    CharacterAnimationPanel = 104,
    DeleteCharacterPanel = 105,
    DailyQuestPanel = 106,
    NoVideo = 107,
    NoInternet = 108,
    WatchAdClaimGold = 109,
    BreakAd = 110,
};

/// The names of UIType values, as data files and texts spell them.
inline constexpr engine::EnumName<UIType> kUITypeNames[] = {
    {"HomeResetBtn", UIType::HomeResetBtn},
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
    {"BreakAd", UIType::BreakAd},
};
/// The name table of UIType.
constexpr std::span<const engine::EnumName<UIType>> EnumNames(UIType) {
    return kUITypeNames;
}
