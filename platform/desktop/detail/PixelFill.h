#pragma once
// PixelFill: the drawers' own fill of upright picture copies and plain rects into a 32-bit RGBA
// frame in memory (the offscreen frame's surface). A copy gives the pixels of the SDL software
// renderer's scaled copy with colour and alpha modulation and blending:
//   - the target rect is cut to whole pixels towards zero (x, y, width and height alike);
//   - each target pixel takes the nearest texel at its centre, stepped in 16.16 fixed point:
//     texel i*step + step/2 >> 16 with step = (source size << 16) / target size, in both axes;
//   - a texel is tinted channel by channel (c * tint / 255, rounded down), its alpha likewise;
//     then blended: c * a / 255 + (255 - a) * d / 255, each rounded down (alpha: a plus the
//     rest of the frame's alpha the same way).
// Untinted copies of partly transparent texels the renderer blends in steps of 1/256 instead:
// for a same-size copy of texels it holds as ARGB8888 (a rendered text) that is
// d + ((c - d) * a >> 8), and the fill does the same; other untinted copies of such texels it
// blends its own ways, which the fill does not follow (Matches says so, and the drawers leave
// them to the renderer). A copy reaching past the frame's edge is sampled as if it were whole
// and then cut. The fill is quicker by rows: rows of opaque texels under an opaque white tint
// are made once per texel row and copied, and transparent texels are skipped. A picture drawn
// at the same scaled size twice in a row keeps a copy of its texels at that size, whose rows
// are then read straight (a full-screen picture painted again in parts every frame).

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// A picture as the fill reads it: RGBA bytes, rows top to bottom.
struct FillPicture {
    int width = 0;                      ///< Pixels.
    int height = 0;                     ///< Pixels.
    std::vector<std::uint32_t> texels;  ///< width * height texels, bytes R, G, B, A in memory.
    bool opaque = false;                ///< True when every texel's alpha is 255.
    bool partial = false;               ///< True when some texel is only partly transparent.
    std::uint32_t rendererFormat = 0;   ///< How the renderer's texture of it holds its texels.

    /// Takes w x h RGBA texels, rows pitch bytes apart (an empty picture when the sizes do not
    /// fit), and notes whether all of them are opaque and whether any is partly transparent.
    /// Change the texels only through it: it drops the scaled copy.
    void Assign(int w, int h, const std::uint8_t* rgba, int pitch);
    /// True when the picture has texels to draw.
    bool Empty() const { return width <= 0 || height <= 0 || texels.empty(); }

    /// The texels stretched to w x h pixels, rows top to bottom, as the fill samples them:
    /// the picture's own at its size; else its kept scaled copy, made when the picture is asked
    /// for at the same size twice in a row and w * h is at most largest. Null when there is none
    /// (the fill then samples the texels themselves). Valid until the next call or Assign.
    const std::uint32_t* ScaledTexels(int w, int h, std::int64_t largest) const;
    /// The size of the kept scaled copy (0 x 0: none).
    SDL_Point ScaledSize() const { return SDL_Point{scaledWidth_, scaledHeight_}; }

  private:
    // The fill's own cache, written while drawing (the main thread only).
    mutable std::vector<std::uint32_t> scaled_;
    mutable int scaledWidth_ = 0;
    mutable int scaledHeight_ = 0;
    mutable int askedWidth_ = 0;
    mutable int askedHeight_ = 0;
};

/// A frame in memory the fill writes: 32-bit RGBA pixels, pitch bytes per row.
struct FillTarget {
    std::uint8_t* pixels = nullptr;  ///< Not owned.
    int width = 0;                   ///< Pixels.
    int height = 0;                  ///< Pixels.
    int pitch = 0;                   ///< Bytes per row.
};

/// The whole-pixel rect a copy into rect fills (cut towards zero, as the software renderer does).
SDL_Rect FillRect(const SDL_FRect& rect);

/// Fills the pixels whose column lies in [floor(left), floor(right)) and whose row lies in
/// [floor(top), floor(bottom)) with colour, blended by its alpha: the pixels the software
/// renderer's two triangles of that upright rect cover, in its colours (it blends plain colours
/// in steps of 1/256, c * a >> 8 + d * (255 - a) >> 8).
void FillSolid(const FillTarget& target, float left, float top, float right, float bottom,
               SDL_Color color);

/// True when FillCopy into rect gives exactly the renderer's pixels for picture under tint:
/// always, but for partly transparent texels under an opaque white tint that are scaled or that
/// the renderer does not hold as ARGB8888.
bool Matches(const FillPicture& picture, const SDL_FRect& rect, SDL_Color tint);

/// Copies picture stretched over rect (pixels, y down) with tint (colour and alpha modulation)
/// and alpha blending; nothing outside the target, nor outside clip when given (the copy is
/// sampled as a whole all the same).
void FillCopy(const FillTarget& target, const FillPicture& picture, const SDL_FRect& rect,
              SDL_Color tint, const SDL_Rect* clip = nullptr);

}  // namespace engine
