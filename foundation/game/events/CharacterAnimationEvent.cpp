/*
 * Publishes the commands of the character animation system. Each raiser stores its own arguments
 * in the shared record, then RaiseType sets the kind and sends a copy. Since nothing is reset
 * between raises, a subscriber should read only the fields that belong to the EventType it
 * receives. No lock guards the record, so raises must not overlap across threads.
 */
#include "foundation/game/events/CharacterAnimationEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

CharacterAnimationEvent CharacterAnimationEvent::e;

namespace {
using Type = CharacterAnimationEventType;

// Call this last: the copy is taken here, so a field written afterwards would miss this event and
// show up in the next one.
void RaiseType(Type type) {
    CharacterAnimationEvent::e.EventType = type;
    engine::EventBus<CharacterAnimationEvent>::Raise(
        CharacterAnimationEvent(CharacterAnimationEvent::e));
}
}  // namespace

// Handles, text and the set are taken by value and moved in, so a caller passing temporaries
// avoids a second copy.
CharacterAnimationEvent::CharacterAnimationEvent(
    CharacterAnimationEventType eventType, std::string animName,
    engine::Ref<engine::Animator> charAnimator, MainAnimType mainAnimType,
    std::set<int> animGroupIDs, engine::Ref<Targeted_Character> character,
    engine::Ref<ClipInforSO> clipInfor, engine::Ref<Drop_Item> dropItem, int dir, bool hideEmoBar)
    : EventType(eventType),
      animName(std::move(animName)),
      charAnimator(std::move(charAnimator)),
      mainAnimType(mainAnimType),
      animGroupIDs(std::move(animGroupIDs)),
      character(std::move(character)),
      clipInfor(std::move(clipInfor)),
      dropItem(std::move(dropItem)),
      dir(dir),
      hideEmoBar(hideEmoBar) {}

void CharacterAnimationEvent::PlayAnim(const std::string& animName,
                                       engine::Ref<ClipInforSO> clipInfor) {
    e.animName = animName;
    // dropItem is not touched: after a PlayAnim with an item, a call to this overload still
    // carries that item.
    e.clipInfor = std::move(clipInfor);
    RaiseType(Type::PlayAnim);
}

void CharacterAnimationEvent::PlayAnim(const std::string& animName,
                                       engine::Ref<ClipInforSO> clipInfor,
                                       engine::Ref<Drop_Item> dropItem) {
    e.animName = animName;
    e.clipInfor = std::move(clipInfor);
    e.dropItem = std::move(dropItem);
    RaiseType(Type::PlayAnim);
}

void CharacterAnimationEvent::SelectCharacter(engine::Ref<engine::Animator> charAnimator,
                                              engine::Ref<Targeted_Character> character) {
    e.charAnimator = std::move(charAnimator);
    e.character = std::move(character);
    RaiseType(Type::SelectCharacter);
}

void CharacterAnimationEvent::SwicthMainAnimType(MainAnimType mainAnimType) {
    e.mainAnimType = mainAnimType;
    RaiseType(Type::SwicthMainAnimType);
}

void CharacterAnimationEvent::ReloadCharacterAnim(const std::set<int>& animGroupIDs,
                                                  MainAnimType mainAnimType, bool hideEmoBar) {
    e.animGroupIDs = animGroupIDs;
    // SwicthMainAnimType writes this same field, so the record holds whichever posture was raised
    // last.
    e.mainAnimType = mainAnimType;
    e.hideEmoBar = hideEmoBar;
    RaiseType(Type::ReloadCharacterAnim);
}

void CharacterAnimationEvent::SwitchAnimTab(int dir) {
    // Stored as given; the range is not checked here.
    e.dir = dir;
    RaiseType(Type::SwitchAnimTab);
}

void CharacterAnimationEvent::ShowAnimBar() {
    RaiseType(Type::ShowAnimBar);
}
void CharacterAnimationEvent::HideAnimBar() {
    RaiseType(Type::HideAnimBar);
}
