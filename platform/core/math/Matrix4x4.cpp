/*
 * Builds, combines and takes apart 4x4 transforms held as 16 floats, with element (row, col) at
 * index col * 4 + row. The builders fill whole columns, and the matrix product and the point and
 * direction transforms all end in the matrix-times-vector operator. Inverse and determinant go
 * through a double-precision glm copy, because small scales multiply into very small determinants.
 * LossyScale() and Rotation() form a pair: both put any mirroring on the x axis, so a change to
 * one must be matched in the other.
 */
#include "platform/core/math/Matrix4x4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "platform/core/math/MathFormat.h"

namespace engine {
namespace {

// Guards the flat array: without it, row 5 of column 0 would silently read index 5, which is
// element (1, 1).
void CheckIndex(int i, const char* what) {
    if (i < 0 || i > 3) {
        throw std::out_of_range(what);
    }
}

// glm is column-major too and indexes as [column][row], so the elements keep their layout and are
// only widened to double.
glm::dmat4 ToGlm(const float* m) {
    glm::dmat4 out(0.0);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out[c][r] = m[c * 4 + r];
        }
    }
    return out;
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = Identity();
    m.SetColumn(3, {v.x, v.y, v.z, 1.0f});
    return m;
}

// Each braced group is a column, so the terms look transposed next to the usual row-by-row
// notation. For 90 degrees about Z, zz and wz are both 0.5 and the first column becomes (0, 1, 0,
// 0): +X turns to +Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    return {{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}};
}

// Scaling the columns of the rotation equals Rotate(rot) * Scale(scale) without a full product.
// The columns have w = 0, so the bottom row stays (0, 0, 0, 1).
Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
    Matrix4x4 m = Rotate(rot);
    m.SetColumn(0, m.GetColumn(0) * scale.x);
    m.SetColumn(1, m.GetColumn(1) * scale.y);
    m.SetColumn(2, m.GetColumn(2) * scale.z);
    m.SetColumn(3, {pos.x, pos.y, pos.z, 1.0f});
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * MathUtil::kDeg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    // With near 1 and far 3 the z row is 2z - 3 and w is z: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1. Equal near and far planes divide by zero.
    m(2, 2) = (zFar + zNear) / depth;
    m(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view-space z into clip w, so the later divide by w shrinks distant points.
    m(3, 2) = 1.0f;
    return m;
}

// Each axis gets a scale and an offset: left 0 and right 10 give 0.2x - 1, so 0 maps to -1 and 10
// to 1. Opposite planes must differ, or the divisions fail.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 m = Identity();
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = 2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // Inverse of a rigid transform: transposed rotation, then the eye moved back to the origin.
    const Matrix4x4 rotT = Rotate(Quaternion::LookRotation(target - eye, up)).Transpose();
    Matrix4x4 m = rotT;
    // Chosen so that rotT * eye + t is zero, which puts the eye at the view-space origin.
    const Vector3 t = -rotT.MultiplyVector(eye);
    m.SetColumn(3, {t.x, t.y, t.z, 1.0f});
    return m;
}

float& Matrix4x4::operator()(int row, int col) {
    CheckIndex(row, "Matrix4x4 row out of range");
    CheckIndex(col, "Matrix4x4 column out of range");
    return m_[col * 4 + row];
}

// Reuses the checked overload; the cast is harmless because the element is only read and returned
// by value.
float Matrix4x4::operator()(int row, int col) const {
    return const_cast<Matrix4x4&>(*this)(row, col);
}

Vector4 Matrix4x4::GetColumn(int i) const {
    CheckIndex(i, "Matrix4x4 column out of range");
    return {m_[i * 4], m_[i * 4 + 1], m_[i * 4 + 2], m_[i * 4 + 3]};
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
    CheckIndex(i, "Matrix4x4 column out of range");
    m_[i * 4] = v.x;
    m_[i * 4 + 1] = v.y;
    m_[i * 4 + 2] = v.z;
    m_[i * 4 + 3] = v.w;
}

Vector4 Matrix4x4::GetRow(int i) const {
    CheckIndex(i, "Matrix4x4 row out of range");
    return {m_[i], m_[4 + i], m_[8 + i], m_[12 + i]};
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    CheckIndex(i, "Matrix4x4 row out of range");
    m_[i] = v.x;
    m_[4 + i] = v.y;
    m_[8 + i] = v.z;
    m_[12 + i] = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    return Vector3(r.x, r.y, r.z) / r.w;
}

// Drops the resulting w, so a point sent through a perspective matrix would lack its divide; use
// MultiplyPoint() there.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    return {r.x, r.y, r.z};
}

// Setting w to 0 cancels column 3, the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Vector4 r = *this * Vector4(v, 0.0f);
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::dmat4 m = ToGlm(m_);
    const double det = glm::determinant(m);
    // Only an exact zero counts as singular, so a nearly singular matrix still yields an inverse
    // with very large elements. The finite test catches inf and nan elements.
    if (det == 0.0 || !std::isfinite(det)) {
        return Zero();
    }
    const glm::dmat4 inv = glm::inverse(m);
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out.m_[c * 4 + r] = static_cast<float>(inv[c][r]);
        }
    }
    return out;
}

// The constructor takes columns, so handing it the rows performs the swap.
Matrix4x4 Matrix4x4::Transpose() const {
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

// Narrowing can lose tiny values: a uniform scale of 1e-16 has determinant 1e-48, which becomes 0
// here although Inverse() still handles that matrix.
float Matrix4x4::Determinant() const {
    return static_cast<float>(glm::determinant(ToGlm(m_)));
}

Vector3 Matrix4x4::GetPosition() const {
    return {m_[12], m_[13], m_[14]};
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 c0 = ToVector3(GetColumn(0));
    const Vector3 c1 = ToVector3(GetColumn(1));
    const Vector3 c2 = ToVector3(GetColumn(2));
    // A negative triple product means the axes have flipped handedness. Scale(1, -1, 1) therefore
    // reports (-1, 1, 1), and Rotation() supplies the half turn about Z that makes up the
    // difference.
    const float mirror = Vector3::Dot(Vector3::Cross(c1, c2), c0) < 0.0f ? -1.0f : 1.0f;
    return {mirror * c0.Magnitude(), c1.Magnitude(), c2.Magnitude()};
}

Quaternion Matrix4x4::Rotation() const {
    // Built from the forward and up columns; for a mirroring matrix the right axis comes out
    // opposite to column 0, which LossyScale() accounts for with a negative x.
    return Quaternion::LookRotation(ToVector3(GetColumn(2)), ToVector3(GetColumn(1)));
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int r = 0; r < 4; ++r) {
        const Vector4 row = GetRow(r);
        out += detail::FormatComponents({row.x, row.y, row.z, row.w}, 5);
        if (r < 3) {
            out += "\n";
        }
    }
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        // Column c of the product is a applied to column c of b.
        const Vector4 col = a * b.GetColumn(c);
        out.SetColumn(c, col);
    }
    return out;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    const float* d = m.Data();
    return {d[0] * v.x + d[4] * v.y + d[8] * v.z + d[12] * v.w,
            d[1] * v.x + d[5] * v.y + d[9] * v.z + d[13] * v.w,
            d[2] * v.x + d[6] * v.y + d[10] * v.z + d[14] * v.w,
            d[3] * v.x + d[7] * v.y + d[11] * v.z + d[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (a.GetColumn(c) != b.GetColumn(c)) {
            return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    return os << m.ToString();
}

}  // namespace engine
