#pragma once
// CharacterOnStateEvent: what a character's animation states report (eating, taking a garment
// off, moving the held item to a clip's pose and back, faces and sounds). A raiser writes only
// the fields of its own operation into the shared record `e` (the others keep the values of
// earlier raises) and publishes a copy of the whole record on the event bus. Every raiser writes
// the animator that runs the state, so the report reaches that animator's character; a raise
// without an animator is meant for the selected character.

#include <string>

#include "characters/character/EmotionType.h"
#include "foundation/framework/AudioClipType.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// The kinds of animation-state reports.
enum class CharacterOnStateEventType : int {
    EatAndDrink = 0,
    UnequipItem = 1,
    StartUpdateTranformOffset = 2,
    ReturnUpdateTranformOffset = 3,
    SwicthEmotion = 4,
    SwitchEmotionAfterEating = 5,
    PlaySFX = 6,
};

/// The names of CharacterOnStateEventType values, as data files spell them.
inline constexpr engine::EnumName<CharacterOnStateEventType> kCharacterOnStateEventTypeNames[] = {
    {"EatAndDrink", CharacterOnStateEventType::EatAndDrink},
    {"UnequipItem", CharacterOnStateEventType::UnequipItem},
    {"StartUpdateTranformOffset", CharacterOnStateEventType::StartUpdateTranformOffset},
    {"ReturnUpdateTranformOffset", CharacterOnStateEventType::ReturnUpdateTranformOffset},
    {"SwicthEmotion", CharacterOnStateEventType::SwicthEmotion},
    {"SwitchEmotionAfterEating", CharacterOnStateEventType::SwitchEmotionAfterEating},
    {"PlaySFX", CharacterOnStateEventType::PlaySFX},
};
/// The name table of CharacterOnStateEventType.
constexpr std::span<const engine::EnumName<CharacterOnStateEventType>> EnumNames(
    CharacterOnStateEventType) {
    return kCharacterOnStateEventTypeNames;
}

/// The animation-state report record.
struct CharacterOnStateEvent {
    CharacterOnStateEventType EventType = CharacterOnStateEventType::EatAndDrink;
    CustomType itemType = CustomType{};
    std::string animName;
    EmotionType emotionType = EmotionType::None;
    engine::Ref<engine::Animator> animator;
    Tessik::AudioClipType clipType = Tessik::AudioClipType::None;
    bool multiClip = false;

    CharacterOnStateEvent() = default;
    /// A record with all its fields.
    CharacterOnStateEvent(CharacterOnStateEventType eventType, CustomType itemType,
                          std::string animName, EmotionType emotionType,
                          engine::Ref<engine::Animator> animator, Tessik::AudioClipType clipType,
                          bool multiClip);

    /// The shared record the raisers write into.
    static CharacterOnStateEvent e;

    /// Raises kind with the animator that runs the state (none: the selected character's) and
    /// whatever the earlier raises left in the other fields.
    static void OnEvent(CharacterOnStateEventType kind,
                        engine::Ref<engine::Animator> animator = nullptr);
    /// Raises UnequipItem with the slot and the animator.
    static void UnequipItem(CustomType slot, engine::Ref<engine::Animator> animator = nullptr);
    /// Raises StartUpdateTranformOffset with the clip name and the animator.
    static void StartUpdateTransformOffset(const std::string& name,
                                           engine::Ref<engine::Animator> animator = nullptr);
    /// Raises ReturnUpdateTranformOffset with the clip name and the animator.
    static void ReturnUpdateTransformOffset(const std::string& name,
                                            engine::Ref<engine::Animator> animator = nullptr);
    /// Raises SwicthEmotion with the face and the animator.
    static void SwitchEmotion(EmotionType emotion, engine::Ref<engine::Animator> animator);
    /// Raises SwitchEmotionAfterEating with the face and the animator.
    static void SwitchEmotionAfterEating(EmotionType emotion,
                                         engine::Ref<engine::Animator> animator);
    /// Raises PlaySFX with the sound and the animator.
    static void PlaySFX(Tessik::AudioClipType sound, engine::Ref<engine::Animator> animator);
};
