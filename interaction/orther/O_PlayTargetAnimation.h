#pragma once
// O_PlayTargetAnimation: while a held item is over a target of a listed id (locked or not), that
// target gets PlayAnimation; moving to another listed target first sends StopAnimation to the
// previous one. Away from listed targets, and on stop, the remembered target gets StopAnimation
// (it stays remembered).

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"

/// Animates the listed target under a held item.
class O_PlayTargetAnimation : public OrtherAction {
  public:
    /// PlayAnimation to the listed target under the item (or StopAnimation without one).
    void OnPlay() override;
    /// StopAnimation to the remembered target.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
    }

  private:
    void StopTarget();

    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _targetObject;
};
