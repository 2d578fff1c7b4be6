#pragma once
// RenderModule: the engine module that draws each frame in the frame step Render once a front
// end attached an SDL renderer: the background, the scene through Camera::Main() (nothing of the
// scene without a main camera), then the UI canvases, then the view of every other enabled camera
// whose viewport is only part of the screen, inside its rectangle and over the UI. Screenshots
// asked for during a frame are read back after that frame is drawn, before it is shown. An
// offscreen frame lives in a surface in memory: there the UI's pictures and texts are filled
// straight into it (PixelFill.h), and so are the scene's untextured faces (TriangleFill.h), between
// the renderer's own drawing, a frame under an opaque full-screen backdrop starts at the backdrop,
// and over the same backdrop as the frame before only what that frame drew over it is painted
// again. Headless without a front end it does nothing.

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/desktop/PngImage.h"
#include "platform/desktop/detail/UiDrawer.h"

namespace engine {

class Camera;
class Engine;
class TextureCache;
struct FillTarget;

/// Draws frames into an attached SDL renderer.
class RenderModule : public EngineModule {
  public:
    /// Registers the drawing step of an engine; nothing draws until Attach.
    explicit RenderModule(Engine& engine);

    /// Draws into renderer with textures (neither owned; Detach before they go); present shows
    /// each frame (a window), otherwise frames stay in the target (offscreen). frame, when given,
    /// is the renderer's target surface (32-bit RGBA, unlocked, not owned), which the drawers
    /// then fill themselves where they can.
    void Attach(SDL_Renderer* renderer, TextureCache* textures, bool present,
                SDL_Surface* frame = nullptr);
    /// Stops drawing.
    void Detach();
    /// True while a renderer is attached.
    bool Attached() const { return renderer_ != nullptr; }
    /// With on, a frame is drawn only when a screenshot is pending (an offscreen scripted run:
    /// nobody sees the other frames).
    void SetDrawOnlyForScreenshots(bool on) { drawOnlyForScreenshots_ = on; }
    /// With on (the default), pictures, texts and untextured faces are filled straight into an
    /// attached frame surface; off, everything goes through the renderer (the same pixels,
    /// slower).
    void SetPixelFill(bool on) {
        pixelFill_ = on;
        keptBackdrop_.reset();
    }
    /// With on (the default), the scene's untextured faces are filled into the frame surface
    /// while pixel fill is on; off, they go through the renderer (for side-by-side timing).
    void SetSceneFill(bool on) { sceneFill_ = on; }

    /// Writes the next drawn frame to file (a PNG) and logs "Screenshot written: <file>".
    void RequestScreenshot(std::filesystem::path file);
    /// Number of screenshots written so far.
    int ScreenshotsWritten() const { return written_; }
    /// The pixels of the renderer's target as last drawn (nothing when detached).
    std::optional<PngImage> Capture() const;

    /// Draws the frame (frame step Render).
    void OnRender();

  private:
    /// Draws every other camera whose viewport covers part of the screen (an inset such as a
    /// bar's own camera) over the frame, clipped to its pixel rectangle.
    void DrawInsetCameras(int screenWidth, int screenHeight, const FillTarget* memory,
                          std::vector<SDL_Rect>* touched);
    void WriteScreenshots();

    SDL_Renderer* renderer_ = nullptr;
    TextureCache* textures_ = nullptr;
    bool present_ = false;
    bool drawOnlyForScreenshots_ = false;
    SDL_Surface* frame_ = nullptr;
    bool pixelFill_ = true;
    bool sceneFill_ = true;
    // The backdrop the frame in memory was last drawn over, and what was drawn over it.
    std::optional<UiBackdrop> keptBackdrop_;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    std::vector<SDL_Rect> touched_;
    // The cameras of the frame, kept so that listing them allocates nothing in a steady frame.
    std::vector<Ref<Camera>> cameras_;
    std::vector<std::filesystem::path> pending_;
    int written_ = 0;
};

}  // namespace engine
