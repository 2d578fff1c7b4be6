// Targeted_Character: requests, emotions, postures and clips of the character.

#include <fmt/format.h>

#include "characters/character/CharacterReference.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/DataAssetManager.h"
#include "foundation/game/QuickAudio.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"

namespace {

using Kind = CharacterRequestType;

// An empty result, as when there is no data manager, makes SwicthEmotion leave the face unchanged.
std::optional<EmotionOffsetInfor> OffsetsOf(EmotionType emotion) {
    DataAssetManager* data = DataAssetManager::Instance();
    return data ? data->GetEmotionOffsetInfor(emotion) : std::nullopt;
}

// Decides both whether a request shows the stun particles and whether its reward plays the health
// effect instead of hearts.
bool HealthKind(Kind kind) {
    return kind == Kind::Medicine || kind == Kind::Injection;
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

// Clips -------------------------------------------------------------------------------------------

void Targeted_Character::OnActivate() {
    RandomIdleFrame();
}

// Starts idle at a random point, so characters activated together need not move in step.
// Advance(0) applies the new pose at once without moving time forward.
void Targeted_Character::RandomIdleFrame() {
    engine::Animator* animator = anim().Get();
    if (!animator)
        return;
    engine::Debug::Log("start anim");
    PlayState("idle", "RandomIdleFrame");
    animator->Advance(0);
}

// The operation name is more than a log label: "RandomIdleFrame" also selects the random start
// time, so renaming it at the call changes playback.
void Targeted_Character::PlayState(const std::string& state, const char* operation) {
    engine::Animator* animator = anim().Get();
    if (!animator)
        return;
    const engine::AnimatorController* controller = animator->RuntimeAnimatorController().Get();
    bool known = false;
    // One layer containing the state is enough. Without a controller the state counts as unknown
    // and only a warning follows.
    if (controller)
        for (const engine::AnimatorLayerDef& layer : controller->Layers())
            known = known || layer.FindState(state) >= 0;
    if (!known) {
        engine::Debug::LogWarning(fmt::format(
            "{0}: the animator controller '{1}' of {2} has no state '{3}'", operation,
            controller ? controller->Name() : std::string("none"), GetSceneObject().Name(), state));
        return;
    }
    // Building a std::string compares the text; comparing the two char pointers would not be
    // reliable.
    if (std::string(operation) == "RandomIdleFrame")
        animator->Play(state, 0, engine::Random::Value());
    else
        animator->Play(state);
}

void Targeted_Character::PlayAnim(const std::string& state) {
    PlayState(state, "PlayAnim");
    // The name is remembered even if PlayState found no such state and played nothing.
    _defaultAnim = state;
}

void Targeted_Character::PlaySpecialAnim(const std::string& state) {
    PlayState(state, "PlaySpecialAnim");
    _specialAnim = state;
}

void Targeted_Character::TakeOut() {
    if (engine::Collider* collider = _colliderInBar.Get())
        collider->SetEnabled(false);
}

void Targeted_Character::PutIn() {
    if (engine::Collider* collider = _colliderInBar.Get())
        collider->SetEnabled(true);
    PlayState("idle", "PutIn");
    // Going into the bar also withdraws any open request; with none open, EndRequest still resets
    // the face and hides the request canvas.
    EndRequest();
}

// Postures ----------------------------------------------------------------------------------------

void Targeted_Character::SetMainAnimType(MainAnimType type) {
    _mainAnimType = type;
    CharacterReference* rig = Rig(nullptr);
    // Clearing the rotation first undoes the tilt of a previous posture: going from Down to Sit
    // takes the rig from 90 degrees back to 0, though the Sit case never touches rotation.
    if (rig)
        rig->GetTransform().SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    const engine::Ref<Targeted_Character> self(this);
    switch (type) {
        case MainAnimType::Down:
            if (rig) {
                // Hands are emptied before the rig is tilted. TakeHandItem repeats the drop for
                // items that finish loading later.
                rig->DropAllItem();
                rig->GetTransform().SetLocalEulerAngles(engine::Vector3(90, 0, 0));
            }
            ReloadAnim();
            break;
        case MainAnimType::Stand:
            ReloadAnim();
            CharacterAnimationEvent::SelectCharacter(anim(), self);
            CharacterAnimationEvent::SwicthMainAnimType(MainAnimType::Stand);
            // Standing returns early, so it never opens the animation bar below.
            return;
        case MainAnimType::Sit:
            ReloadAnim();
            break;
    }
    // Reached only for Down and Sit. The bar opens when there are target groups and no character
    // bar is active; the panel is shown first if it is not up yet, and ShowAnimBar follows in
    // either case.
    if (!_targetAnimGroupIDs.empty()) {
        engine::Debug::Log("show");
        InputState* state = InputState::Instance();
        if (state && !state->characterBarActive) {
            UIManager* ui = UIManager::Instance();
            if (ui && !ui->UIActive(UIType::CharacterAnimationPanel))
                ui->ShowUI(UIType::CharacterAnimationPanel);
            CharacterAnimationEvent::ShowAnimBar();
        }
    }
    CharacterAnimationEvent::SelectCharacter(anim(), self);
    CharacterAnimationEvent::SwicthMainAnimType(type);
}

void Targeted_Character::EmoAnim() {
    if (!_setParent)
        _setParent = GetComponent<O_SetParent>();
    O_SetParent* seat = _setParent.Get();
    // The seat is stopped before the character is moved, and its Drop runs only after the new
    // parent and position are in place.
    if (seat)
        seat->OnStop();
    engine::Transform& self = GetTransform();
    if (InputState* state = InputState::Instance()) {
        self.SetParent(state->mapDefaultParent().Get());
        // Local angles are relative to the parent, so they are cleared after the parent changes.
        // If no stand position is found, the position is not set here.
        self.SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        if (engine::Transform* stand = state->GetStandPos(self).Get())
            self.SetPosition(stand->Position());
    }
    if (seat)
        seat->Drop(nullptr);
    SetMainAnimType(MainAnimType::Stand);
    ReloadAnim();
    engine::Debug::Log("EmoAnim");
}

// Requests ----------------------------------------------------------------------------------------

void Targeted_Character::RandomRequest() {
    // Sitting characters, preview models and characters in the bar never start a request, and a
    // pending default request stays unused for a later call.
    if (_mainAnimType == MainAnimType::Sit || _previewModel || _characterInBar)
        return;
    InputState* state = InputState::Instance();
    Kind kind = state ? state->RandomRequest() : Kind::None;
    // The flag is consumed at once, even if the request is then rejected, so the copy is needed
    // for the existRequest test below.
    const bool byDefault = _useDefaultRequest;
    if (byDefault) {
        kind = _defaultRequest;
        _useDefaultRequest = false;
    }
    CharacterReference* rig = Rig(nullptr);
    // A default request may start while another is open, but it still fails if it is None, ignored
    // or ruled out by a held item. With existRequest set, a random request is rejected, while an
    // otherwise acceptable default one goes ahead.
    const bool rejected = kind == Kind::None || kind == _ignoreRequest ||
                          (rig && rig->IgnoreRequestWithItemInHand(kind)) ||
                          (state && state->existRequest && !byDefault);
    if (rejected) {
        _requestType = Kind::None;
        return;
    }
    _requestType = kind;
    if (rig && rig->emotionWink())
        rig->emotionWink()->StopWink();
    // This flag lives in the shared InputState, so it also holds back random requests of other
    // characters until EndRequest clears it.
    if (state)
        state->existRequest = true;
    if (rig) {
        ShowObject(rig->canvasRequest(), true);
        if (HealthKind(kind) && rig->stunParticle()) {
            _particleRequest = rig->stunParticle();
            rig->stunParticle()->Play();
        }
    }
    DataAssetManager* data = DataAssetManager::Instance();
    // The emotion is stored before the switch because a face with zero offsets leads to
    // ResetEmotion, which reads _emotionType.
    _emotionType = data ? data->GetRandomRequestEmotionType(kind) : EmotionType::None;
    SwicthEmotion(OffsetsOf(_emotionType), Tessik::AudioClipType::None);
    if (rig && rig->requestImage())
        rig->requestImage()->SetSprite(engine::Ref<engine::Sprite>(
            data ? data->GetRequestSprite(static_cast<int>(kind)) : nullptr));
    // EndRequest releases the shared flag only if this is set.
    _isRequesting = true;
    // Ends a request that nobody meets; EndRequest cancels this call when the request finishes
    // sooner.
    CallLater(&Targeted_Character::EndRequest, 60);
}

void Targeted_Character::EndRequest() {
    InputState* state = InputState::Instance();
    // EndRequest also runs for characters without a request, as from PutIn, and these must not
    // release a flag that another character's request set.
    if (state && _isRequesting)
        state->existRequest = false;
    CharacterReference* rig = Rig(nullptr);
    if (rig)
        ShowObject(rig->canvasRequest(), false);
    _particleRequest = nullptr;
    _requestType = Kind::None;
    // This must precede ResetEmotion, which would otherwise put the request's face back instead of
    // the neutral one.
    _emotionType = EmotionType::None;
    if (rig && rig->requestImage())
        rig->requestImage()->SetSprite(nullptr);
    ResetEmotion(Tessik::AudioClipType::None);
    if (rig && rig->emotionWink())
        rig->emotionWink()->StartWink();
    if (rig && rig->stunParticle())
        rig->stunParticle()->Stop();
    _isRequesting = false;
    CancelCalls(&Targeted_Character::EndRequest);
}

void Targeted_Character::MeetTheRequirements(CharacterRequestType kind) {
    // The None test matters because an idle character's _requestType is None, and a None call
    // would otherwise match and pay out gold.
    if (kind != _requestType || kind == Kind::None)
        return;
    if (HealthKind(kind))
        PlayHealthVFX();
    else
        PlayHeartParticle();
    UserDataService::AddGold(1);
    CharacterReference* rig = Rig(nullptr);
    // Coins start from the hat's attach point if the rig has one, otherwise from the character's
    // own position.
    engine::Vector3 coinFrom = GetTransform().Position();
    if (rig && rig->itemparent().Contains(CustomType::Hat))
        if (engine::Transform* hat = rig->itemparent().GetValueByKey(CustomType::Hat).Get())
            coinFrom = hat->Position();
    if (UIManager* ui = UIManager::Instance())
        ui->ClaimGoldEffectWithWorldPos(coinFrom);
    // Ending the request first resets the face, so the reward face must come afterwards or it
    // would be wiped. It also sets _requestType to None, so a second call for the same request
    // earns nothing.
    EndRequest();
    engine::Debug::Log("Meet the requirements for request: " + engine::EnumText(kind));
    if (rig)
        ShowObject(rig->canvasRequest(), false);
    // An empty emotion list gives no pick, and the neutral face stays.
    if (const EmotionType* face = engine::Random::Pick(_emotionTypes))
        SwicthEmotion(OffsetsOf(*face), Tessik::AudioClipType::None);
    // An earlier timer would otherwise cut this face short. When the new one fires after 3 to 5
    // seconds, the face returns to neutral, or to the request's face if another request has begun.
    _tweenEmotion.Kill();
    _tweenEmotion = engine::Tween::DelayedCall(*this, engine::Random::Range(3.0f, 5.0f), [this] {
        ResetEmotion(Tessik::AudioClipType::None);
    });
    // Restarting the schedule makes the next attempt come a full interval of 120 after this
    // reward, whatever was left of the old one.
    CancelCalls(&Targeted_Character::RandomRequest);
    CallRepeating(&Targeted_Character::RandomRequest, 120, 120);
}

// Emotions ----------------------------------------------------------------------------------------

void Targeted_Character::SwicthEmotion(const std::optional<EmotionOffsetInfor>& offsets,
                                       Tessik::AudioClipType sound) {
    engine::Debug::Log("---SwicthEmotion");
    // The sound depends on neither offsets nor rig, so it plays even when the face cannot change.
    if (sound != Tessik::AudioClipType::None)
        QuickAudio::PlaySFX(sound, static_cast<int>(_size));
    CharacterReference* rig = Rig(nullptr);
    if (!offsets || !rig)
        return;
    rig->SwitchEmotion(offsets->eyesOffset.x, offsets->eyesOffset.y, offsets->mouthOffset.x,
                       offsets->mouthOffset.y);
    const engine::Vector2 zero(0, 0);
    // Zero offsets mean "back to normal": during a request that restores the request's face,
    // otherwise the neutral one.
    if (offsets->eyesOffset == zero && offsets->mouthOffset == zero)
        ResetEmotion(Tessik::AudioClipType::None);
}

void Targeted_Character::ResetEmotion(Tessik::AudioClipType sound) {
    // While resetting is disallowed, both the face and the sound carry on.
    if (!canResetEmotion)
        return;
    if (sound != Tessik::AudioClipType::None)
        QuickAudio::StopSFX(sound);
    CharacterReference* rig = Rig(nullptr);
    if (!rig)
        return;
    if (_emotionType == EmotionType::None) {
        rig->SwitchEmotion(0, 0, 0, 0);
        return;
    }
    // Set directly: a request face of (0, 0) would otherwise come back here.
    if (const std::optional<EmotionOffsetInfor> face = OffsetsOf(_emotionType))
        rig->SwitchEmotion(face->eyesOffset.x, face->eyesOffset.y, face->mouthOffset.x,
                           face->mouthOffset.y);
}

void Targeted_Character::Restart(engine::ParticleSystem* particles) {
    if (!particles)
        return;
    // A system still playing is stopped first so that Play starts it again; a null one is ignored.
    if (particles->IsPlaying())
        particles->Stop();
    particles->Play();
}

void Targeted_Character::PlayHeartParticle() {
    if (CharacterReference* rig = Rig(nullptr))
        Restart(rig->heartParticle().Get());
}

void Targeted_Character::PlayHealthVFX() {
    if (CharacterReference* rig = Rig(nullptr))
        Restart(rig->healthParticle().Get());
}
