#pragma once
// OrthoCameraBounds: the world rectangle an orthographic camera sees, for designers placing
// things at the screen's edges. It takes its object's camera when created and warns when that
// camera is not orthographic; the bounds are still worked out from the orthographic size. Without
// a camera every bound is 0.

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"

/// The visible world rectangle of an orthographic camera.
class OrthoCameraBounds : public engine::Component {
  public:
    /// 2 x the orthographic size.
    float Height() const;
    /// Height x the camera's aspect.
    float Width() const;
    /// Camera x - Width / 2.
    float MinX() const;
    /// Camera x + Width / 2.
    float MaxX() const;
    /// Camera y - Height / 2.
    float MinY() const;
    /// Camera y + Height / 2.
    float MaxY() const;

    void OnCreate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("cam", cam);
    }

  private:
    engine::Vector3 CameraPosition() const;

    engine::Ref<engine::Camera> cam;
};
