#pragma once
// ObjectTransform: a local pose kept in designer data (tween targets, slot offsets, item offsets
// in hands and on bodies).

#include "platform/core/Core.h"

/// A local pose: position, Euler angles in degrees, scale.
class ObjectTransform {
  public:
    /// Local position.
    engine::Vector3 _position{0, 0, 0};
    /// Local Euler angles, degrees.
    engine::Vector3 _rotation{0, 0, 0};
    /// Local scale; (1, 1, 1) when constructed.
    engine::Vector3 _scale{1, 1, 1};

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_position", _position);
        v("_rotation", _rotation);
        v("_scale", _scale);
    }
};
