#pragma once
// Drag_CheckCashRegister: the drag action that asks the listed register under the held item
// (first of the object, hand, head and mannequin targets) to check it, once per entry, logging
// "Drag_CheckCashRegister: " followed by the register's name. Leaving the listed targets forgets
// the register.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"

/// Asks the register under the held item to check it.
class Drag_CheckCashRegister : public InteractiveActionDrag {
  public:
    /// One drag step (see the file comment).
    void OnEvent() override;

    /// The register checked last, or none.
    const engine::Ref<InteractiveObjects>& currentTargetObject() const {
        return _currentTargetObject;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
    }

  private:
    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _currentTargetObject;
};
