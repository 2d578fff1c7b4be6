#pragma once
// CameraMoveSystem: the building camera's rail. OnMove shifts the camera along world x by a
// distance, kept within the x range of the rail points. AutoMove starts or stops the edge scroll:
// while its direction is not zero the camera moves _autoSpeed units a second that way and every
// drag callback runs once a frame, so a held object follows the finger while the view scrolls.

#include <functional>
#include <vector>

#include "platform/core/Core.h"

/// The camera rail of a building map.
class CameraMoveSystem : public engine::Component {
  public:
    /// While the edge scroll runs: moves the camera and runs the drag callbacks.
    void OnFrame() override;

    /// Moves the camera by distance along world x, clamped to the rail's range (world units).
    void OnMove(float distance);
    /// Starts the edge scroll in direction (x sign used); the zero vector stops it.
    void AutoMove(engine::Vector2 direction);
    /// Adds a callback run once a frame while the edge scroll runs; it stops with its owner.
    void AddDragAction(const engine::Ref<engine::Component>& owner, std::function<void()> action);

    /// The last distance passed to OnMove.
    float lastMove() const { return lastMove_; }
    /// The edge scroll's direction (zero when stopped).
    engine::Vector2 autoDirection() const { return autoDirection_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_camera", _camera);
        v("_railPoints", _railPoints);
        v("_autoSpeed", _autoSpeed);
    }

  private:
    struct DragAction {
        engine::Ref<engine::Component> owner;
        std::function<void()> action;
    };

    engine::Ref<engine::Transform> _camera;
    std::vector<engine::Ref<engine::Transform>> _railPoints;
    float _autoSpeed = 4;
    std::vector<DragAction> _dragAction;
    engine::Vector2 autoDirection_{0, 0};
    float lastMove_ = 0;
};
