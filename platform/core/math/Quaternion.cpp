/*
 * Creates, blends, compares and converts rotations stored as four floats. Most builders and both
 * interpolators compute in double and finish in ToFloatNormalized(), which restores unit length.
 * Inverse() and the float product do not normalize, so the length of their inputs carries through.
 * Since q and -q are the same rotation, blending, angle measurement and equality each discard the
 * overall sign.
 */
#include "platform/core/math/Quaternion.h"

#include <cmath>
#include <ostream>

#include "platform/core/math/MathFormat.h"

namespace engine {
namespace {

// The heavier conversions run in double so that float inputs round-trip cleanly.
struct QuatD {
    double x, y, z, w;
};

// Same formula as the public operator*, with b applied first, but in double for Euler() and
// Angle(). The two must stay in step.
QuatD Multiply(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Divides before narrowing, so rounding to float happens once. A near-zero norm has no direction
// to keep and gives Identity.
Quaternion ToFloatNormalized(const QuatD& q) {
    const double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-30) {
        return Quaternion::Identity();
    }
    return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
            static_cast<float>(q.w / n)};
}

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;

// Wraps degrees into [0, 360) after the cast to float, where 359.99999 may round up to 360.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
    // 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

// Quaternions hold half angles, hence the 0.5. The rightmost factor acts first, so this product
// order is what fixes Z, then X, then Y; EulerAngles() relies on the same order.
Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDeg2RadD * 0.5;
    const double hy = y * kDeg2RadD * 0.5;
    const double hz = z * kDeg2RadD * 0.5;
    const QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    return ToFloatNormalized(Multiply(Multiply(qy, qx), qz));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const double len =
        std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-20) {
        return Identity();
    }
    const double half = degrees * kDeg2RadD * 0.5;
    // Dividing by the length here normalizes the axis in the same step. For 180 degrees about (0,
    // 2, 0), s is 0.5 and y becomes 1.
    const double s = std::sin(half) / len;
    return ToFloatNormalized({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix are right, up, forward; m<row><col>.
    const double m00 = right.x, m01 = up.x, m02 = forward.x;
    const double m10 = right.y, m11 = up.y, m12 = forward.y;
    const double m20 = right.z, m21 = up.z, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    QuatD q{};
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
    // the largest diagonal entry picks the component to extract first, keeping s away from zero. A
    // half turn about Y has trace -1, where the first formula would divide by zero; the m11 branch
    // gets s = 4 and y = 1.
    if (trace > 0.0) {
        const double s = 2.0 * std::sqrt(trace + 1.0);
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToFloatNormalized(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    // up × forward gives +X for +Y and +Z. Its length is the sine of the angle between them, so it
    // shrinks to nothing as the two become parallel.
    Vector3 right = Vector3::Cross(up.Normalized(), f);
    const float rightLen = right.Magnitude();
    if (rightLen < 1e-6f) {
        return FromToRotation(Vector3::Forward(), f);
    }
    right /= rightLen;
    // The second cross product replaces the caller's up with one exactly perpendicular to forward,
    // as FromBasis() requires.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const double fl =
        std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
    const double tl = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
    if (fl < 1e-20 || tl < 1e-20) {
        return Identity();
    }
    const double ax = from.x / fl, ay = from.y / fl, az = from.z / fl;
    const double bx = to.x / tl, by = to.y / tl, bz = to.z / tl;
    const double dot = ax * bx + ay * by + az * bz;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    // For opposite directions the cross product and 1 + dot both vanish, leaving no axis to
    // normalize.
    if (1.0 + dot < 1e-12) {
        // Opposite directions: turn half way around any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), from);
        // When from lies along X, the first cross product is zero and +Y is used instead.
        // Comparing against the squared length of from keeps the test independent of its scale.
        if (axis.SqrMagnitude() < 1e-6f * from.SqrMagnitude()) {
            axis = Vector3::Cross(Vector3::Up(), from);
        }
        return AngleAxis(180.0f, axis);
    }
    // This vector is the half-angle quaternion times a common factor, so normalizing replaces any
    // trigonometry. From +X to +Y it is (0, 0, 1, 1), which becomes (0, 0, 0.7071, 0.7071), 90
    // degrees about Z.
    return ToFloatNormalized({cx, cy, cz, 1.0 + dot});
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    double sign = 1.0;
    // A negative dot means b's negated form is nearer. Blending towards that takes the shorter
    // arc, so at t = 1 the result may be -b, the same rotation.
    if (dot < 0.0) {
        dot = -dot;
        sign = -1.0;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Closer than this, about 1.6 degrees of rotation, sinTheta nears zero and the linear weights
    // above are kept. It also keeps a dot rounded past 1 out of acos.
    if (dot < 0.9999) {
        const double theta = std::acos(dot);
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return ToFloatNormalized(
        {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, MathUtil::Clamp01(t));
}

// The blend follows a straight chord, so the turning speed varies: a quarter of the way through a
// 120 degree turn it has covered about 27.8 degrees, not 30.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const double wa = 1.0 - t;
    const double wb = Dot(a, b) < 0.0f ? -double(t) : double(t);
    return ToFloatNormalized(
        {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, MathUtil::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
    // negative limit gives a negative t and extrapolates away.
    return SlerpUnclamped(from, to, MathUtil::Min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float normSq = Dot(q, q);
    if (normSq < 1e-30f) {
        return Identity();
    }
    // Dividing by the squared norm makes q * Inverse(q) the identity for non-unit q as well: (0,
    // 0, 0, 2) gives w = 0.5.
    return {-q.x / normSq, -q.y / normSq, -q.z / normSq, q.w / normSq};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Angle of conj(a) * b, via atan2 so that small angles are not lost to acos near 1.
    const QuatD d = Multiply({-double(a.x), -double(a.y), -double(a.z), double(a.w)},
                             {double(b.x), double(b.y), double(b.z), double(b.w)});
    const double vecLen = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The absolute value folds q and -q together; without it, comparing them would report 360
    // degrees instead of 0.
    return static_cast<float>(2.0 * std::atan2(vecLen, std::abs(d.w)) * kRad2DegD);
}

Vector3 Quaternion::EulerAngles() const {
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-30) {
        return Vector3::Zero();
    }
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Rotation matrix entries needed for R = Ry * Rx * Rz (m<row><col>).
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // m12 = -sin(pitch) and (m10, m11) = cos(pitch) * (sin(roll), cos(roll)).
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    double pitch, yaw, roll;
    // Here m02, m22, m10 and m11 are all close to zero, and atan2 would return noise for yaw and
    // roll.
    if (cosPitch < 1e-5) {
        // Looking straight up or down: only yaw - roll (or yaw + roll) is defined; put it in yaw.
        roll = 0.0;
        if (m12 < 0.0) {
            pitch = 90.0;
            // At +90 pitch, m01 and m00 are the sine and cosine of yaw - roll, so Euler(90, 50,
            // 20) reads back as (90, 30, 0).
            yaw = std::atan2(m01, m00) * kRad2DegD;
        } else {
            pitch = -90.0;
            // At -90 pitch the angles add instead: Euler(-90, 50, 20) reads back as (270, 70, 0).
            yaw = std::atan2(-m01, m00) * kRad2DegD;
        }
    } else {
        pitch = std::atan2(-m12, cosPitch) * kRad2DegD;
        // Both entries carry the same cos(pitch) factor, which cancels inside atan2.
        yaw = std::atan2(m02, m22) * kRad2DegD;
        roll = std::atan2(m10, m11) * kRad2DegD;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::Normalized() const {
    return ToFloatNormalized({x, y, z, w});
}

std::string Quaternion::ToString() const {
    return detail::FormatComponents({x, y, z, w}, 5);
}

// The result is not normalized, so rounding builds up over long chains of products; call
// Normalize() on rotations accumulated over time.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Gives the same result as q * v * Inverse(q) using two cross products. For 90 degrees about Z and
// v = (1, 0, 0), t is (0, 1.414, 0), and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1,
// 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// Meaningful for unit quaternions only, since the dot product also grows with length; a zero
// quaternion does not even equal itself.
bool operator==(Quaternion a, Quaternion b) {
    return MathUtil::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << q.ToString();
}

}  // namespace engine
