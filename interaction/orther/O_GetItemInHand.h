#pragma once
// O_GetItemInHand: the take-back reaction beside a character's hand. The hand shows its object
// while it holds something and tells it what it holds; playing it hands that object back to the
// pointer as the held object.

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"

/// Hands a hand's held object back to the pointer.
class O_GetItemInHand : public OrtherAction {
  public:
    /// With a held object: it becomes the pointer's held object and is forgotten here.
    void OnPlay() override;
    /// Does nothing.
    void OnStop() override {}

    /// Remembers the object the hand holds (none: the hand is empty).
    void SetObject(const engine::Ref<InteractiveObjects>& object) { _objectInHand = object; }
    /// The remembered object.
    const engine::Ref<InteractiveObjects>& objectInHand() const { return _objectInHand; }

    /// Saved fields (none: the hand fills it at run time).
    template <class V>
    void VisitFields(V&) {}

  private:
    engine::Ref<InteractiveObjects> _objectInHand;
};
