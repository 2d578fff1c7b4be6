#pragma once
// Targeted_CashRegister: the register that answers a card or coin dragged over it. A
// CheckCashRegister event counts only when more than timeCheckCooldown game seconds have passed
// since the last count: the blink object flips and flips back timeSwitchCooldown seconds later
// (a delayed call, game time), the register's ObjectAudio plays (with _audio; without
// _soundStack the sound before is stopped first), and with a money text the money grows by a
// random whole amount from _moneyRange.x up to but not including _moneyRange.y and the text shows
// it. It answers no query. Nothing here is saved.

#include "characters/devices/IntPair.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/ObjectAudio.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The cash register.
class Targeted_CashRegister : public InteractiveActionTargeted {
  public:
    /// CheckCashRegister: the count of the file comment, after the cooldown; other events are
    /// ignored.
    void OnEvent(TargetedEventType type) override;
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }

    /// One count: notes the time, flips the blink object (and back later) and plays the sound.
    void CheckCashRegister();
    /// Flips the blink object.
    void EnableObject();
    /// Shows or hides the blink object (nothing when it is missing).
    void ActiveObject(bool value);
    /// Logs "Resetting money in Cash Register" and sets the money, and its text, to 0.
    void ResetMoney();

    /// The money counted so far.
    int currentMoney() const { return _currentMoney; }
    /// How many CheckCashRegister events the register heard (counted or not).
    int checkCount() const { return checkCount_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("timeCheckCooldown", timeCheckCooldown);
        v("timeSwitchCooldown", timeSwitchCooldown);
        v("enableObject", enableObject);
        v("_moneyText", _moneyText);
        v("_moneyRange", _moneyRange);
        v("_audio", _audio);
        v("_soundStack", _soundStack);
        v("_objectAudio", _objectAudio);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("CheckCashRegister", &Targeted_CashRegister::CheckCashRegister);
        v("EnableObject", &Targeted_CashRegister::EnableObject);
        v("ResetMoney", &Targeted_CashRegister::ResetMoney);
    }

    /// Game seconds between two counts.
    float timeCheckCooldown = 1;
    /// Game seconds the blink object stays flipped.
    float timeSwitchCooldown = 0.5f;
    /// The object that blinks.
    engine::Ref<engine::SceneObject> enableObject;
    /// Game time of the last count.
    double lastTimeCheck = 0;

  private:
    /// The register's ObjectAudio, looked up on first use; null when sounds are off or it has
    /// none.
    ObjectAudio* Audio();
    /// Shows the money.
    void ShowMoney();

    engine::Ref<engine::Text> _moneyText;
    IntPair _moneyRange{0, 20};
    int _currentMoney = 0;
    bool _audio = false;
    bool _soundStack = true;
    engine::Ref<ObjectAudio> _objectAudio;
    int checkCount_ = 0;
};
