#pragma once
// UiRaycaster: marks a root canvas as taking pointer events. Canvases without an enabled
// raycaster (a world-space speech bubble, a lock badge) draw but never catch a touch.

#include "platform/core/Component.h"

namespace engine {

/// Lets the event system hit the graphics of the canvas on this object.
class UiRaycaster : public Component {
  public:
    /// Makes the canvas on this object hittable while enabled.
    UiRaycaster() = default;

    /// No saved fields of its own.
    template <class V>
    void VisitFields(V& v) {
        (void)v;
    }
};

}  // namespace engine
