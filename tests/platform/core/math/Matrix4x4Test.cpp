/*
 * Checks the 4x4 matrix against independent calculations: quaternion and vector arithmetic,
 * hand-worked projection values and its own inverse. One table of position, rotation and scale
 * cases feeds the composition, inversion and decomposition tests, so adding a row there extends
 * all three. The conventions that other code relies on are fixed here too: column vectors with the
 * right operand applied first, column-major storage, and a view space looking along +Z.
 */
#include "platform/core/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Compares each component within a tolerance, since chained float operations seldom match exactly.
// A failure is reported at the lines in here, so callers looping over cases add a SCOPED_TRACE to
// show which one failed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance)
                << "at (" << r << ", " << c << ")\n"
                << actual << "\nvs\n"
                << expected;
        }
    }
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Rotations are Euler angles in degrees. The rows include uneven scales, a mirrored x axis and a
// scale as small as 0.01, but no zero scale, because these matrices must be invertible.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {30, -45, 60}, {2, 2, 2}},
    {{3, -1, 7}, {10, 200, -35}, {0.5f, 3, 1.5f}},
    {{0, 10, 0}, {80, 15, 5}, {-1, 1, 1}},
    {{100, -200, 50}, {-20, 0, 170}, {0.01f, 4, 0.25f}},
};

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(::testing::Message() << c.position << c.euler << c.scale);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
        ExpectNear(m.Inverse() * m, Matrix4x4::Identity());
    }
}

TEST(Matrix4x4Test, MultiplyPointMatchesScaleThenRotateThenTranslate) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2, 3.5f, 1}, {10, -4, 0.25f}};
    for (const TrsCase& c : kTrsCases) {
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        for (const Vector3& p : points) {
            SCOPED_TRACE(::testing::Message() << c.position << c.euler << c.scale << " p=" << p);
            // The expected point is built without the matrix: scale first, then rotate, then
            // translate.
            const Vector3 manual = c.position + rot * Vector3::Scale(c.scale, p);
            ExpectNear(m.MultiplyPoint(p), manual);
            // The bottom row of such a matrix is 0, 0, 0, 1, so w stays 1 and the version without
            // the divide agrees.
            ExpectNear(m.MultiplyPoint3x4(p), manual);
            // MultiplyVector leaves out the translation, as suits directions.
            ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(c.scale, p));
            // The tolerance is looser because undoing a scale of 0.01 multiplies rounding errors
            // by 100.
            ExpectNear(m.Inverse().MultiplyPoint(manual), p, 1e-3f);
        }
    }
}

TEST(Matrix4x4Test, TrsEqualsProductOfParts) {
    const Quaternion rot = Quaternion::Euler(15, 25, 35);
    const Vector3 pos{1, 2, 3};
    const Vector3 scale{2, 3, 4};
    ExpectNear(Matrix4x4::TRS(pos, rot, scale),
               Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));
    // Product order: the right operand is applied first.
    const Matrix4x4 scaleThenMove = Matrix4x4::Translate({10, 0, 0}) * Matrix4x4::Scale({2, 2, 2});
    ExpectNear(scaleThenMove.MultiplyPoint({1, 1, 1}), {12, 2, 2});
    const Matrix4x4 moveThenScale = Matrix4x4::Scale({2, 2, 2}) * Matrix4x4::Translate({10, 0, 0});
    // Order matters: here 1 moves to 11 and doubles to 22, whereas above it doubles to 2 and moves
    // to 12.
    ExpectNear(moveThenScale.MultiplyPoint({1, 1, 1}), {22, 2, 2});
}

TEST(Matrix4x4Test, RotateAgreesWithQuaternion) {
    const Vector3 eulers[] = {{0, 90, 0}, {90, 0, 0}, {33, -71, 140}, {5, 5, 5}};
    const Vector3 v{0.3f, -2, 5};
    for (const Vector3& e : eulers) {
        SCOPED_TRACE(e);
        const Quaternion q = Quaternion::Euler(e);
        ExpectNear(Matrix4x4::Rotate(q).MultiplyVector(v), q * v);
    }
}

TEST(Matrix4x4Test, DecomposesIntoPositionRotationAndScale) {
    for (const TrsCase& c : kTrsCases) {
        SCOPED_TRACE(::testing::Message() << c.position << c.euler << c.scale);
        const Quaternion rot = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rot, c.scale);
        ExpectNear(m.GetPosition(), c.position);
        // For the mirrored row the negative sign must come back on x. A flip on another axis with
        // a different rotation could produce the same matrix, so the split depends on this choice.
        ExpectNear(m.LossyScale(), c.scale);
        EXPECT_EQ(m.Rotation(), rot);
        ExpectNear(Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale()), m);
    }
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    // A 90 degree vertical field of view has a half height of 1 at depth 1, and the aspect of 2
    // gives a half width of 2. That is why (2, 1, 1) lands on the corner (1, 1, -1).
    const Matrix4x4 proj = Matrix4x4::Perspective(90, 2, 1, 100);
    struct Case {
        Vector3 view, ndc;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, -1}},
        {{0, 0, 100}, {0, 0, 1}},
        {{2, 1, 1}, {1, 1, -1}},
        {{-20, 5, 10}, {-1, 0.5f, 0.818182f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ExpectNear(proj.MultiplyPoint(c.view), c.ndc);
        const Vector4 clip = proj * Vector4(c.view, 1.0f);
        // View depth becomes clip w. At (-20, 5, 10) the divide gives x = -20 / (2 * 10) = -1 and
        // y = 5 / 10 = 0.5.
        EXPECT_FLOAT_EQ(clip.w, c.view.z);
    }
    // Without the divide the result is the raw clip position.
    ExpectNear(proj.MultiplyPoint3x4({0, 0, 100}), {0, 0, 100});
}

TEST(Matrix4x4Test, OrthoMapsBoxToUnitCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 6, 0.5f, 10);
    ExpectNear(ortho.MultiplyPoint({-4, -2, 0.5f}), {-1, -1, -1});
    ExpectNear(ortho.MultiplyPoint({4, 6, 10}), {1, 1, 1});
    // The box centre maps to the origin: y is (-2 + 6) / 2 = 2 and z is (0.5 + 10) / 2 = 5.25. The
    // near plane maps to -1 and the far plane to 1.
    ExpectNear(ortho.MultiplyPoint({0, 2, 5.25f}), {0, 0, 0});
}

TEST(Matrix4x4Test, LookAtPutsTargetOnPositiveZ) {
    struct Case {
        Vector3 eye, target;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 5}},
        {{1, 2, 3}, {1, 2, -3}},
        {{0, 10, -10}, {0, 0, 0}},
        {{5, 1, 5}, {-3, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.eye << " -> " << c.target);
        const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.target);
        ExpectNear(view.MultiplyPoint(c.eye), Vector3::Zero());
        // The view only rotates and moves, so the target keeps its distance from the eye and ends
        // up straight ahead at that depth.
        ExpectNear(view.MultiplyPoint(c.target), {0, 0, Vector3::Distance(c.eye, c.target)});
        // World up stays on the upper half of the view.
        EXPECT_GT(view.MultiplyVector(Vector3::Up()).y, 0.0f);
        // A point to the camera's right lands on +X.
        const Vector3 right = Quaternion::LookRotation(c.target - c.eye) * Vector3::Right();
        EXPECT_GT(view.MultiplyPoint(c.eye + right).x, 0.99f);
    }
}

TEST(Matrix4x4Test, StorageIsColumnMajorAndAccessIsChecked) {
    Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m(2, 3), 3.0f);
    // An element sits at column * 4 + row, so the translation in column 3 fills indexes 12 to 14,
    // and m(3, 0) is index 3.
    EXPECT_EQ(m.Data()[12], 1.0f);
    EXPECT_EQ(m.Data()[13], 2.0f);
    EXPECT_EQ(m.Data()[14], 3.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 1));
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.Data()[3], 5.0f);
    EXPECT_EQ(m.Transpose()(0, 3), 5.0f);
    EXPECT_EQ(m.Transpose().Transpose(), m);
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m.GetRow(-1), std::out_of_range);
    // A const object selects the const access operator, whose bounds check is separate from the
    // writable one exercised above.
    const Matrix4x4 constant;
    EXPECT_THROW(constant(0, 4), std::out_of_range);
}

TEST(Matrix4x4Test, DefaultIsZeroAndSingularInverseIsZero) {
    EXPECT_EQ(Matrix4x4(), Matrix4x4::Zero());
    EXPECT_NE(Matrix4x4(), Matrix4x4::Identity());
    // A zero scale on y makes the determinant 0, and inverting then gives the zero matrix rather
    // than throwing. Callers that need a real inverse have to check for this themselves.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
    ExpectNear(Matrix4x4::Perspective(60, 1.5f, 0.1f, 50).Inverse() *
                   Matrix4x4::Perspective(60, 1.5f, 0.1f, 50),
               Matrix4x4::Identity());
}

}  // namespace
}  // namespace engine
