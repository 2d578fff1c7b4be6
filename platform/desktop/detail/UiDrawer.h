#pragma once
// UiDrawer: draws every UI graphic over the scene, in the event system's draw order (canvases by
// mode and sorting order, then sibling order), so what is drawn on top is what a touch hits.
// Images draw their sprite file when the sprites folder has it, else a rectangle in their colour
// (times the tint of a 2D skeleton on the same object, which has no bones to draw);
// filled images show their fill amount (horizontal, vertical and radial fills); text uses the
// TTF font, scaled with the canvas, aligned by its anchor and wrapped to its rect (rich-text tags
// are stripped: one colour and style per text). Raw images draw as rectangles. Colours carry
// the graphic's alpha times its canvas groups' alpha. Camera and world canvases are projected
// through their camera.

#include <SDL.h>

namespace engine {

class TextureCache;

/// Draws the UI canvases.
class UiDrawer {
  public:
    /// Draws every active graphic into the renderer's target of screenHeight pixels.
    static void Draw(SDL_Renderer* renderer, TextureCache& textures, int screenHeight);
};

}  // namespace engine
