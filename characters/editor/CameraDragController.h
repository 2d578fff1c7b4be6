#pragma once
// CameraDragController: the character editor camera's handler. A drag of the primary pointer
// moves the camera along x (dragSpeed per pixel, against the finger), clamped to 0..15 (set at the
// first frame; minX and maxX are kept for the designers but do not clamp), and tells the editor
// where the camera is; when the finger lifts the camera glides to the editor's current model.
// Nothing moves while a tutorial step shows, and a drag waits while the clothing panel is open.
// A new drag ends a glide still running. The camera is targetCamera's, or this object's own when
// none is set.

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"

class CustomSystem;

/// The editor camera's handler.
class CameraDragController : public engine::Component {
  public:
    /// The clamp becomes 0..15 and the camera's x 0 (y and z kept).
    void OnFirstFrame() override;
    /// Follows the primary pointer (see the file comment).
    void OnFrame() override;
    /// Tweens the camera's x to the target's world x over 0.25 s (the default ease), unless the
    /// clothing panel is open; a none target does nothing.
    void MoveTarget(engine::Transform* target);

    /// The lower end of the clamp (run time).
    float minClamp() const { return _minX; }
    /// The upper end of the clamp (run time).
    float maxClamp() const { return _maxX; }
    /// A drag is under way.
    bool dragging() const { return isDragging; }

    template <class V>
    void VisitFields(V& v) {
        v("targetCamera", targetCamera);
        v("dragSpeed", dragSpeed);
        v("minX", minX);
        v("maxX", maxX);
        v("_system", _system);
    }

  private:
    /// The moved transform: targetCamera's, else this object's.
    engine::Transform& CameraTransform();

    engine::Ref<engine::Camera> targetCamera;
    float dragSpeed = 0.01f;
    float minX = -10;
    float maxX = 10;
    engine::Ref<CustomSystem> _system;
    float _minX = 0;
    float _maxX = 15;
    engine::Vector3 lastMousePosition{0, 0, 0};
    bool isDragging = false;
    engine::TweenHandle move_;
};
