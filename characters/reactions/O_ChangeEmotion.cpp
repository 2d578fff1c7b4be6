/*
 * Turns repeated drag steps into single face changes: each play compares the character of the head
 * under the item with the remembered one and acts when they differ. That remembered reference is
 * what links the steps, and the stop clears it.
 */
#include "characters/reactions/O_ChangeEmotion.h"

#include "foundation/game/DataAssetManager.h"
#include "interaction/input/InputState.h"

void O_ChangeEmotion::Reset() {
    if (Targeted_Character* character = _character.Get())
        character->ResetEmotion(Tessik::AudioClipType::NhanVatHaMom);
    _character = {};
}

void O_ChangeEmotion::OnPlay() {
    const engine::SceneObject* ripe = _ripeObj.Get();
    // An unset _ripeObj counts as not ripe. The return comes before the head check, so such a step
    // also resets nothing.
    if (_isFood && !(ripe && ripe->ActiveInHierarchy()))
        return;
    InputState* state = InputState::Instance();
    InteractiveObjects* head = state ? state->_targetHead.Get() : nullptr;
    if (!head) {
        Reset();
        return;
    }
    const engine::Ref<Targeted_Character> character =
        head->TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
    if (!character || character == _character)
        return;
    _character = character;
    std::optional<EmotionOffsetInfor> offsets;
    // An empty list leaves offsets without a value, and SwicthEmotion below is still called with
    // it.
    if (!emotions.empty()) {
        const EmotionType emotion = emotions[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(emotions.size())))];
        if (DataAssetManager* data = DataAssetManager::Instance())
            offsets = data->GetEmotionOffsetInfor(emotion);
    }
    character->SwicthEmotion(offsets, Tessik::AudioClipType::NhanVatHaMom);
}

void O_ChangeEmotion::OnStop() {
    Reset();
}
