/*
 * Checks the edge rules of Rect: containment, overlap and the values derived from position and
 * size. Negative sizes run through all three tests, since such a rectangle must act like the same
 * area written with positive size.
 */
#include "platform/core/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    struct Case {
        Rect rect;
        Vector2 point;
        bool inside;
    };
    // Minimum edges belong to the rectangle and maximum edges do not, so neighbours never both
    // claim a point. For the mirrored one the minimum corner is 10 - 10 and 5 - 5, not its stored
    // position. A default rectangle contains nothing, not even its own corner.
    const Rect r{0, 0, 10, 5};
    const Rect mirrored{10, 5, -10, -5};  // covers the same area as r
    const Case cases[] = {
        {r, {0, 0}, true},        {r, {5, 2.5f}, true},       {r, {9.999f, 4.999f}, true},
        {r, {10, 0}, false},      {r, {0, 5}, false},         {r, {10, 5}, false},
        {r, {-0.001f, 1}, false}, {r, {1, -0.001f}, false},   {r, {0, 4.999f}, true},
        {mirrored, {0, 0}, true}, {mirrored, {10, 1}, false}, {mirrored, {5, 5}, false},
        {Rect(), {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rect << " " << c.point);
        EXPECT_EQ(c.rect.Contains(c.point), c.inside);
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    struct Case {
        Rect a, b;
        bool overlap;
    };
    const Rect a{0, 0, 10, 10};
    // Touching edges do not count, as with a neighbour starting at x = 10. The last row spans x
    // from 5 to 15.
    const Case cases[] = {
        {a, {5, 5, 10, 10}, true},   {a, {2, 2, 1, 1}, true},
        {a, {-5, -5, 30, 30}, true}, {a, {10, 0, 5, 5}, false},
        {a, {0, 10, 5, 5}, false},   {a, {-5, 0, 5, 10}, false},
        {a, {20, 20, 1, 1}, false},  {a, {9.9f, 9.9f, 5, 5}, true},
        {a, {15, 5, -10, 1}, true},  // negative width reaching back into a
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap);
        // Overlap must not depend on the order of the operands.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap);
    }
}

TEST(RectTest, EdgesAndDerivedValues) {
    const Rect r = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(r, Rect(1, 2, 3, 4));
    EXPECT_EQ(r.XMax(), 4.0f);
    EXPECT_EQ(r.YMax(), 6.0f);
    EXPECT_EQ(r.Center(), Vector2(2.5f, 4));
    EXPECT_EQ(r.Size(), Vector2(3, 4));
    EXPECT_EQ(r.Position(), Vector2(1, 2));
    // Position 4, 6 with size -3, -4 covers 1, 2 to 4, 6, the same as r.
    const Rect mirrored{4, 6, -3, -4};
    EXPECT_EQ(mirrored.XMin(), 1.0f);
    EXPECT_EQ(mirrored.YMin(), 2.0f);
    EXPECT_EQ(mirrored.XMax(), 4.0f);
    EXPECT_EQ(mirrored.YMax(), 6.0f);
    EXPECT_EQ(mirrored.Center(), r.Center());
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), r);
}

}  // namespace
}  // namespace engine
