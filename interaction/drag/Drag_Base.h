#pragma once
// Drag_Base: the first drag action of a movable object. Each drag step takes the object out of
// physics (kinematic body) and out of any holder, under the map's own transform with its world
// pose kept. rb and renderers are filled by editor wiring; a missing body is reported once per
// step with the object and field.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"

/// Lifts a held object out of physics and out of its holder.
class Drag_Base : public InteractiveActionDrag {
  public:
    /// Kinematic body, parent = the map root (world pose kept).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("rb", rb);
        v("renderers", renderers);
    }

  private:
    engine::Ref<engine::RigidBody> rb;
    std::vector<engine::Ref<engine::Renderer>> renderers;
};
