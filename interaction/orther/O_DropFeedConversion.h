#pragma once
// O_DropFeedConversion: turns a released item and the unlocked target under it into the result
// that the scene's conversion table lists for the pair, placed at the offset kept here for the
// target's id (zero when none is kept).

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"

/// The feed conversion of a released item.
class O_DropFeedConversion : public OrtherAction {
  public:
    /// Whether the object target exists, is unlocked and the table converts the pair (logged).
    bool CanDropConversion();
    /// Logs and asks the table to make the pair's result.
    void OnPlay() override;
    /// Nothing.
    void OnStop() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_dropPositions", _dropPositions);
    }

  private:
    Tessik::SerializableDictionary<int, engine::Vector3> _dropPositions;
};
