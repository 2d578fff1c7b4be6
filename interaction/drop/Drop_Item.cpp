/*
 * Puts an item into a hand and gives it the pose and sound that belong to a character's clip.
 * SwapHands chooses the left or right pose and keeps it in _handOffset, and LocalMove goes back to
 * that pose when a clip is over. Clip data is looked up by animation name, and a name without an
 * entry changes nothing. Component lookups happen on first use and are then cached.
 */
#include "interaction/drop/Drop_Item.h"

#include "characters/character/CharacterReference.h"
#include "characters/character/Targeted_Character.h"
#include "characters/character/Targeted_CharacterHand.h"
#include "foundation/game/QuickAudio.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_SetParent.h"

InteractiveObjects* Drop_Item::baseObj() {
    // A failed lookup leaves the cache empty, so the next call searches again.
    if (!_baseObj)
        _baseObj = GetComponent<InteractiveObjects>();
    return _baseObj.Get();
}

void Drop_Item::SwapHands(Targeted_CharacterHand& hand) {
    engine::Debug::LogWarning(ToString(hand.handType()));
    if (O_SetParent* setParent = _setParent.Get())
        setParent->OnStop();  // leave the old holder
    InteractiveObjects* self = baseObj();
    Targeted_Character* character = hand.baseChar().Get();
    // Leave the hand that holds the item now (its record goes with it).
    if (CharacterReference* rig = hand.rig()) {
        // The old record has to go before the new one is written, or both hands would claim the
        // item. Moving from Left to Right clears Left only, and only if its record names this
        // item.
        for (HandType other : {HandType::Left, HandType::Right}) {
            std::optional<HandInfor> record = rig->GetHandInfor(other);
            if (other != hand.handType() && record && record->item().Get() == this) {
                rig->ClearHandInfor(other);
                if (Targeted_CharacterHand* from = rig->Hand(other))
                    from->SetNewChild(nullptr);
            }
        }
        // AddItem does the recording when there is a character; without one the rig's record is
        // written directly and no clips are reloaded.
        if (character) {
            character->AddItem(self, this, hand.handType());
            character->ReloadAnim();
        } else {
            rig->SetHandInfor(self, this, hand.handType());
        }
    }
    hand.SetNewChild(self);
    engine::Transform& transform = GetTransform();
    if (engine::Transform* holder = hand.parent().Get()) {
        // Parenting comes before the pose below, because local position and angles are measured
        // from the parent.
        transform.SetParent(holder, true);
        engine::Debug::LogWarning(holder->GetSceneObject().Name());
    }
    if (hand.handType() == HandType::Right) {
        engine::Debug::Log("right");
        _handOffset = _transformOffset;
        transform.SetLocalScale(engine::Vector3(1, 1, 1));
    } else {
        engine::Debug::Log("left");
        _handOffset = _leftTransformOffset;
    }
    transform.SetLocalPosition(_handOffset._position);
    transform.SetLocalEulerAngles(_handOffset._rotation);
    if (self)
        self->_isOnHand = true;
    if (character)
        character->SaveClothingData(false);
}

void Drop_Item::LocalMove(const std::string& animName, int eventType) {
    if (!_animOffset.Contains(animName))
        return;
    const LocalObjectOffset offset = _animOffset.GetValueByKey(animName);
    constexpr int kStart = 2;  // StartUpdateTranformOffset
    // With _duration (0.2, 0.4), event 2 moves into the clip's pose in 0.2 seconds and any other
    // event returns to the hand pose in 0.4.
    if (eventType == kStart)
        Move(offset._duration.x, offset._offset);
    else
        Move(offset._duration.y, _handOffset);
}

void Drop_Item::PlaySFX(const std::string& animName, int index) {
    if (!_animSFX.Contains(animName))
        return;
    // Killing the old sequence below also drops its pending stop, so a sound it had started would
    // play on unless stopped here.
    if (audioTweenStarted_)
        for (const auto& entry : _animSFX.dicts)
            QuickAudio::StopSFX(entry.Value.clipType);
    const AnimSFX sfx = _animSFX.GetValueByKey(animName);
    audioTween.Kill();
    // With startStopTime (0.5, 1.5) the sound starts at 0.5 seconds and stops at 2.0, since the
    // second interval counts from the start of the sound.
    audioTween =
        engine::Tween::Sequence(*this)
            .AppendInterval(sfx.startStopTime.x)
            .AppendCallback([clip = sfx.clipType, index] { QuickAudio::PlaySFX(clip, index); })
            .AppendInterval(sfx.startStopTime.y)
            .AppendCallback([clip = sfx.clipType] { QuickAudio::StopSFX(clip); });
    audioTweenStarted_ = true;
}

void Drop_Item::Move(float duration, const ObjectTransform& pose) {
    engine::Transform& transform = GetTransform();
    // Tweens still running on this transform would pull against the new ones.
    engine::Tween::Kill(&transform);
    engine::Tween::LocalMove(*this, transform, pose._position, duration);
    engine::Tween::LocalRotate(*this, transform, pose._rotation, duration);
}

O_SetParent* Drop_Item::GetSetParent() {
    if (!_setParent)
        _setParent = GetComponent<O_SetParent>();
    if (!_setParent)
        engine::Debug::LogWarning("O_SetParent component is missing.");
    return _setParent.Get();
}

BaseItem* Drop_Item::GetBaseItem() {
    if (!_baseItem)
        _baseItem = GetComponent<BaseItem>();
    if (!_baseItem)
        engine::Debug::LogWarning("BaseItem component is missing.");
    return _baseItem.Get();
}
