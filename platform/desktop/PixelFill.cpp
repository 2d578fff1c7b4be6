#include "platform/desktop/detail/PixelFill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace engine {

namespace {

// Rects past this many pixels are taken as bad data and not drawn (a float that large does not
// fit the integer maths below).
constexpr float kLargest = 1 << 24;

inline unsigned Div255(unsigned x) {
    return x / 255;
}

bool Usable(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v) || std::fabs(v) > kLargest)
            return false;
    return true;
}

// Which texel each target pixel of a span of `count` pixels (counted from the rect's first
// pixel, starting at `from`) shows, for a picture `size` texels across stretched over `length`.
void NearestTexels(int size, int length, int from, int count, std::vector<int>& out) {
    out.resize(static_cast<std::size_t>(std::max(count, 0)));
    const std::int64_t step = (static_cast<std::int64_t>(size) << 16) / length;
    std::int64_t pos = static_cast<std::int64_t>(from) * step + step / 2;
    for (int i = 0; i < count; ++i, pos += step)
        out[static_cast<std::size_t>(i)] = std::min(static_cast<int>(pos >> 16), size - 1);
}

int TexelAt(int size, int length, int i) {
    const std::int64_t step = (static_cast<std::int64_t>(size) << 16) / length;
    return std::min(static_cast<int>((static_cast<std::int64_t>(i) * step + step / 2) >> 16),
                    size - 1);
}

// The alpha byte of a texel as it lies in memory.
inline std::uint8_t AlphaOf(std::uint32_t texel) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &texel, 4);
    return bytes[3];
}

// Blends an untinted texel of alpha a (neither 0 nor 255) over a pixel.
inline void BlendTexel(std::uint8_t* out, std::uint32_t texel, unsigned a) {
    std::uint8_t s[4];
    std::memcpy(s, &texel, 4);
    const unsigned keep = 255 - a;
    out[0] = static_cast<std::uint8_t>(Div255(s[0] * a) + Div255(keep * out[0]));
    out[1] = static_cast<std::uint8_t>(Div255(s[1] * a) + Div255(keep * out[1]));
    out[2] = static_cast<std::uint8_t>(Div255(s[2] * a) + Div255(keep * out[2]));
    out[3] = static_cast<std::uint8_t>(a + Div255(keep * out[3]));
}

// One row of opaque texels under an opaque white tint: a plain copy.
void CopyRow(std::uint32_t* out, const std::uint32_t* row, const std::vector<int>& columns) {
    for (int x : columns)
        *out++ = row[x];
}

// One target row from one texel row under an opaque white tint: opaque texels are written as
// they are, transparent ones skipped, the rest blended.
void PlainRow(std::uint8_t* out, const std::uint32_t* row, const std::vector<int>& columns) {
    for (int x : columns) {
        const std::uint32_t texel = row[x];
        const std::uint8_t a = AlphaOf(texel);
        if (a == 255)
            std::memcpy(out, &texel, 4);
        else if (a != 0)
            BlendTexel(out, texel, a);
        out += 4;
    }
}

// One target row from one texel row under an opaque white tint, the same size, blended in steps
// of 1/256 as the renderer blends untinted ARGB8888 texels.
void StepRow(std::uint8_t* out, const std::uint32_t* row, int count) {
    for (int i = 0; i < count; ++i, out += 4) {
        const std::uint32_t texel = row[i];
        std::uint8_t s[4];
        std::memcpy(s, &texel, 4);
        const int a = s[3];
        if (a == 255) {
            std::memcpy(out, &texel, 4);
        } else if (a != 0) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(out[c] + (((s[c] - out[c]) * a) >> 8));
            out[3] = static_cast<std::uint8_t>(a + (((255 - a) * out[3]) >> 8));
        }
    }
}

// One target row from one texel row, tinted and blended with what is there.
void BlendRow(std::uint8_t* out, const std::uint8_t* row, const std::vector<int>& columns,
              SDL_Color tint) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    for (int x : columns) {
        const std::uint8_t* s = row + static_cast<std::size_t>(x) * 4;
        unsigned a = s[3];
        if (faded)
            a = Div255(a * tint.a);
        if (a == 0) {
            out += 4;
            continue;
        }
        unsigned r = s[0], g = s[1], b = s[2];
        if (tinted) {
            r = Div255(r * tint.r);
            g = Div255(g * tint.g);
            b = Div255(b * tint.b);
        }
        if (a == 255) {
            out[0] = static_cast<std::uint8_t>(r);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(b);
            out[3] = 255;
        } else {
            const unsigned keep = 255 - a;
            out[0] = static_cast<std::uint8_t>(Div255(r * a) + Div255(keep * out[0]));
            out[1] = static_cast<std::uint8_t>(Div255(g * a) + Div255(keep * out[1]));
            out[2] = static_cast<std::uint8_t>(Div255(b * a) + Div255(keep * out[2]));
            out[3] = static_cast<std::uint8_t>(a + Div255(keep * out[3]));
        }
        out += 4;
    }
}

}  // namespace

void FillPicture::Assign(int w, int h, const std::uint8_t* rgba, int pitch) {
    width = 0;
    height = 0;
    texels.clear();
    opaque = false;
    partial = false;
    if (w <= 0 || h <= 0 || !rgba || pitch < w * 4)
        return;
    width = w;
    height = h;
    texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    opaque = true;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * pitch;
        std::memcpy(texels.data() + static_cast<std::size_t>(y) * w, row,
                    static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            opaque = opaque && a == 255;
            partial = partial || (a != 0 && a != 255);
        }
    }
}

SDL_Rect FillRect(const SDL_FRect& rect) {
    if (!Usable({rect.x, rect.y, rect.w, rect.h}))
        return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                    static_cast<int>(rect.h)};
}

bool Matches(const FillPicture& picture, const SDL_FRect& rect, SDL_Color tint) {
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (!picture.partial || !white)
        return true;
    const SDL_Rect to = FillRect(rect);
    return picture.rendererFormat == SDL_PIXELFORMAT_ARGB8888 && to.w == picture.width &&
           to.h == picture.height;
}

void FillCopy(const FillTarget& target, const FillPicture& picture, const SDL_FRect& rect,
              SDL_Color tint, const SDL_Rect* clip) {
    const SDL_Rect to = FillRect(rect);
    if (picture.Empty() || !target.pixels || to.w <= 0 || to.h <= 0 || tint.a == 0)
        return;
    int x0 = std::max(to.x, 0), x1 = std::min(to.x + to.w, target.width);
    int y0 = std::max(to.y, 0), y1 = std::min(to.y + to.h, target.height);
    if (clip) {
        x0 = std::max(x0, clip->x);
        x1 = std::min(x1, clip->x + clip->w);
        y0 = std::max(y0, clip->y);
        y1 = std::min(y1, clip->y + clip->h);
    }
    if (x0 >= x1 || y0 >= y1)
        return;
    // Scratch kept between calls: drawing runs on the main thread only.
    static std::vector<int> columns;
    static std::vector<std::uint32_t> line;
    NearestTexels(picture.width, to.w, x0 - to.x, x1 - x0, columns);
    // Opaque texels under an opaque white tint cover what is below: each target row depends on
    // its texel row alone, so it is made once in a line (kept in the cache) and copied to every
    // row that shows that texel row.
    const bool white = tint.a == 255 && tint.r == 255 && tint.g == 255 && tint.b == 255;
    const bool cover = picture.opaque && white;
    const bool stepped = white && picture.partial &&
                         picture.rendererFormat == SDL_PIXELFORMAT_ARGB8888 &&
                         to.w == picture.width && to.h == picture.height;
    const std::size_t spanBytes = static_cast<std::size_t>(x1 - x0) * 4;
    if (cover)
        line.resize(static_cast<std::size_t>(x1 - x0));
    int lineRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int texelRow = TexelAt(picture.height, to.h, y - to.y);
        std::uint8_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch +
                            static_cast<std::size_t>(x0) * 4;
        const std::uint32_t* row =
            picture.texels.data() + static_cast<std::size_t>(texelRow) * picture.width;
        if (cover) {
            if (texelRow != lineRow)
                CopyRow(line.data(), row, columns);
            lineRow = texelRow;
            std::memcpy(out, line.data(), spanBytes);
        } else if (stepped) {
            StepRow(out, row + (x0 - to.x), x1 - x0);
        } else if (white) {
            PlainRow(out, row, columns);
        } else {
            BlendRow(out, reinterpret_cast<const std::uint8_t*>(row), columns, tint);
        }
    }
}

void FillSolid(const FillTarget& target, float left, float top, float right, float bottom,
               SDL_Color color) {
    if (!Usable({left, top, right, bottom}) || !target.pixels || color.a == 0)
        return;
    const int x0 = std::max(static_cast<int>(std::floor(left)), 0);
    const int x1 = std::min(static_cast<int>(std::floor(right)), target.width);
    const int y0 = std::max(static_cast<int>(std::floor(top)), 0);
    const int y1 = std::min(static_cast<int>(std::floor(bottom)), target.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The renderer blends a plain rect in steps of 1/256: each channel c * a >> 8 plus
    // d * (255 - a) >> 8, its alpha as a channel of 255; an opaque colour is written as it is.
    const unsigned a = color.a, keep = 255 - a;
    const std::uint8_t add[4] = {static_cast<std::uint8_t>((color.r * a) >> 8),
                                 static_cast<std::uint8_t>((color.g * a) >> 8),
                                 static_cast<std::uint8_t>((color.b * a) >> 8),
                                 static_cast<std::uint8_t>((255 * a) >> 8)};
    const std::uint8_t solid[4] = {color.r, color.g, color.b, 255};
    std::uint32_t word;
    std::memcpy(&word, solid, 4);
    // What stays of each value below: one table serves the four channels.
    std::uint8_t kept[256];
    if (a != 255)
        for (unsigned d = 0; d < 256; ++d)
            kept[d] = static_cast<std::uint8_t>((keep * d) >> 8);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch +
                            static_cast<std::size_t>(x0) * 4;
        if (a == 255) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(out), x1 - x0, word);
            continue;
        }
        for (int x = x0; x < x1; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(add[0] + kept[out[0]]);
            out[1] = static_cast<std::uint8_t>(add[1] + kept[out[1]]);
            out[2] = static_cast<std::uint8_t>(add[2] + kept[out[2]]);
            out[3] = static_cast<std::uint8_t>(add[3] + kept[out[3]]);
        }
    }
}

}  // namespace engine
