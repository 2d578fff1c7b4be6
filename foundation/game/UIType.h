#pragma once
// UIType: the keys of the panel registry of UIManager (buttons 0 to 4, panels from 101).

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
