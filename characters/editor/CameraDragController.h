#pragma once
// CameraDragController: the character editor camera's handler. So far it only glides the camera
// to a slot; dragging the camera along the row is added with the drag gesture.

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

/// The editor camera's handler.
class CameraDragController : public engine::Component {
  public:
    /// Tweens this camera's x to the target's world x over 0.25 s (the default ease), unless the
    /// clothing panel is open; a none target does nothing.
    void MoveTarget(engine::Transform* target);

    template <class V>
    void VisitFields(V&) {}

  private:
    engine::TweenHandle move_;
};
