/*
 * Turns bus events into actions on characters and on the animation bar. Animation events select a
 * character, set its controller, play clips and drive the bar. State events carry the animator
 * that raised them and are matched to a character through the map that selection fills, so a
 * character must have been selected once before a report naming its animator has an effect. Clip
 * playing and posture switching both work on the selected animator and do nothing while there is
 * none. The bar is looked up on each use, and a missing bar skips the call.
 */
#include "characters/character/CharacterAnimationSystem.h"

#include <fmt/format.h>

#include "characters/character/Targeted_Character.h"
#include "foundation/game/DataAssetManager.h"
#include "foundation/game/QuickAudio.h"
#include "interaction/drop/Drop_Item.h"
#include "platform/events/EventBus.h"

namespace {

/// The emotion's offsets from the designer data; none when it has no entry or there is no data.
std::optional<EmotionOffsetInfor> OffsetsOf(EmotionType emotion) {
    DataAssetManager* data = DataAssetManager::Instance();
    return data ? data->GetEmotionOffsetInfor(emotion) : std::nullopt;
}

}  // namespace

void CharacterAnimationSystem::OnCreate() {
    // The handlers capture this, so the token must not outlive the component; OnDestroyed empties
    // it.
    animationToken_ = engine::EventBus<CharacterAnimationEvent>::Subscribe(
        this, [this](const CharacterAnimationEvent& e) { OnBusEvent(e); });
    stateToken_ = engine::EventBus<CharacterOnStateEvent>::Subscribe(
        this, [this](const CharacterOnStateEvent& e) { OnBusEvent(e); });
}

void CharacterAnimationSystem::OnFirstFrame() {
    engine::Button* button = _swicthAnimTypeBtn.Get();
    if (!button)
        return;
    // The bar is resolved at the click, not here, so a bar that is set or goes away later is
    // handled.
    button->OnClick().AddListener(*this, [this] {
        if (CharacterAnimationTabNavigation* bar = _tabNavigation.Get())
            bar->SwicthAnimType();
    });
}

void CharacterAnimationSystem::OnDestroyed() {
    animationToken_ = {};
    stateToken_ = {};
}

void CharacterAnimationSystem::SwicthTab(int dir) {
    if (CharacterAnimationTabNavigation* bar = _tabNavigation.Get())
        bar->SwitchTab(dir);
}

Targeted_Character* CharacterAnimationSystem::CharacterOf(
    const engine::Ref<engine::Animator>& animator) const {
    if (!animator)
        return nullptr;
    // find is used rather than the index operator, which would add an empty entry for each unknown
    // animator.
    auto it = _characterAnimations.find(animator);
    return it == _characterAnimations.end() ? nullptr : it->second.Get();
}

engine::Ref<engine::AnimatorController> CharacterAnimationSystem::ControllerOf(
    MainAnimType posture) {
    // The two checks tell a posture without an entry from an entry whose reference is empty. Both
    // return an empty reference, and the callers pass it on to SetController.
    if (!_controllerType.Contains(posture)) {
        engine::Debug::LogWarning(fmt::format(
            "CharacterAnimationSystem: no animator controller for the posture {0} ({1})",
            engine::EnumText(posture), GetSceneObject().Name()));
        return nullptr;
    }
    engine::Ref<engine::AnimatorController> controller = _controllerType.GetValueByKey(posture);
    if (!controller)
        engine::Debug::LogWarning(fmt::format(
            "CharacterAnimationSystem: the animator controller of the posture {0} is missing ({1})",
            engine::EnumText(posture), GetSceneObject().Name()));
    return controller;
}

// Clips -------------------------------------------------------------------------------------------

void CharacterAnimationSystem::PlayAnim(const std::string& name, const ClipInforSO& info,
                                        Drop_Item* item) {
    engine::Animator* animator = _charAnimator.Get();
    if (!animator)
        return;
    // The hand swap and the emotion preparation run before the state check, so they take effect
    // even when the clip is then refused.
    Targeted_Character* character = _character.Get();
    // A given item is itself moved to the required hand; without one the clip's group number tells
    // the character what to swap.
    if (character && info.handType != HandType::None) {
        if (item)
            character->SwapHands(*item, info.handType);
        else
            character->SwapHands(info.groupID, info.handType);
    }
    // The match is case-sensitive and finds the text anywhere: "SitEmo1" counts as an emotion,
    // "emo1" does not.
    const bool emotion = name.find("Emo") != std::string::npos;
    if (character && emotion)
        character->DropAllItem();
    // A character that is not standing gets the Stand controller for an emotion clip. This must
    // come before the controller is read below, or the state would be looked up in the old
    // posture's controller.
    if (character && emotion && character->mainAnimType() != MainAnimType::Stand) {
        animator->SetController(ControllerOf(MainAnimType::Stand));
        character->EmoAnim();
    }
    engine::Debug::Log(fmt::format("Play Animation - {0} - {1}", name, info.crossTime));
    const engine::AnimatorController* controller = animator->RuntimeAnimatorController().Get();
    bool known = false;
    // One layer with the state is enough. With no controller the loop is skipped and the clip
    // counts as unknown.
    if (controller)
        for (const engine::AnimatorLayerDef& layer : controller->Layers())
            known = known || layer.FindState(name) >= 0;
    if (!known) {
        engine::Debug::LogWarning(
            fmt::format("PlayAnim: the animator controller '{0}' has no state '{1}' ({2})",
                        controller ? controller->Name() : std::string("none"), name,
                        animator->GetSceneObject().Name()));
        return;
    }
    // The time is a fraction: 0.25 while leaving a state of 2 seconds blends for 0.5 seconds.
    animator->CrossFade(name, info.crossTime);
}

void CharacterAnimationSystem::ReloadAnimUI(const std::set<int>& groupIDs, MainAnimType posture,
                                            bool hideEmoBar) {
    // The set yields the groups by ascending number, and each group keeps its own clip order. If
    // group 2 lists A, B and group 5 lists B, C, the bar gets A, B, C.
    std::vector<engine::Ref<ClipInforSO>> clips;
    CharacterAnimationSO* data = _characterAnimationSO.Get();
    CharacterAnimationSO::Clips* dictionary = data ? data->ClipInfor(posture) : nullptr;
    if (data && dictionary)
        for (int group : groupIDs) {
            if (!data->animGroup.Contains(group))
                continue;
            for (const std::string& name : data->animGroup.GetValueByKey(group)) {
                // A group may name clips that this posture lacks; those are left out.
                if (!dictionary->Contains(name))
                    continue;
                engine::Ref<ClipInforSO> clip = dictionary->GetValueByKey(name);
                // Descriptors are compared, not names, so two names for one descriptor give a
                // single button at the first position.
                if (std::find(clips.begin(), clips.end(), clip) == clips.end())
                    clips.push_back(clip);
            }
        }
    CharacterAnimationTabNavigation* bar = _tabNavigation.Get();
    if (!bar)
        return;
    // With no action clips and the emotion list withheld there is nothing to offer. An empty list
    // without hideEmoBar goes on to the bar, which falls back to its emotion clips.
    if (clips.empty() && hideEmoBar) {
        bar->DisableAnimBar();
        return;
    }
    bar->EnableAnimBar();
    bar->ReloadAnimUI(clips, hideEmoBar);
}

// Events ------------------------------------------------------------------------------------------

void CharacterAnimationSystem::OnBusEvent(const CharacterAnimationEvent& event) {
    CharacterAnimationTabNavigation* bar = _tabNavigation.Get();
    switch (event.EventType) {
        case CharacterAnimationEventType::PlayAnim:
            // The warning is given only while an animator is selected, since without one PlayAnim
            // would do nothing anyway.
            if (const ClipInforSO* info = event.clipInfor.Get())
                PlayAnim(event.animName, *info, event.dropItem.Get());
            else if (_charAnimator)
                engine::Debug::LogWarning("PlayAnim: no clip descriptor for " + event.animName);
            break;
        case CharacterAnimationEventType::SelectCharacter:
            _charAnimator = event.charAnimator;
            _character = event.character;
            // Selecting again with the same animator replaces its character. An empty animator is
            // not recorded, but it still clears the selected one above.
            if (event.charAnimator)
                _characterAnimations[event.charAnimator] = event.character;
            break;
        case CharacterAnimationEventType::SwicthMainAnimType:
            if (engine::Animator* animator = _charAnimator.Get())
                animator->SetController(ControllerOf(event.mainAnimType));
            break;
        case CharacterAnimationEventType::ReloadCharacterAnim:
            ReloadAnimUI(event.animGroupIDs, event.mainAnimType, event.hideEmoBar);
            break;
        case CharacterAnimationEventType::SwitchAnimTab:
            if (bar)
                bar->SwitchTab(event.dir);
            break;
        case CharacterAnimationEventType::ShowAnimBar:
            if (bar)
                bar->ShowAnimBar();
            break;
        case CharacterAnimationEventType::HideAnimBar:
            if (bar)
                bar->HideAnimBar();
            break;
    }
}

void CharacterAnimationSystem::OnBusEvent(const CharacterOnStateEvent& event) {
    switch (event.EventType) {
        case CharacterOnStateEventType::PlaySFX:
            // The character serves only as a filter here: a sound from an animator that was never
            // selected, or whose character is gone, is not played.
            if (CharacterOf(event.animator))
                QuickAudio::PlaySFX(event.clipType, false, true);
            break;
        case CharacterOnStateEventType::SwitchEmotionAfterEating: {
            Targeted_Character* character = CharacterOf(event.animator);
            if (!character)
                break;
            character->SwicthEmotion(OffsetsOf(event.emotionType), Tessik::AudioClipType::None);
            // A character with a request under way drops the emotion at once, and no delayed reset
            // is scheduled.
            if (character->isRequesting()) {
                character->ResetEmotion(Tessik::AudioClipType::None);
                break;
            }
            engine::Debug::Log("Switch Emotion After Eating");
            // The reset comes 3 to 5 seconds later, when the character may be gone, so the
            // callback holds a reference and checks it instead of keeping the raw pointer.
            engine::Ref<Targeted_Character> later(character);
            engine::Tween::DelayedCall(*character, engine::Random::Range(3.0f, 5.0f), [later] {
                if (Targeted_Character* live = later.Get())
                    live->ResetEmotion(Tessik::AudioClipType::None);
            });
            break;
        }
        case CharacterOnStateEventType::SwicthEmotion:
            if (Targeted_Character* character = CharacterOf(event.animator))
                character->SwicthEmotion(OffsetsOf(event.emotionType), Tessik::AudioClipType::None);
            break;
        // A report that names an unknown animator is dropped; it does not fall back to the
        // selected character.
        default:
            // Kinds 0 to 3: the character of the raising animator, else the selected one.
            if (Targeted_Character* character =
                    event.animator ? CharacterOf(event.animator) : _character.Get())
                character->StateEvent(event);
            break;
    }
}
