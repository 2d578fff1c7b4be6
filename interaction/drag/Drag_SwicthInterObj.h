#pragma once
// Drag_SwicthInterObj: hands the hold over to another object at a drag step: from the next step
// its drag actions run, and the release goes to it.

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"

/// Passes the hold on to _objects.
class Drag_SwicthInterObj : public InteractiveActionDrag {
  public:
    /// Makes _objects the held object.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objects", _objects);
    }

  private:
    engine::Ref<InteractiveObjects> _objects;
};
