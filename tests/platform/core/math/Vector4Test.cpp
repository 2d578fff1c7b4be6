/*
 * Makes sure the fourth component takes full part in equality, length, projection, indexing and
 * printing, and that a 3D vector gets w = 0 unless a value is given.
 */
#include "platform/core/math/Vector4.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

TEST(Vector4Test, EqualityCountsAllFourComponents) {
    struct Case {
        Vector4 a, b;
        bool equal;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 1e-6f}, true},
        {{0, 0, 0, 0}, {0, 0, 0, 1e-4f}, false},
        {{0, 0, 0, 0}, {6e-6f, 6e-6f, 6e-6f, 6e-6f}, false},  // squared distance 1.44e-10
        {{1, 2, 3, 4}, {1, 2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(Vector4Test, MagnitudeAndNormalizedUseW) {
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 3).Normalized(), Vector4(0, 0, 0, 1));
    EXPECT_EQ(Vector4(0, 0, 0, 1e-6f).Normalized(), Vector4::Zero());
    EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10.0f);
    // The dot product is 8 and the squared length of the target 4, so the factor 2 times w = 2
    // gives 4.
    EXPECT_EQ(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::MoveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 4), Vector4(0, 0, 0, 4));
}

TEST(Vector4Test, PointsCarryWOne) {
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    // Without an explicit w the result is a direction, so a translation in a matrix product would
    // not move it.
    EXPECT_EQ(ToVector4(Vector3(1, 2, 3)).w, 0.0f);
}

TEST(Vector4Test, IndexAndPrinting) {
    Vector4 v{1, 2, 3, 4};
    v[3] = 9;
    EXPECT_EQ(v.w, 9);
    EXPECT_THROW(v[4], std::out_of_range);
    std::ostringstream os;
    os << v;
    EXPECT_EQ(os.str(), "(1.00, 2.00, 3.00, 9.00)");
}

}  // namespace
}  // namespace engine
