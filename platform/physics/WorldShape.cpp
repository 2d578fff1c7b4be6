/*
 * Answers ray, containment, nearest-point and touch questions exactly for two kinds of world
 * shape, oriented boxes and capsules, with a sphere being a capsule whose ends coincide. The two
 * factories fill in a shape and its world bounds; the query functions then branch on its kind and
 * hand over to the helpers above them. Touch tests reduce to separating axes for two boxes, a
 * box-to-segment distance for a mixed pair, and a segment-to-segment distance for two capsules.
 * The code keeps no state, and it relies on unit box axes and unit ray directions.
 */
#include "platform/physics/detail/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kParallel = 1e-8f;

float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

// Projects p onto the segment and clamps to its ends. A segment of almost no length returns a,
// which avoids dividing by zero and makes spheres work.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 <= 1e-12f)
        return a;
    float t = Clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of two segments).
float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f)
        return r.SqrMagnitude();
    if (a <= 1e-12f) {
        t = Clamp(f / e, 0, 1);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = Clamp(-c / a, 0, 1);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Nearly parallel segments have no unique closest pair, so s starts at 0 and t is
            // solved from it.
            s = denom > 1e-12f ? Clamp((b * f - c * e) / denom, 0, 1) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its range it is pinned to that end and s is solved again for the end
            // point. With p1 (0,0,0), q1 (4,0,0), p2 (1,3,0), q2 (1,1,0), t comes out as 1.5,
            // becomes 1, and s is 4/16 = 0.25, giving a squared distance of 1.
            if (t < 0) {
                t = 0;
                s = Clamp(-c / a, 0, 1);
            } else if (t > 1) {
                t = 1;
                s = Clamp((b - c) / a, 0, 1);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Clamps the offset from the center along each box axis, so a point inside comes back unchanged,
// up to rounding.
Vector3 BoxClosest(const WorldShape& box, Vector3 p) {
    Vector3 d = p - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        float c = Clamp(Vector3::Dot(d, box.axis[i]), -box.half[i], box.half[i]);
        out += box.axis[i] * c;
    }
    return out;
}

// Solves t*t + 2*b*t + cc = 0 for the nearer root, which needs a unit d. From (0,0,-5) along +Z at
// a unit sphere on the origin, b = -5, cc = 24 and disc = 1, so t = 4.
std::optional<ShapeHit> RaySphere(Vector3 c, float r, Vector3 o, Vector3 d) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = m.SqrMagnitude() - r * r;
    if (cc < 0)
        return std::nullopt;  // inside
    if (b > 0)
        return std::nullopt;  // outside and pointing away
    float disc = b * b - cc;
    if (disc < 0)
        return std::nullopt;
    float t = std::max(0.0f, -b - std::sqrt(disc));
    // A sphere of radius 0 has no surface direction to divide out, so its normal faces back along
    // the ray.
    Vector3 n = r > 0 ? ((o + d * t) - c) / r : -d;
    return ShapeHit{t, n.Normalized()};
}

// Slab test: the ray is inside the box where its intervals between the three face pairs overlap,
// so the entry is the latest t1 and the exit the earliest t2.
std::optional<ShapeHit> RayBox(const WorldShape& box, Vector3 o, Vector3 d) {
    Vector3 rel = o - box.center;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 1;
    for (int i = 0; i < 3; ++i) {
        float oi = Vector3::Dot(rel, box.axis[i]);
        float di = Vector3::Dot(d, box.axis[i]);
        float h = box.half[i];
        // A ray parallel to these faces never crosses them: it misses if it starts outside the
        // slab, otherwise this axis sets no limit. Dividing by di here would blow up.
        if (std::fabs(di) < kParallel) {
            if (oi < -h || oi > h)
                return std::nullopt;
            continue;
        }
        float t1 = (-h - oi) / di, t2 = (h - oi) / di;
        // Moving along +axis the ray enters through the negative face, so the normal is -axis.
        // With half 1, origin -5 and di = 1, entry is at 4 and exit at 6.
        float sign = di > 0 ? -1.0f : 1.0f;
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            entrySign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return std::nullopt;
    }
    if (entryAxis < 0 || tMin < 0)
        return std::nullopt;  // origin inside, or box behind
    return ShapeHit{tMin, box.axis[entryAxis] * entrySign};
}

std::optional<ShapeHit> RayCapsule(const WorldShape& cap, Vector3 o, Vector3 d) {
    const float r = cap.radius;
    // Checked against the whole capsule first, because an origin in the middle part can lie
    // outside both end spheres and would otherwise hit one from within.
    if ((o - ClosestOnSegment(cap.p0, cap.p1, o)).SqrMagnitude() < r * r)
        return std::nullopt;
    std::optional<ShapeHit> best = RaySphere(cap.p0, r, o, d);
    auto take = [&](std::optional<ShapeHit> h) {
        if (h && (!best || h->distance < best->distance))
            best = h;
    };
    Vector3 axis = cap.p1 - cap.p0;
    float len = axis.Magnitude();
    if (len <= 1e-6f)
        return best;
    take(RaySphere(cap.p1, r, o, d));
    Vector3 u = axis / len;
    Vector3 m = o - cap.p0;
    Vector3 dPerp = d - u * Vector3::Dot(d, u);
    Vector3 mPerp = m - u * Vector3::Dot(m, u);
    float a = dPerp.SqrMagnitude();
    // The side is an infinite cylinder, solved with the parts of the ray perpendicular to the
    // axis. A ray along the axis has no such part and can enter through the end spheres alone.
    if (a > 1e-12f) {
        float b = Vector3::Dot(mPerp, dPerp);
        float c = mPerp.SqrMagnitude() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float t = (-b - std::sqrt(disc)) / a;
            float s = Vector3::Dot(m + d * t, u);
            // Keeps a side hit just between the segment ends; beyond them the end spheres decide.
            // For segment (0,0,0)-(0,2,0), radius 0.5, a ray from (-3,1,0) along +X gives t = 2.5
            // and s = 1.
            if (t >= 0 && s >= 0 && s <= len) {
                Vector3 n = (mPerp + dPerp * t).Normalized();
                take(ShapeHit{t, n});
            }
        }
    }
    return best;
}

// Separating axis test over up to 15 directions: three face normals of each box and nine edge
// cross products. The boxes are apart as soon as one direction shows a gap above skin. Aligned
// unit cubes 1.05 apart touch with skin 0.1 but not with 0.01.
bool BoxBoxTouch(const WorldShape& a, const WorldShape& b, float skin) {
    Vector3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i)
        axes[count++] = a.axis[i];
    for (int i = 0; i < 3; ++i)
        axes[count++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
            float m = c.Magnitude();
            // Parallel edges give a cross product near zero that can't be normalized reliably, and
            // the face normals cover that case.
            if (m > 1e-4f)
                axes[count++] = c / m;
        }
    Vector3 between = b.center - a.center;
    for (int k = 0; k < count; ++k) {
        const Vector3& l = axes[k];
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vector3::Dot(a.axis[i], l));
            rb += b.half[i] * std::fabs(Vector3::Dot(b.axis[i], l));
        }
        if (std::fabs(Vector3::Dot(between, l)) > ra + rb + skin)
            return false;
    }
    return true;
}

// Distance from a box to a segment: the distance to a convex set is convex along the segment, so
// a golden-section search finds its minimum.
float BoxSegmentDistance(const WorldShape& box, Vector3 p0, Vector3 p1) {
    auto f = [&](float t) {
        Vector3 p = p0 + (p1 - p0) * t;
        return (p - BoxClosest(box, p)).Magnitude();
    };
    if ((p1 - p0).SqrMagnitude() <= 1e-12f)
        return f(0);
    constexpr float kRatio = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each step keeps 0.618 of the interval and reuses one of the two samples, so 40 steps narrow
    // it to about 4e-9.
    for (int i = 0; i < 40; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    // The samples lie inside the interval, so the ends are evaluated separately for a minimum at
    // p0 or p1.
    return std::min({f1, f2, f(0), f(1)});
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, const Vector3 axes[3], Vector3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    Vector3 extent;
    for (int i = 0; i < 3; ++i) {
        s.axis[i] = axes[i];
        // Each world extent sums the reach of all three box axes. A cube of half 1 turned 45
        // degrees about Z reaches 1.414 in x and y, and 1 in z.
        extent.x += std::fabs(axes[i].x) * half[i];
        extent.y += std::fabs(axes[i].y) * half[i];
        extent.z += std::fabs(axes[i].z) * half[i];
    }
    s.half = half;
    s.p0 = s.p1 = center;
    s.bounds = {center - extent, center + extent};
    return s;
}

WorldShape WorldShape::Capsule(Vector3 p0, Vector3 p1, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = radius;
    Vector3 r(radius, radius, radius);
    s.bounds = {Vector3::Min(p0, p1) - r, Vector3::Max(p0, p1) + r};
    return s;
}

std::optional<ShapeHit> RayShape(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                 float maxDistance) {
    // A unit direction has squared length 1, so this rejects a zero direction. The negated
    // comparison also rejects a NaN distance.
    if (direction.SqrMagnitude() < 0.5f || !(maxDistance >= 0))
        return std::nullopt;
    std::optional<ShapeHit> hit = shape.kind == ShapeKind::Box ? RayBox(shape, origin, direction)
                                  : (shape.p0 - shape.p1).SqrMagnitude() <= 1e-12f
                                      ? RaySphere(shape.p0, shape.radius, origin, direction)
                                      : RayCapsule(shape, origin, direction);
    if (hit && hit->distance > maxDistance)
        return std::nullopt;
    return hit;
}

bool ShapeContains(const WorldShape& shape, Vector3 p) {
    if (shape.kind == ShapeKind::Box) {
        Vector3 d = p - shape.center;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(Vector3::Dot(d, shape.axis[i])) >= shape.half[i])
                return false;
        return true;
    }
    return (p - ClosestOnSegment(shape.p0, shape.p1, p)).SqrMagnitude() <
           shape.radius * shape.radius;
}

// Past the early return m exceeds the radius, so the division is sound for radii of zero or more.
// With radius 1 and p at distance 4 from the segment, v is scaled by 0.25.
Vector3 ShapeClosestPoint(const WorldShape& shape, Vector3 p) {
    if (shape.kind == ShapeKind::Box)
        return BoxClosest(shape, p);
    Vector3 q = ClosestOnSegment(shape.p0, shape.p1, p);
    Vector3 v = p - q;
    float m = v.Magnitude();
    if (m <= shape.radius)
        return p;
    return q + v * (shape.radius / m);
}

bool ShapesTouch(const WorldShape& a, const WorldShape& b, float skin) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box)
        return BoxBoxTouch(a, b, skin);
    if (a.kind == ShapeKind::Box)
        return BoxSegmentDistance(a, b.p0, b.p1) <= b.radius + skin;
    if (b.kind == ShapeKind::Box)
        return BoxSegmentDistance(b, a.p0, a.p1) <= a.radius + skin;
    float reach = a.radius + b.radius + skin;
    return SegmentSegmentSqr(a.p0, a.p1, b.p0, b.p1) <= reach * reach;
}

bool ShapeTouchesSphere(const WorldShape& shape, Vector3 center, float radius) {
    return ShapesTouch(shape, WorldShape::Capsule(center, center, radius), 0);
}

}  // namespace engine
