/*
 * Shows one animation clip as a button that plays it, offers a rewarded ad when it is locked, and
 * turns a drag into a tab switch. SetInfor stores the clip and caches its lock state in _unlocked,
 * which PlayAnim reads without asking the user data again. Drag progress lives in three flags that
 * ResetSwipe returns to their idle values.
 */
#include "characters/character/CharacterAnimationButton.h"

#include <fmt/format.h>

#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "services/framework/ads/NewMySimpleAdController.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

void CharacterAnimationButton::SetInfor(engine::Ref<ClipInforSO> clip) {
    clipInforSO = std::move(clip);
    if (engine::Image* icon = _clipIcon.Get())
        icon->SetSprite(clipInforSO ? clipInforSO->icon : engine::Ref<engine::Sprite>());
    CheckUnlocked();
}

// A button without a clip counts as unlocked and hides the ad icon; PlayAnim tests for the missing
// clip itself.
void CharacterAnimationButton::CheckUnlocked() {
    const ClipInforSO* clip = clipInforSO.Get();
    const bool locked = clip && clip->unlockBy != UnlockBy::Free &&
                        !UserDataService::CharacterAnimationUnlocked(clip->clipName);
    _unlocked = !locked;
    if (engine::SceneObject* ads = _adsIcon.Get())
        ads->SetActive(locked);
}

void CharacterAnimationButton::PlayAnim() {
    const ClipInforSO* clip = clipInforSO.Get();
    if (!clip) {
        engine::Debug::LogWarning("CharacterAnimationButton: no clip on " +
                                  GetSceneObject().Name());
        return;
    }
    if (_unlocked) {
        CharacterAnimationEvent::PlayAnim(clip->clipName, clipInforSO);
        return;
    }
    NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
    if (!ads) {
        engine::Debug::LogWarning("CharacterAnimationButton: no ad controller to unlock " +
                                  clip->clipName);
        return;
    }
    // The reward belongs to the clip: it is recorded even when the bar was rebuilt meanwhile.
    const engine::Ref<CharacterAnimationButton> self(this);
    // Copied because the callback may run when the button, and its clip reference, are gone.
    const std::string clipName = clip->clipName;
    ads->NewShowRewardedAd("Unlock_Emotion_Animation", [self, clipName] {
        if (CharacterAnimationButton* button = self.Get())
            button->Unlock();
        else if (!UserDataService::CharacterAnimationUnlocked(clipName))
            UserDataService::UnlockCharacterAnimation(clipName);
    });
}

// Records the clip only if it is not yet recorded, and does not play it; that takes another
// PlayAnim call.
void CharacterAnimationButton::Unlock() {
    if (const ClipInforSO* clip = clipInforSO.Get())
        if (!UserDataService::CharacterAnimationUnlocked(clip->clipName))
            UserDataService::UnlockCharacterAnimation(clip->clipName);
    _unlocked = true;
    if (engine::SceneObject* ads = _adsIcon.Get())
        ads->SetActive(false);
}

void CharacterAnimationButton::OnPointerClick(engine::PointerEventData&) {
    if (_canClick)
        PlayAnim();
}

void CharacterAnimationButton::OnDrag(engine::PointerEventData& eventData) {
    engine::Debug::Log("drag");
    // The first drag event only stores the start point and blocks clicks. The second picks the
    // direction, and later ones do nothing until ResetSwipe.
    if (!_checkPoint) {
        _canClick = false;
        engine::Debug::Log("check point");
        _checkPoint = true;
        _inputPos = eventData.position;
        return;
    }
    engine::Debug::Log("Check switch tab");
    if (_switchTab)
        return;
    // From x 300 to 260, d is 40 and the tab moves by 1; from 300 to 340 it is -40 and moves by
    // -1. Zero, as in a vertical drag, also gives -1.
    const float d = _inputPos.x - eventData.position.x;
    engine::Debug::Log(fmt::format("Swiwct tab {0}", d));
    _switchTab = true;
    if (d > 0) {
        CharacterAnimationEvent::SwitchAnimTab(1);
        engine::Debug::Log("next tab");
    } else {
        CharacterAnimationEvent::SwitchAnimTab(-1);
        engine::Debug::Log("return tab");
    }
}

void CharacterAnimationButton::OnPointerUp(engine::PointerEventData&) {
    ResetSwipe();
    engine::Debug::Log("drop");
}

// A button hidden in mid-drag may get no pointer up, and would otherwise return with clicks still
// blocked.
void CharacterAnimationButton::OnDeactivate() {
    ResetSwipe();
}

void CharacterAnimationButton::ResetSwipe() {
    _checkPoint = false;
    _switchTab = false;
    _canClick = true;
}
