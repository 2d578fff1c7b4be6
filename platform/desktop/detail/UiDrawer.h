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
// FindBackdrop finds a graphic that hides everything under it (a full-screen backdrop), so that
// the frame can start there; Draw can list the pixels each graphic may change, so that a
// following frame over the same backdrop restores only those (PaintBackdrop).

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class TextureCache;
struct FillPicture;
struct FillTarget;

/// An interface graphic that paints the whole frame opaque, and how it paints it.
struct UiBackdrop {
    std::size_t entry = 0;                 ///< Its position in the draw order.
    const FillPicture* picture = nullptr;  ///< Its picture (owned by the cache; null: a colour).
    SDL_FRect rect{};                      ///< Where the picture is copied to (pixels, y down).
    SDL_Color color{};                     ///< The picture's tint, or the plain colour.

    /// True when other paints the same pixels (wherever it stands in the draw order).
    bool Same(const UiBackdrop& other) const;
};

/// Draws the UI canvases.
class UiDrawer {
  public:
    /// Draws every active graphic from position from of the draw order on into the renderer's
    /// target of screenWidth x screenHeight pixels; frame, when given, is that target's memory
    /// (null: everything through the renderer). With touched, the pixels each graphic from
    /// position touchedFrom on may have changed are added to it (rects within the target).
    static void Draw(SDL_Renderer* renderer, TextureCache& textures, int screenWidth,
                     int screenHeight, const FillTarget* frame = nullptr, std::size_t from = 0,
                     std::vector<SDL_Rect>* touched = nullptr, std::size_t touchedFrom = 0);
    /// The last graphic in the draw order that paints the whole screenWidth x screenHeight
    /// target opaque (an opaque picture or colour on an upright rect reaching past every edge):
    /// nothing drawn before it shows. Nothing when no graphic covers the target.
    static std::optional<UiBackdrop> FindBackdrop(TextureCache& textures, int screenWidth,
                                                  int screenHeight);
    /// Paints the backdrop again inside area of frame only, pixel for pixel as it was drawn.
    static void PaintBackdrop(const FillTarget& frame, const UiBackdrop& backdrop,
                              const SDL_Rect& area);
};

}  // namespace engine
