#pragma once
// CameraMoveSystem: moves the building camera sideways along its rail (CameraPath). OnMove puts
// the camera where the rail answers for a horizontal move of _dragSpeed × value. AutoMove starts
// or stops the edge scroll: while it runs, every frame moves the camera by the fixed step _dirV
// (not scaled by frame time) and then runs every drag callback once, so a held object follows
// the finger while the view scrolls. The rail in use is _defaultLine, taken at the first frame.

#include <functional>
#include <vector>

#include "platform/core/Core.h"
#include "town/map/CameraPath.h"

/// The camera rail of a building map.
class CameraMoveSystem : public engine::Component {
  public:
    /// Takes _defaultLine as the rail in use.
    void OnFirstFrame() override;
    /// While the edge scroll runs: moves the camera by _dirV and runs the drag callbacks.
    void OnFrame() override;

    /// Moves the camera along the rail by _dragSpeed × value (world units along x).
    void OnMove(float value);
    /// The zero vector stops the edge scroll; any other starts it with step
    /// direction.x × _defaultMoveDistance per frame.
    void AutoMove(engine::Vector2 direction);
    /// Adds a callback run once a frame while the edge scroll runs; it stops with its owner.
    void AddDragAction(const engine::Ref<engine::Component>& owner, std::function<void()> action);

    /// The last value passed to OnMove.
    float lastMove() const { return lastMove_; }
    /// The direction of the last AutoMove (zero when stopped).
    engine::Vector2 autoDirection() const { return autoDirection_; }
    /// The edge scroll runs.
    bool autoMove() const { return _autoMove; }
    /// The signed step of the edge scroll per frame.
    float dirV() const { return _dirV; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_camera", _camera);
        v("_defaultLine", _defaultLine);
        v("_dragSpeed", _dragSpeed);
        v("_defaultMoveDistance", _defaultMoveDistance);
    }

  private:
    struct DragAction {
        engine::Ref<engine::Component> owner;
        std::function<void()> action;
    };

    engine::Ref<engine::Transform> _camera;
    engine::Ref<CameraPath> _defaultLine;
    engine::Ref<CameraPath> _currentLine;
    float _dragSpeed = 1;
    float _defaultMoveDistance = 0.15f;
    bool _autoMove = false;
    float _dirV = 0;
    bool started_ = false;
    std::vector<DragAction> _dragAction;
    engine::Vector2 autoDirection_{0, 0};
    float lastMove_ = 0;
};
