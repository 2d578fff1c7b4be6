#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector2.h"

namespace engine {

/// Axis-aligned 2D rectangle given by its minimum corner (x, y) and its size; +Y is up.
/// A negative width or height is allowed and mirrors the rectangle about x (or y).
struct Rect {
    /// X of the corner (the left edge when width >= 0).
    float x = 0.0f;
    /// Y of the corner (the bottom edge when height >= 0).
    float y = 0.0f;
    /// Extent along x; may be negative.
    float width = 0.0f;
    /// Extent along y; may be negative.
    float height = 0.0f;

    /// Empty rectangle at the origin.
    constexpr Rect() = default;
    /// Rectangle from its corner and size.
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    /// Rectangle from its corner and size as vectors.
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// Rectangle spanning the given edges.
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    /// Smaller x edge (x, or x + width when width is negative).
    constexpr float XMin() const { return MathUtil::Min(x, x + width); }
    /// Smaller y edge (y, or y + height when height is negative).
    constexpr float YMin() const { return MathUtil::Min(y, y + height); }
    /// Larger x edge.
    constexpr float XMax() const { return MathUtil::Max(x, x + width); }
    /// Larger y edge.
    constexpr float YMax() const { return MathUtil::Max(y, y + height); }
    /// Middle point.
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// (width, height) as stored, sign included.
    constexpr Vector2 Size() const { return {width, height}; }
    /// (x, y) as stored.
    constexpr Vector2 Position() const { return {x, y}; }

    /// True when p is inside; the min edges are inside, the max edges are outside.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    /// True when the interiors intersect; rectangles that only touch along an edge do not.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    /// Text form with two decimals, e.g. "(x:0.00, y:0.00, width:1.00, height:1.00)".
    std::string ToString() const;

    /// Exact field-by-field comparison.
    constexpr bool operator==(const Rect&) const = default;
};

/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
