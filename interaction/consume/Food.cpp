/*
 * Runs a meal in two halves. OnPlay finds the character through the head target, picks the clip
 * for its posture, hands over the food and starts the clip; EatAndDrink finishes later with the
 * _handType chosen there. Colliders go off in the first half. A drink turns them on again in the
 * second, food when it is next activated.
 */
#include "interaction/consume/Food.h"

#include "characters/character/Targeted_Character.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/input/InputState.h"
#include "platform/tween/Tween.h"

bool Food::OnPlay(Drop_Item& dropItem) {
    InputState* state = InputState::Instance();
    InteractiveObjects* head = state ? state->_targetHead.Get() : nullptr;
    if (!head)
        return false;
    const auto character =
        head->TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
    if (!character) {
        engine::Debug::LogWarning("Food: '" + head->GetSceneObject().Name() +
                                  "' answers no GetCharacter");
        return false;
    }
    const MainAnimType posture = character->mainAnimType();
    if (!_targetAnim.Contains(posture)) {
        engine::Debug::LogWarning("Food: '" + GetSceneObject().Name() +
                                  "' has no eating clip for " + engine::EnumText(posture));
        return false;
    }
    // The checks that can refuse lie above this line, so a false result leaves the colliders and
    // the character's hands untouched.
    ToggleCollider(false);
    CharacterAnimationEvent::SelectCharacter(character->anim(), character);
    const TargetAnim clip = _targetAnim.GetValueByKey(posture);
    // A clip without a descriptor keeps the previous hand, which is Left on a fresh item.
    if (const ClipInforSO* info = clip.clipInfor.Get())
        _handType = info->handType;
    // Hands are emptied before this food is recorded, so the drop does not run with the new meal
    // already in place.
    character->DropAllItem();
    character->food(engine::Ref<Food>(this));
    character->MeetTheRequirements(_isWater ? CharacterRequestType::Drink
                                            : CharacterRequestType::Food);
    // The delay for the hearts comes from the controller clip whose name equals animName: a 2.5 s
    // clip gives 2.5 s. Without a match no hearts are scheduled, yet the meal counts as started.
    CharacterAnimationEvent::PlayAnim(clip.animName, clip.clipInfor,
                                      engine::Ref<Drop_Item>(&dropItem));
    // Hearts once the eating clip has played (its length, unscaled).
    if (const engine::Animator* animator = character->anim().Get())
        if (const engine::AnimatorController* controller =
                animator->RuntimeAnimatorController().Get())
            for (const engine::AnimationClip& c : controller->AnimationClips())
                if (c.name == clip.animName)
                    engine::Tween::DelayedCall(character, c.length, [character] {
                        // The character may be gone when the delay ends, so the reference is
                        // resolved again here.
                        if (Targeted_Character* eater = character.Get())
                            eater->PlayHeartParticle();
                    });
    return true;
}

void Food::EatAndDrink(const std::function<void(HandType)>& release) {
    if (_isWater) {
        if (O_ToggleObject* toggle = _toggleObject.Get())
            toggle->OnStop();
        ToggleCollider(true);
        UserDataService::UpdateQuestProgress(QuestType::GiveCharacterADrink);
        return;
    }
    // Release runs while the item is still active, before it is hidden; an empty function is
    // skipped.
    if (release)
        release(_handType);
    GetSceneObject().SetActive(false);
    UserDataService::UpdateQuestProgress(QuestType::FeedCharacter);
}

void Food::ToggleCollider(bool on) {
    engine::Debug::Log(on ? "True" : "False");
    for (const engine::Ref<engine::Collider>& collider : _colliders)
        if (engine::Collider* live = collider.Get())
            live->SetEnabled(on);
}
