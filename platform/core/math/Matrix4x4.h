#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"

namespace engine {

/// 4x4 float matrix stored column-major (Data() can be uploaded to the GPU as is). Matrices act on
/// column vectors, so in A * B the transform B is applied first. View and projection helpers
/// follow the engine's left-handed convention: the camera looks along +Z.
class Matrix4x4 {
  public:
    /// All zeros (not identity; use Identity()).
    constexpr Matrix4x4() = default;
    /// Matrix from its four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m_{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
             c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    /// All zeros.
    static constexpr Matrix4x4 Zero() { return {}; }
    /// Identity.
    static constexpr Matrix4x4 Identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }
    /// Translate(pos) * Rotate(rot) * Scale(scale): scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    /// Translation by v.
    static Matrix4x4 Translate(Vector3 v);
    /// Rotation by q (q is assumed unit length).
    static Matrix4x4 Rotate(Quaternion q);
    /// Axis scaling by v.
    static Matrix4x4 Scale(Vector3 v);
    /// Perspective projection with vertical field of view in degrees; view-space z in
    /// [near, far] (both > 0, camera looking along +Z) maps to clip z/w in [-1, 1].
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    /// Orthographic projection of the view box to [-1, 1] on all axes; z runs from near to far
    /// along +Z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    /// World-to-view matrix of a camera at eye looking at target: target lands on the +Z axis and
    /// up towards +Y. The inverse of TRS(eye, LookRotation(target - eye, up), One).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    /// Element at (row, col), both 0..3; throws std::out_of_range otherwise.
    float& operator()(int row, int col);
    /// Element at (row, col), both 0..3; throws std::out_of_range otherwise.
    float operator()(int row, int col) const;
    /// Column i (0..3); throws std::out_of_range otherwise.
    Vector4 GetColumn(int i) const;
    /// Replaces column i (0..3); throws std::out_of_range otherwise.
    void SetColumn(int i, Vector4 v);
    /// Row i (0..3); throws std::out_of_range otherwise.
    Vector4 GetRow(int i) const;
    /// Replaces row i (0..3); throws std::out_of_range otherwise.
    void SetRow(int i, Vector4 v);
    /// The 16 elements, column-major.
    constexpr const float* Data() const { return m_; }

    /// Transforms a point including the perspective divide by w (w == 0 yields inf/nan).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Transforms a point by the upper 3x4 part only; faster, correct for affine matrices.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transforms a direction by the upper 3x3 part (no translation).
    Vector3 MultiplyVector(Vector3 v) const;

    /// Inverse; the zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    /// Rows and columns swapped.
    Matrix4x4 Transpose() const;
    /// Determinant of the full 4x4 matrix.
    float Determinant() const;
    /// Translation part (column 3).
    Vector3 GetPosition() const;
    /// Per-axis scale from the column lengths; x turns negative for a mirroring matrix. Shear is
    /// not represented, hence "lossy".
    Vector3 LossyScale() const;
    /// Rotation part with scale removed, consistent with LossyScale() so that
    /// TRS(GetPosition(), Rotation(), LossyScale()) rebuilds an unsheared matrix.
    Quaternion Rotation() const;
    /// Rows printed one per line with five decimals.
    std::string ToString() const;

  private:
    float m_[16] = {};
};

/// Matrix product; b is applied first.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
/// Matrix times column vector.
Vector4 operator*(const Matrix4x4& m, Vector4 v);
/// Approximate equality: every column equal under the Vector4 rule.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
/// Negation of operator==.
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}
/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
