#pragma once
// Two inert pieces kept so that designer data carrying them loads: Drag_Animation (a drag action
// whose only work is a target question whose answer it drops) and Drag_NewGetChildFormParent.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "platform/media/Media.h"

/// A drag action without effect: with _useRaycast it asks whether a listed target is under the
/// held object and drops the answer.
class Drag_Animation : public InteractiveActionDrag {
  public:
    /// Asks and discards (see the class comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_useRaycast", _useRaycast);
        v("_anim", _anim);
        v("_objectIDs", _objectIDs);
    }

  private:
    bool _useRaycast = false;
    engine::Ref<engine::Animator> _anim;
    std::vector<int> _objectIDs;
};

/// A plain component without behaviour, kept so scenes that carry it load.
class Drag_NewGetChildFormParent : public engine::Component {
  public:
    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
};
