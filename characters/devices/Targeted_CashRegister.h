#pragma once
// Targeted_CashRegister: the register that answers a card or coin dragged over it. Only the check
// hook is here so far: it notes each CheckCashRegister it hears until the register's blink, sound
// and money count arrive. It answers no query.

#include "interaction/core/InteractiveActionTargeted.h"

/// The cash register.
class Targeted_CashRegister : public InteractiveActionTargeted {
  public:
    /// CheckCashRegister: CheckCashRegister(); other events are ignored.
    void OnEvent(TargetedEventType type) override {
        if (type == TargetedEventType::CheckCashRegister)
            CheckCashRegister();
    }
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }

    /// One check of the item over the register (noted so far).
    void CheckCashRegister() { ++checkCount_; }
    /// How many checks the register heard.
    int checkCount() const { return checkCount_; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}

  private:
    int checkCount_ = 0;
};
