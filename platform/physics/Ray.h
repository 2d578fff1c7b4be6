#pragma once
// Ray: a half line used by ray casts and cameras.

#include "platform/core/math/Vector3.h"

namespace engine {

/// A ray from origin along a unit direction.
struct Ray {
    Vector3 origin;                          ///< Start point in world space.
    Vector3 direction = Vector3::Forward();  ///< Unit direction (normalized by the constructor).

    /// Ray along +Z from the world origin.
    Ray() = default;
    /// Ray from origin along direction (normalized; a zero direction stays zero and hits nothing).
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    /// The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
