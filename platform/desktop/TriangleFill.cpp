#include "platform/desktop/detail/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Sub-pixel steps per pixel (fixed point with 8 fraction bits).
constexpr int kShift = 8;
constexpr std::int64_t kOne = std::int64_t{1} << kShift;
constexpr std::int64_t kHalf = kOne / 2;
// Corners farther out than this many pixels are bad data; it keeps every product below within
// 64 bits (coordinates of 2^28 steps, products of two differences under 2^60).
constexpr float kLargest = 1 << 20;
// Corners of one polygon at most (a clipped face has a few; more is bad data).
constexpr std::size_t kMostCorners = 64;

struct Fixed {
    std::int64_t x, y;
};

// n / d rounded up, for d > 0.
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

// n / d rounded down, for d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    return n / d - (n % d < 0 ? 1 : 0);
}

// The first pixel row or column whose centre lies at or past v (fixed point).
inline std::int64_t FirstCentreAtOrPast(std::int64_t v) {
    return CeilDiv(v - kHalf, kOne);
}

// The row crossings of the polygon's outline, kept between calls: drawing runs on the main
// thread only, and a steady frame allocates nothing.
struct Rows {
    std::vector<std::int64_t> left, right;
    void Reset(std::size_t count) {
        left.assign(count, std::numeric_limits<std::int64_t>::max());
        right.assign(count, std::numeric_limits<std::int64_t>::min());
    }
};

// Records where the edge from a to b crosses the centre line of each row in [rowFrom, rowTo).
// The edge is always walked from its upper end, so two polygons sharing it see the very same
// crossings; a crossing is the exact x rounded up to the next step, which keeps "centre at or
// past the edge" exact. Rows whose centre lies in [upper y, lower y) are crossed.
void CrossEdge(Fixed a, Fixed b, std::int64_t rowFrom, std::int64_t rowTo, Rows& rows) {
    if (a.y == b.y)
        return;  // a level edge crosses no centre line (the half-open rows leave it out)
    if (a.y > b.y)
        std::swap(a, b);
    const std::int64_t first = std::max(FirstCentreAtOrPast(a.y), rowFrom);
    const std::int64_t last = std::min(FirstCentreAtOrPast(b.y), rowTo);
    if (first >= last)
        return;
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    // x(t) = a.x + ceil(dx * t / dy) for t = centre - a.y, stepped exactly a row at a time:
    // n = dx * t = q * dy - r with 0 <= r < dy.
    const std::int64_t n = dx * (first * kOne + kHalf - a.y);
    std::int64_t q = CeilDiv(n, dy);
    std::int64_t r = q * dy - n;
    const std::int64_t stepQ = FloorDiv(dx * kOne, dy);
    const std::int64_t stepR = dx * kOne - stepQ * dy;
    for (std::int64_t row = first; row < last; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - rowFrom);
        const std::int64_t x = a.x + q;
        rows.left[i] = std::min(rows.left[i], x);
        rows.right[i] = std::max(rows.right[i], x);
        q += stepQ;
        r -= stepR;
        if (r < 0) {
            ++q;
            r += dy;
        }
    }
}

// A colour ready to fill with: the opaque word, or what a blend adds and keeps.
struct Colour {
    bool opaque = true;
    std::uint32_t word = 0;
    std::uint8_t add[4] = {};
    std::uint8_t kept[256];  // filled for a blended colour only
};

Colour MakeColour(SDL_Color color) {
    Colour c;
    c.opaque = color.a == 255;
    const std::uint8_t solid[4] = {color.r, color.g, color.b, 255};
    std::memcpy(&c.word, solid, 4);
    if (c.opaque)
        return c;
    const unsigned a = color.a, keep = 255 - a;
    c.add[0] = static_cast<std::uint8_t>((color.r * a) >> 8);
    c.add[1] = static_cast<std::uint8_t>((color.g * a) >> 8);
    c.add[2] = static_cast<std::uint8_t>((color.b * a) >> 8);
    c.add[3] = static_cast<std::uint8_t>((255 * a) >> 8);
    for (unsigned d = 0; d < 256; ++d)
        c.kept[d] = static_cast<std::uint8_t>((keep * d) >> 8);
    return c;
}

// Fills pixels [x0, x1) of one row with colour: written as it is when opaque, else blended.
inline void Span(std::uint8_t* row, int x0, int x1, const Colour& colour) {
    std::uint8_t* out = row + static_cast<std::size_t>(x0) * 4;
    if (colour.opaque) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(out), x1 - x0, colour.word);
        return;
    }
    const std::uint8_t* add = colour.add;
    const std::uint8_t* kept = colour.kept;
    for (int x = x0; x < x1; ++x, out += 4) {
        out[0] = static_cast<std::uint8_t>(add[0] + kept[out[0]]);
        out[1] = static_cast<std::uint8_t>(add[1] + kept[out[1]]);
        out[2] = static_cast<std::uint8_t>(add[2] + kept[out[2]]);
        out[3] = static_cast<std::uint8_t>(add[3] + kept[out[3]]);
    }
}

// The pixels a fill may write: [x0, x1) x [y0, y1).
struct Bounds {
    int x0, y0, x1, y1;
};

// Fills a convex polygon of n corners (a triangle, or a quad that turns one way at every corner):
// the pixels whose centre lies at or past the left crossing of its row and before the right one.
void FillConvex(const FillTarget& target, const Fixed* corners, std::size_t n, const Colour& colour,
                const Bounds& bounds) {
    std::int64_t top = corners[0].y, bottom = corners[0].y;
    for (std::size_t i = 1; i < n; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    const std::int64_t rowFrom = std::max<std::int64_t>(FirstCentreAtOrPast(top), bounds.y0);
    const std::int64_t rowTo = std::min<std::int64_t>(FirstCentreAtOrPast(bottom), bounds.y1);
    if (rowFrom >= rowTo)
        return;
    static Rows rows;
    rows.Reset(static_cast<std::size_t>(rowTo - rowFrom));
    for (std::size_t i = 0; i < n; ++i)
        CrossEdge(corners[i], corners[i + 1 < n ? i + 1 : 0], rowFrom, rowTo, rows);
    for (std::int64_t row = rowFrom; row < rowTo; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - rowFrom);
        if (rows.left[i] >= rows.right[i])
            continue;
        const std::int64_t x0 =
            std::max<std::int64_t>(FirstCentreAtOrPast(rows.left[i]), bounds.x0);
        const std::int64_t x1 =
            std::min<std::int64_t>(FirstCentreAtOrPast(rows.right[i]), bounds.x1);
        if (x0 >= x1)
            continue;
        Span(target.pixels + static_cast<std::size_t>(row) * target.pitch, static_cast<int>(x0),
             static_cast<int>(x1), colour);
    }
}

// True when the quad turns the same way, strictly, at each corner: then it is convex (four turns
// of less than half a turn each make one round), its two fan triangles meet only along their
// shared diagonal, and filling it whole covers what they cover, each pixel once.
bool StrictlyConvexQuad(const Fixed* q) {
    int sign = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Fixed& a = q[i];
        const Fixed& b = q[(i + 1) % 4];
        const Fixed& c = q[(i + 2) % 4];
        // Whole pixels (multiples of a step) keep the product within 64 bits.
        const std::int64_t turn = ((b.x - a.x) / kOne) * ((c.y - b.y) / kOne) -
                                  ((b.y - a.y) / kOne) * ((c.x - b.x) / kOne);
        const int s = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign))
            return false;
        sign = s;
    }
    return true;
}

}  // namespace

void FillPolygon(const FillTarget& target, const SDL_Vertex* corners, std::size_t count,
                 SDL_Color color, const SDL_Rect* clip) {
    if (!target.pixels || !corners || count < 3 || count > kMostCorners || color.a == 0)
        return;
    int cx0 = 0, cy0 = 0, cx1 = target.width, cy1 = target.height;
    if (clip) {
        cx0 = std::max(cx0, clip->x);
        cy0 = std::max(cy0, clip->y);
        cx1 = std::min(cx1, clip->x + clip->w);
        cy1 = std::min(cy1, clip->y + clip->h);
    }
    if (cx0 >= cx1 || cy0 >= cy1)
        return;
    Fixed fixed[kMostCorners];
    for (std::size_t i = 0; i < count; ++i) {
        const float x = corners[i].position.x, y = corners[i].position.y;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kLargest ||
            std::fabs(y) > kLargest)
            return;
        // Whole pixels, cut towards zero, as the renderer takes them.
        fixed[i] = Fixed{static_cast<std::int64_t>(x) * kOne, static_cast<std::int64_t>(y) * kOne};
    }
    const Colour colour = MakeColour(color);
    const Bounds bounds{cx0, cy0, cx1, cy1};
    if (count == 4 && StrictlyConvexQuad(fixed)) {
        FillConvex(target, fixed, 4, colour, bounds);
        return;
    }
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const Fixed triangle[3] = {fixed[0], fixed[i], fixed[i + 1]};
        FillConvex(target, triangle, 3, colour, bounds);
    }
}

bool MayDrawAsRect(const SDL_Vertex* corners, std::size_t count) {
    if (!corners)
        return false;
    auto fewValues = [](float a, float b, float c, float d) {
        // At most two distinct values among four.
        int distinct = 1;
        float first = a, second = a;
        for (float v : {b, c, d}) {
            if (v == first || (distinct == 2 && v == second))
                continue;
            if (++distinct > 2)
                return false;
            second = v;
        }
        return true;
    };
    for (std::size_t i = 1; i + 2 < count; ++i) {
        const SDL_FPoint& p0 = corners[0].position;
        const SDL_FPoint& p1 = corners[i].position;
        const SDL_FPoint& p2 = corners[i + 1].position;
        const SDL_FPoint& p3 = corners[i + 2].position;
        if (fewValues(p0.x, p1.x, p2.x, p3.x) && fewValues(p0.y, p1.y, p2.y, p3.y))
            return true;
    }
    return false;
}

}  // namespace engine
