#pragma once
// SceneDrawer: draws the loaded scenes through a camera with SDL_Renderer. Mesh renderers become
// flat-shaded primitives in their draw colour (one light from above and in front); faces are
// clipped at the camera's near plane and painted far to near, with planes (floors) painted
// before everything else so that what stands on them stays in front. Named and skinned meshes
// draw the primitive parts of their mesh asset (see MeshParts.h); a quad part whose material has
// a main texture shows it. Playing particle systems show a few small sprites circling their
// position. Given the target's frame in memory, the untextured faces are filled into it by the
// drawers' own polygon fill (the renderer's pixels, quicker) and the textured ones still go to
// the renderer, in the same painter's order.

#include <SDL.h>

namespace engine {

class Camera;
class TextureCache;
struct FillTarget;

/// Draws meshes and particles.
class SceneDrawer {
  public:
    /// Draws every visible mesh renderer and live particle system of the loaded scenes (and the
    /// survive-scene-loads scene) through camera into the renderer's target; screenHeight is the
    /// target's height in pixels (the engine's y runs up, SDL's down). Textured parts need
    /// textures (without it they draw in their colour). With memory (the renderer's target
    /// surface), untextured faces are filled straight into it (TriangleFill.h), inside clip when
    /// given (the renderer's clip rect, which the caller sets for the renderer too).
    static void Draw(SDL_Renderer* renderer, const Camera& camera, int screenHeight,
                     TextureCache* textures = nullptr, const FillTarget* memory = nullptr,
                     const SDL_Rect* clip = nullptr);
};

}  // namespace engine
