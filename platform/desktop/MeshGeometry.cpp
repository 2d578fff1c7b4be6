/*
 * Builds the primitive shapes as lists of flat polygons, each holding its corners and one normal.
 * Build writes the cube, plane and quad from fixed corners, and makes the round shapes by turning
 * a profile around the Y axis in Revolve. PrimitiveFaces keeps the finished lists and hands out
 * references to them.
 */
#include "platform/desktop/detail/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The first three corners alone decide the normal, so they must not lie on one line and the others
// should share their plane. It is worked out before corners is moved from.
MeshFace Face(std::vector<Vector3> corners) {
    Vector3 n = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
    return MeshFace{std::move(corners), n};
}

std::vector<MeshFace> Cube() {
    std::vector<MeshFace> faces;
    const float h = 0.5f;
    // Each face listed counter-clockwise when seen from outside (left-handed: cross points out).
    faces.push_back({{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, Vector3::Right()});
    faces.push_back({{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}, Vector3::Left()});
    faces.push_back({{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, Vector3::Up()});
    faces.push_back({{{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}, Vector3::Down()});
    faces.push_back({{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}, Vector3::Forward()});
    faces.push_back({{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}, Vector3::Back()});
    return faces;
}

// A surface of revolution around Y: profile points (radius, y) from bottom to top.
std::vector<MeshFace> Revolve(const std::vector<std::pair<float, float>>& profile, int sides,
                              bool caps) {
    std::vector<MeshFace> faces;
    // Step s starts on +X and turns towards +Z; s == sides comes back to the start apart from
    // rounding.
    auto at = [&](std::size_t p, int s) {
        float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
        return Vector3(profile[p].first * std::cos(a), profile[p].second,
                       profile[p].first * std::sin(a));
    };
    for (std::size_t p = 0; p + 1 < profile.size(); ++p) {
        for (int s = 0; s < sides; ++s) {
            std::vector<Vector3> corners;
            Vector3 a = at(p, s), b = at(p, s + 1), c = at(p + 1, s + 1), d = at(p + 1, s);
            // Skip corners collapsed at a pole.
            for (Vector3 v : {a, d, c, b})
                if (corners.empty() || (corners.back() - v).SqrMagnitude() > 1e-10f)
                    corners.push_back(v);
            // At the lower pole a and b coincide, but the loop compares b with c, so the repeat is
            // dropped here. At the upper pole c and d are neighbours and the loop skips one. The
            // tolerance is needed because the float cosine at a pole is not exactly 0.
            if (corners.size() >= 3 && (corners.front() - corners.back()).SqrMagnitude() < 1e-10f)
                corners.pop_back();
            if (corners.size() < 3)
                continue;
            Vector3 mid = (a + b + c + d) * 0.25f;
            MeshFace f = Face(corners);
            // Leaving out y gives the direction away from the axis, which the normal must agree
            // with. Corners and normal are turned together so that the winding still matches.
            Vector3 outward(mid.x, 0, mid.z);
            if (Vector3::Dot(f.normal, outward) < 0 && outward.SqrMagnitude() > 1e-8f)
                std::reverse(f.corners.begin(), f.corners.end()), f.normal = -f.normal;
            faces.push_back(std::move(f));
        }
    }
    if (caps) {
        // Caps need at least two profile points, with a radius above 0 at both ends; a ring shrunk
        // to a point would give Face no normal.
        for (std::size_t p : {std::size_t(0), profile.size() - 1}) {
            std::vector<Vector3> ring;
            for (int s = 0; s < sides; ++s)
                ring.push_back(at(p, s));
            MeshFace f = Face(ring);
            bool top = p != 0;
            // Both rings run the same way round and so get the same normal direction; one of the
            // two has to be turned.
            if ((f.normal.y > 0) != top) {
                std::reverse(f.corners.begin(), f.corners.end());
                f.normal = -f.normal;
            }
            faces.push_back(std::move(f));
        }
    }
    return faces;
}

std::vector<std::pair<float, float>> SphereProfile(float radius, float yOffsetLow,
                                                   float yOffsetHigh, int rings) {
    // Bottom hemisphere around yOffsetLow, top hemisphere around yOffsetHigh.
    std::vector<std::pair<float, float>> profile;
    for (int i = 0; i <= rings; ++i) {
        // t runs from -90 to 90 degrees; with 8 rings the step is 22.5 degrees and i = 4 lands on
        // the equator.
        float t = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
        float y = radius * std::sin(t) + (t <= 0 ? yOffsetLow : yOffsetHigh);
        profile.emplace_back(radius * std::cos(t), y);
        // This needs an even ring count, as an odd one has no point on the equator. The capsule
        // gets (0.5, -0.5) and then (0.5, 0.5), which makes 10 points against the sphere's 9.
        if (i * 2 == rings && yOffsetHigh != yOffsetLow)
            profile.emplace_back(radius, yOffsetHigh);  // the straight middle of a capsule
    }
    return profile;
}

std::vector<MeshFace> Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Sphere:
            return Revolve(SphereProfile(0.5f, 0, 0, 8), 12, false);
        case MeshShape::Capsule:
            return Revolve(SphereProfile(0.5f, -0.5f, 0.5f, 8), 12, false);
        case MeshShape::Cylinder:
            // Two profile points make one band: 16 side faces and 2 caps, from y = -1 to y = 1.
            return Revolve({{0.5f, -1.0f}, {0.5f, 1.0f}}, 16, true);
        case MeshShape::Plane:
            return {MeshFace{{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, Vector3::Up()}};
        case MeshShape::Quad:
            return {
                MeshFace{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                         Vector3::Back()}};
        case MeshShape::Cube:
        case MeshShape::Named:
            break;
    }
    return Cube();
}

}  // namespace

// The first call builds all six lists, whichever shape is asked for; the references stay valid
// until the program exits. Named has no faces of its own and gets the cube.
const std::vector<MeshFace>& PrimitiveFaces(MeshShape shape) {
    static const std::vector<MeshFace> cube = Build(MeshShape::Cube);
    static const std::vector<MeshFace> sphere = Build(MeshShape::Sphere);
    static const std::vector<MeshFace> capsule = Build(MeshShape::Capsule);
    static const std::vector<MeshFace> cylinder = Build(MeshShape::Cylinder);
    static const std::vector<MeshFace> plane = Build(MeshShape::Plane);
    static const std::vector<MeshFace> quad = Build(MeshShape::Quad);
    switch (shape) {
        case MeshShape::Sphere:
            return sphere;
        case MeshShape::Capsule:
            return capsule;
        case MeshShape::Cylinder:
            return cylinder;
        case MeshShape::Plane:
            return plane;
        case MeshShape::Quad:
            return quad;
        case MeshShape::Cube:
        case MeshShape::Named:
            break;
    }
    return cube;
}

// Plane and Quad are a single face without a back; the other shapes enclose a volume, Named
// included since it uses the cube.
bool IsClosedShape(MeshShape shape) {
    return shape != MeshShape::Plane && shape != MeshShape::Quad;
}

}  // namespace engine
