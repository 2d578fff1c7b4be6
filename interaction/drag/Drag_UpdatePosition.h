#pragma once
// Drag_UpdatePosition: keeps a held object where the drag ray meets the drag plane. The object's
// box (_position: its pivot's offset inside the box, _size) puts the box's near face on the
// plane point and its bottom on it; the map's depth marker (less _offsetZ) and its height limit
// at that depth (less _offsetY) bound the result. The position is set at once, every step.

#include "interaction/core/InteractiveActionDrag.h"
#include "platform/core/Core.h"

/// Moves a held object to the drag-plane point, inside the map's limits.
class Drag_UpdatePosition : public InteractiveActionDrag {
  public:
    /// Clears the hand flag and sets the bounded world position.
    void OnEvent() override;
    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_position", _position);
        v("_size", _size);
        v("_offsetZ", _offsetZ);
        v("_offsetY", _offsetY);
    }

  private:
    engine::Vector3 _position{0, 0, 0};
    engine::Vector3 _size{0, 0, 0};
    float _offsetZ = 0;
    float _offsetY = 0;
};
