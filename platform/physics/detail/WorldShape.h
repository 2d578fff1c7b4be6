#pragma once
// WorldShape: a collider's shape resolved into world space, and the exact geometric tests the
// queries and contacts use. Boxes become oriented boxes; spheres are capsules whose segment has
// zero length. Scale is taken from the object's world matrix (a sphere or capsule radius grows
// with the largest of the relevant axis scales); shear is ignored.

#include <optional>

#include "platform/core/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {

/// Which exact test a world shape uses.
enum class ShapeKind { Box, Capsule };

/// A collider's shape in world space.
struct WorldShape {
    ShapeKind kind = ShapeKind::Capsule;
    Vector3 center;  ///< Box center (capsules: segment middle).
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  ///< Box unit axes.
    Vector3 half;      ///< Box half extents along its axes.
    Vector3 p0, p1;    ///< Capsule segment ends (equal: a sphere).
    float radius = 0;  ///< Capsule or sphere radius.
    Bounds bounds;     ///< World axis-aligned bounds.

    /// An oriented box.
    static WorldShape Box(Vector3 center, const Vector3 axes[3], Vector3 half);
    /// A capsule around segment p0-p1 (a sphere when p0 == p1).
    static WorldShape Capsule(Vector3 p0, Vector3 p1, float radius);
};

/// A ray hit on one shape: distance along the ray and the surface normal there.
struct ShapeHit {
    float distance = 0;
    Vector3 normal;
};

/// Nearest entry of the ray (unit direction) into the shape within maxDistance; none when the
/// origin lies inside the shape (the ray starts inside and does not hit it) or the ray misses.
/// A ray that only touches the surface counts as a hit.
std::optional<ShapeHit> RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                 float maxDistance);
/// True when p lies strictly inside the shape.
bool ShapeContains(const WorldShape& shape, Vector3 p);
/// The point of the shape (surface or inside) nearest to p; p itself when inside.
Vector3 ShapeClosestPoint(const WorldShape& shape, Vector3 p);
/// True when the shapes overlap or their gap is at most skin.
bool ShapesTouch(const WorldShape& a, const WorldShape& b, float skin);
/// True when the shape and the sphere overlap or touch.
bool ShapeTouchesSphere(const WorldShape& shape, Vector3 center, float radius);

}  // namespace engine
