#include "platform/desktop/detail/PixelFill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Rects past this many pixels are taken as bad data and not drawn (a float that large does not
// fit the integer maths below).
constexpr float kLargest = 1 << 24;
// The most texels a picture's scaled copy holds (32 MB).
constexpr std::int64_t kLargestScaled = std::int64_t{1} << 23;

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

// The texels one target row shows, left to right: picked through the nearest texel of each
// column, or read straight from a row already at the drawn size.
struct Picked {
    const std::uint32_t* row;
    const int* columns;
    std::uint32_t operator[](int i) const { return row[columns[i]]; }
};
struct Straight {
    const std::uint32_t* row;
    std::uint32_t operator[](int i) const { return row[i]; }
};

// The alpha of a texel held as a word (its fourth byte in memory).
inline unsigned WordAlpha(std::uint32_t texel) {
    if constexpr (std::endian::native == std::endian::little)
        return texel >> 24;
    else
        return texel & 0xFF;
}

// One row of opaque texels under an opaque white tint: a plain copy.
template <class Texels>
void CopyRow(std::uint32_t* out, Texels texels, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = texels[i];
}

// One row of texels that are opaque or transparent under an opaque white tint: each pixel is
// the texel or stays, chosen without a branch so that straight rows go by many at once.
template <class Texels>
void CutoutRow(std::uint8_t* out, Texels texels, int count) {
    for (int i = 0; i < count; ++i, out += 4) {
        const std::uint32_t texel = texels[i];
        std::uint32_t below;
        std::memcpy(&below, out, 4);
        const std::uint32_t shown = WordAlpha(texel) != 0 ? texel : below;
        std::memcpy(out, &shown, 4);
    }
}

// One target row from one texel row under an opaque white tint: opaque texels are written as
// they are, transparent ones skipped, the rest blended.
template <class Texels>
void PlainRow(std::uint8_t* out, Texels texels, int count) {
    for (int i = 0; i < count; ++i, out += 4) {
        const std::uint32_t texel = texels[i];
        const std::uint8_t a = AlphaOf(texel);
        if (a == 255)
            std::memcpy(out, &texel, 4);
        else if (a != 0)
            BlendTexel(out, texel, a);
    }
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes, two pixels a register, channels in memory order; the
// same sums as the one-pixel forms below, so the bytes are the same.
struct Lanes {
    __m128i lo, hi;
};
inline Lanes Widen(__m128i bytes) {
    const __m128i zero = _mm_setzero_si128();
    return Lanes{_mm_unpacklo_epi8(bytes, zero), _mm_unpackhi_epi8(bytes, zero)};
}
inline __m128i Narrow(const Lanes& lanes) {
    return _mm_packus_epi16(lanes.lo, lanes.hi);
}
// Each lane's pixel alpha (lanes 3 and 7) in all four lanes of its pixel.
inline __m128i AlphaOfLanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}
// x / 255 in each lane, for x up to 255 * 255.
inline __m128i Over255Lanes(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
// The alpha lanes of two pixels.
inline __m128i AlphaLanes() {
    return _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
}

// StepRow's sums for two pixels (s over d).
inline __m128i StepLanes(__m128i s, __m128i d) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i a = AlphaOfLanes(s);
    const __m128i weight = _mm_sub_epi16(a, _mm_cmpeq_epi16(a, full));  // 255 counts as 256
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
    const __m128i colour =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, rest), _mm_mullo_epi16(s, weight)), 8);
    const __m128i alpha =
        _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, a), d), 8));
    const __m128i kept = Select(_mm_cmpeq_epi16(a, _mm_setzero_si128()), d, alpha);
    return Select(AlphaLanes(), kept, colour);
}

// BlendRow's sums for two pixels (s tinted by tint, over d).
inline __m128i BlendLanes(__m128i s, __m128i d, __m128i tint) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tinted = Over255Lanes(_mm_mullo_epi16(s, tint));
    const __m128i a = AlphaOfLanes(tinted);
    // The alpha channel blends a colour of 255: a * 255 / 255 is a.
    const __m128i colour = _mm_or_si128(tinted, _mm_and_si128(AlphaLanes(), full));
    return _mm_add_epi16(Over255Lanes(_mm_mullo_epi16(colour, a)),
                         Over255Lanes(_mm_mullo_epi16(_mm_sub_epi16(full, a), d)));
}

// True when four texels are all transparent (they leave the pixels as they are in both blends;
// texts and icons are mostly such texels).
inline bool AllClear(__m128i texels) {
    const __m128i alpha = _mm_and_si128(texels, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
}

// True when four texels are all opaque.
inline bool AllOpaque(__m128i texels) {
    const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, mask), mask)) == 0xFFFF;
}

inline __m128i FourTexels(Straight texels, int i) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels.row + i));
}
inline __m128i FourTexels(Picked texels, int i) {
    return _mm_setr_epi32(static_cast<int>(texels[i]), static_cast<int>(texels[i + 1]),
                          static_cast<int>(texels[i + 2]), static_cast<int>(texels[i + 3]));
}
#endif

// One target row from one texel row under an opaque white tint, the same size, blended in steps
// of 1/256 as the renderer blends untinted ARGB8888 texels: d + ((c - d) * a >> 8), worked out
// four pixels at a time as (d * (256 - a) + c * a) >> 8 (the same sum, never negative) with an
// opaque texel as a of 256, and a transparent one keeping the pixel's alpha.
void StepRow(std::uint8_t* out, const std::uint32_t* row, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4, out += 16) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        if (AllClear(texels))
            continue;
        const Lanes s = Widen(texels);
        const Lanes d = Widen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         Narrow(Lanes{StepLanes(s.lo, d.lo), StepLanes(s.hi, d.hi)}));
    }
#endif
    for (; i < count; ++i, out += 4) {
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

// One target row from one texel row, tinted and blended with what is there. Four pixels at a
// time need no branch: a full tint, a full and an empty alpha fall out of the same sums
// (x * 255 / 255 is x).
template <class Texels>
void BlendRow(std::uint8_t* out, Texels texels, int count, SDL_Color tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i tints =
        _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    const bool opaqueTint = tint.a == 255;
    for (; i + 4 <= count; i += 4, out += 16) {
        const __m128i four = FourTexels(texels, i);
        if (AllClear(four))
            continue;
        const Lanes s = Widen(four);
        if (opaqueTint && AllOpaque(four)) {  // each pixel is the tinted texel, alpha 255
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                             Narrow(Lanes{Over255Lanes(_mm_mullo_epi16(s.lo, tints)),
                                          Over255Lanes(_mm_mullo_epi16(s.hi, tints))}));
            continue;
        }
        const Lanes d = Widen(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out)));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out),
            Narrow(Lanes{BlendLanes(s.lo, d.lo, tints), BlendLanes(s.hi, d.hi, tints)}));
    }
#endif
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool faded = tint.a != 255;
    for (; i < count; ++i, out += 4) {
        std::uint8_t s[4];
        const std::uint32_t texel = texels[i];
        std::memcpy(s, &texel, 4);
        unsigned a = s[3];
        if (faded)
            a = Div255(a * tint.a);
        if (a == 0)
            continue;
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
    }
}

// One target row of a picture under tint, the texels given either way.
template <class Texels>
void PictureRow(std::uint8_t* out, Texels texels, int count, SDL_Color tint, bool cutout) {
    const bool white = tint.a == 255 && tint.r == 255 && tint.g == 255 && tint.b == 255;
    if (white && cutout)
        CutoutRow(out, texels, count);
    else if (white)
        PlainRow(out, texels, count);
    else
        BlendRow(out, texels, count, tint);
}

}  // namespace

void FillPicture::Assign(int w, int h, const std::uint8_t* rgba, int pitch) {
    width = 0;
    height = 0;
    texels.clear();
    opaque = false;
    partial = false;
    scaled_.clear();
    scaled_.shrink_to_fit();
    scaledWidth_ = scaledHeight_ = askedWidth_ = askedHeight_ = 0;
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

const std::uint32_t* FillPicture::ScaledTexels(int w, int h, std::int64_t largest) const {
    if (Empty() || w <= 0 || h <= 0)
        return nullptr;
    if (w == width && h == height)
        return texels.data();
    // A picture whose size changes every frame (a tween) would make a copy each time for one
    // use: the copy is made only on the second call in a row at one size.
    const bool again = w == askedWidth_ && h == askedHeight_;
    askedWidth_ = w;
    askedHeight_ = h;
    if (w == scaledWidth_ && h == scaledHeight_)
        return scaled_.data();
    if (!again || static_cast<std::int64_t>(w) * h > largest)
        return nullptr;
    scaled_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<int> columns;
    NearestTexels(width, w, 0, w, columns);
    int lastRow = -1;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* out = scaled_.data() + static_cast<std::size_t>(y) * w;
        const int texelRow = TexelAt(height, h, y);
        if (texelRow == lastRow)
            std::memcpy(out, out - w, static_cast<std::size_t>(w) * 4);
        else
            CopyRow(
                out,
                Picked{texels.data() + static_cast<std::size_t>(texelRow) * width, columns.data()},
                w);
        lastRow = texelRow;
    }
    scaledWidth_ = w;
    scaledHeight_ = h;
    return scaled_.data();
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
    // A copy of the picture at its drawn size lets every row be read straight; it is kept only
    // for sizes near the frame's, so that bad data cannot make a huge one.
    const std::int64_t largest = std::min<std::int64_t>(
        kLargestScaled, 4 * static_cast<std::int64_t>(target.width) * std::max(target.height, 1));
    const std::uint32_t* scaled = picture.ScaledTexels(to.w, to.h, largest);
    const bool white = tint.a == 255 && tint.r == 255 && tint.g == 255 && tint.b == 255;
    const bool cover = picture.opaque && white;
    const bool cutout = !picture.partial;
    const bool stepped = white && picture.partial &&
                         picture.rendererFormat == SDL_PIXELFORMAT_ARGB8888 &&
                         to.w == picture.width && to.h == picture.height;
    const int count = x1 - x0;
    const std::size_t spanBytes = static_cast<std::size_t>(count) * 4;
    if (scaled) {
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch +
                                static_cast<std::size_t>(x0) * 4;
            const std::uint32_t* row =
                scaled + static_cast<std::size_t>(y - to.y) * to.w + (x0 - to.x);
            if (cover)
                std::memcpy(out, row, spanBytes);
            else if (stepped)
                StepRow(out, row, count);
            else
                PictureRow(out, Straight{row}, count, tint, cutout);
        }
        return;
    }
    // Scratch kept between calls: drawing runs on the main thread only.
    static std::vector<int> columns;
    static std::vector<std::uint32_t> line;
    NearestTexels(picture.width, to.w, x0 - to.x, count, columns);
    // Opaque texels under an opaque white tint cover what is below: each target row depends on
    // its texel row alone, so it is made once in a line (kept in the cache) and copied to every
    // row that shows that texel row.
    if (cover)
        line.resize(static_cast<std::size_t>(count));
    int lineRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int texelRow = TexelAt(picture.height, to.h, y - to.y);
        std::uint8_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch +
                            static_cast<std::size_t>(x0) * 4;
        const std::uint32_t* row =
            picture.texels.data() + static_cast<std::size_t>(texelRow) * picture.width;
        if (cover) {
            if (texelRow != lineRow)
                CopyRow(line.data(), Picked{row, columns.data()}, count);
            lineRow = texelRow;
            std::memcpy(out, line.data(), spanBytes);
        } else {
            PictureRow(out, Picked{row, columns.data()}, count, tint, cutout);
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
    const std::uint16_t kept = static_cast<std::uint16_t>(keep);
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* out = target.pixels + static_cast<std::size_t>(y) * target.pitch +
                            static_cast<std::size_t>(x0) * 4;
        if (a == 255) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(out), count, word);
            continue;
        }
        // Plain sums on bytes, which the compiler does many at a time.
        for (int x = 0; x < count; ++x, out += 4)
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<std::uint8_t>(add[c] +
                                                   static_cast<std::uint16_t>(kept * out[c]) / 256);
    }
}

}  // namespace engine
