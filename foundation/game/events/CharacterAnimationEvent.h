#pragma once
// CharacterAnimationEvent: drives the character animation system (play a clip, select a
// character, switch posture, reload the bar). A raiser writes its fields into the shared record
// `e` (the other fields keep their earlier values) and publishes a copy on the event bus. Object
// fields are handles: a field left from an earlier raise reads as none once its object is gone.

#include <set>
#include <string>

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"

namespace engine {
class Animator;
}
class Targeted_Character;
class ClipInforSO;
class Drop_Item;

/// The kinds of character-animation events.
enum class CharacterAnimationEventType : int {
    PlayAnim = 0,
    SelectCharacter = 1,
    SwicthMainAnimType = 2,
    ReloadCharacterAnim = 3,
    SwitchAnimTab = 4,
    ShowAnimBar = 5,
    HideAnimBar = 6
};

/// The character-animation event record.
struct CharacterAnimationEvent {
    CharacterAnimationEventType EventType = CharacterAnimationEventType::PlayAnim;
    std::string animName;
    engine::Ref<engine::Animator> charAnimator;
    MainAnimType mainAnimType = MainAnimType{};
    std::set<int> animGroupIDs;
    engine::Ref<Targeted_Character> character;
    engine::Ref<ClipInforSO> clipInfor;
    engine::Ref<Drop_Item> dropItem;
    int dir = 0;
    bool hideEmoBar = false;

    CharacterAnimationEvent() = default;
    /// A record with all its fields.
    CharacterAnimationEvent(CharacterAnimationEventType eventType, std::string animName,
                            engine::Ref<engine::Animator> charAnimator, MainAnimType mainAnimType,
                            std::set<int> animGroupIDs, engine::Ref<Targeted_Character> character,
                            engine::Ref<ClipInforSO> clipInfor, engine::Ref<Drop_Item> dropItem,
                            int dir, bool hideEmoBar);

    /// The shared record the raisers write into.
    static CharacterAnimationEvent e;

    /// Raises PlayAnim with the clip (dropItem unchanged).
    static void PlayAnim(const std::string& animName, engine::Ref<ClipInforSO> clipInfor);
    /// Raises PlayAnim with the clip and the food item it consumes.
    static void PlayAnim(const std::string& animName, engine::Ref<ClipInforSO> clipInfor,
                         engine::Ref<Drop_Item> dropItem);
    /// Raises SelectCharacter with the character and its animator.
    static void SelectCharacter(engine::Ref<engine::Animator> charAnimator,
                                engine::Ref<Targeted_Character> character);
    /// Raises SwicthMainAnimType with the new posture.
    static void SwicthMainAnimType(MainAnimType mainAnimType);
    /// Raises ReloadCharacterAnim with the clip groups, the posture and the emotion-bar flag.
    static void ReloadCharacterAnim(const std::set<int>& animGroupIDs, MainAnimType mainAnimType,
                                    bool hideEmoBar);
    /// Raises SwitchAnimTab with the direction (-1 or 1).
    static void SwitchAnimTab(int dir);
    /// Raises ShowAnimBar.
    static void ShowAnimBar();
    /// Raises HideAnimBar.
    static void HideAnimBar();
};
