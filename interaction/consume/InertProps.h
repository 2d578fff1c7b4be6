#pragma once
// Two props that carry designer data only: a fruit piece's release action (its event does
// nothing) and the mark of an object that needs cleaning (no behaviour).

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "platform/core/Core.h"

/// A fruit piece's release action; nothing happens on release.
class Drop_FruitPiece : public InteractiveActionDrop {
  public:
    /// Nothing.
    void OnEvent() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
    }

  private:
    std::vector<int> _objectIDs;
};

/// Marks an object that needs cleaning; no behaviour.
class Drop_NeedCleaning : public engine::Component {
  public:
    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
};
