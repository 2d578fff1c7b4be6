/*
 * Turns check events into a blink, a sound and a growing sum. OnEvent applies the cooldown and
 * adds the money; CheckCashRegister does the rest and, when called directly, skips both.
 */
#include "characters/devices/Targeted_CashRegister.h"

#include <string>

void Targeted_CashRegister::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::CheckCashRegister)
        return;
    ++checkCount_;
    // With a cooldown of 1 and the last count at 10, an event at 11 is ignored and one at 11.2
    // counts.
    if (engine::Time::GameTime() <= lastTimeCheck + timeCheckCooldown)
        return;
    CheckCashRegister();
    if (!_moneyText)
        return;
    _currentMoney += engine::Random::Range(_moneyRange.x, _moneyRange.y);
    ShowMoney();
}

void Targeted_CashRegister::CheckCashRegister() {
    lastTimeCheck = engine::Time::GameTime();
    EnableObject();
    // EnableObject inverts the current state, so this second call undoes the first.
    CallLater(&Targeted_CashRegister::EnableObject, timeSwitchCooldown);
    if (ObjectAudio* audio = Audio()) {
        if (!_soundStack)
            audio->Stop();
        audio->Play();
    }
}

void Targeted_CashRegister::EnableObject() {
    if (const engine::SceneObject* blink = enableObject.Get())
        ActiveObject(!blink->ActiveSelf());
}

void Targeted_CashRegister::ActiveObject(bool value) {
    if (engine::SceneObject* blink = enableObject.Get())
        blink->SetActive(value);
}

void Targeted_CashRegister::ResetMoney() {
    engine::Debug::Log("Resetting money in Cash Register");
    _currentMoney = 0;
    ShowMoney();
}

ObjectAudio* Targeted_CashRegister::Audio() {
    if (!_audio)
        return nullptr;
    // A found component is kept; a failed lookup is repeated on the next call.
    if (!_objectAudio)
        _objectAudio = GetComponent<ObjectAudio>();
    return _objectAudio.Get();
}

void Targeted_CashRegister::ShowMoney() {
    if (engine::Text* text = _moneyText.Get())
        text->SetText(std::to_string(_currentMoney));
}
