#pragma once
// Bounds: an axis-aligned box in world space (collider bounds, broad-phase queries).

#include "platform/core/math/Vector3.h"

namespace engine {

/// Axis-aligned box given by its corners.
struct Bounds {
    Vector3 min;  ///< Smallest corner.
    Vector3 max;  ///< Largest corner.

    /// Middle point.
    Vector3 Center() const { return (min + max) * 0.5f; }
    /// Full size along each axis.
    Vector3 Size() const { return max - min; }
    /// Half size along each axis.
    Vector3 Extents() const { return (max - min) * 0.5f; }
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    /// True when p lies inside or on the surface.
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    /// Grows the box by amount on every side.
    Bounds Expanded(float amount) const {
        return {min - Vector3(amount, amount, amount), max + Vector3(amount, amount, amount)};
    }
    /// Smallest box holding both.
    Bounds Union(const Bounds& o) const {
        return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)};
    }
};

}  // namespace engine
