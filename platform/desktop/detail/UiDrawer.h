#pragma once
// UiDrawer: draws every UI graphic over the scene, in the event system's draw order (canvases by
// mode and sorting order, then sibling order), so what is drawn on top is what a touch hits.
// Images draw their sprite file when the sprites folder has it, else a rectangle in their colour
// (times the tint of a 2D skeleton on the same object, which has no bones to draw);
// filled images show their fill amount (horizontal, vertical and radial fills); text uses the
// TTF font, scaled with the canvas, aligned by its anchor and wrapped to its rect (rich-text tags
// are stripped: one colour and style per text). Raw images draw as rectangles. Colours carry
// the graphic's alpha times its canvas groups' alpha. Camera and world canvases are projected
// through their camera. Given a frame in memory, whole sprites on upright rects and texts are
// filled by PixelFill instead of the renderer's copy (the same pixels, several times faster).
// CoveringEntry finds a graphic that hides everything under it (a full-screen backdrop), so that
// the frame can start there.

#include <SDL.h>

#include <cstddef>
#include <optional>

namespace engine {

class TextureCache;
struct FillTarget;

/// Draws the UI canvases.
class UiDrawer {
  public:
    /// Draws every active graphic from position from of the draw order on into the renderer's
    /// target of screenHeight pixels; frame, when given, is that target's memory (null:
    /// everything through the renderer).
    static void Draw(SDL_Renderer* renderer, TextureCache& textures, int screenHeight,
                     const FillTarget* frame = nullptr, std::size_t from = 0);
    /// The last position in the draw order whose graphic paints the whole screenWidth x
    /// screenHeight target opaque (an opaque picture or colour on an upright rect reaching past
    /// every edge): nothing drawn before it shows. Nothing when no graphic covers the target.
    static std::optional<std::size_t> CoveringEntry(TextureCache& textures, int screenWidth,
                                                    int screenHeight);
};

}  // namespace engine
