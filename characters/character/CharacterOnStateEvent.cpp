/*
 * Turns calls from animation states into records on the event bus. A raiser stores its arguments
 * in the shared record e and hands over to Publish, which stamps the kind and raises a copy.
 * Nothing is reset between raises, so a listener should read just the fields that belong to the
 * kind it received. The shared record has no locking, so raises must come from one thread.
 */
#include "characters/character/CharacterOnStateEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

CharacterOnStateEvent CharacterOnStateEvent::e;

namespace {
using Kind = CharacterOnStateEventType;

void Publish(Kind kind) {
    // The kind goes into e before the copy is made, so the copy carries it. Listeners get a
    // separate object: one that raises again from its handler rewrites e, not the record being
    // delivered.
    CharacterOnStateEvent::e.EventType = kind;
    engine::EventBus<CharacterOnStateEvent>::Raise(CharacterOnStateEvent(CharacterOnStateEvent::e));
}
}  // namespace

CharacterOnStateEvent::CharacterOnStateEvent(CharacterOnStateEventType eventType,
                                             CustomType itemType, std::string animName,
                                             EmotionType emotionType,
                                             engine::Ref<engine::Animator> animator,
                                             Tessik::AudioClipType clipType, bool multiClip)
    : EventType(eventType),
      itemType(itemType),
      animName(std::move(animName)),
      emotionType(emotionType),
      animator(std::move(animator)),
      clipType(clipType),
      multiClip(multiClip) {}

// Writes no field but the animator and the kind. After UnequipItem with some slot, a following
// OnEvent(EatAndDrink) still carries that slot; an omitted animator, though, overwrites the
// earlier one with null.
void CharacterOnStateEvent::OnEvent(CharacterOnStateEventType kind,
                                    engine::Ref<engine::Animator> animator) {
    e.animator = std::move(animator);
    Publish(kind);
}

void CharacterOnStateEvent::UnequipItem(CustomType slot, engine::Ref<engine::Animator> animator) {
    e.itemType = slot;
    e.animator = std::move(animator);
    Publish(Kind::UnequipItem);
}

void CharacterOnStateEvent::StartUpdateTransformOffset(const std::string& name,
                                                       engine::Ref<engine::Animator> animator) {
    e.animName = name;
    e.animator = std::move(animator);
    Publish(Kind::StartUpdateTranformOffset);
}

void CharacterOnStateEvent::ReturnUpdateTransformOffset(const std::string& name,
                                                        engine::Ref<engine::Animator> animator) {
    e.animName = name;
    e.animator = std::move(animator);
    Publish(Kind::ReturnUpdateTranformOffset);
}

void CharacterOnStateEvent::SwitchEmotion(EmotionType emotion,
                                          engine::Ref<engine::Animator> animator) {
    e.emotionType = emotion;
    e.animator = std::move(animator);
    Publish(Kind::SwicthEmotion);
}

void CharacterOnStateEvent::SwitchEmotionAfterEating(EmotionType emotion,
                                                     engine::Ref<engine::Animator> animator) {
    e.emotionType = emotion;
    e.animator = std::move(animator);
    Publish(Kind::SwitchEmotionAfterEating);
}

void CharacterOnStateEvent::PlaySFX(Tessik::AudioClipType sound,
                                    engine::Ref<engine::Animator> animator) {
    e.clipType = sound;
    e.animator = std::move(animator);
    Publish(Kind::PlaySFX);
}
