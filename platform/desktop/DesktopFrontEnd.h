#pragma once
// DesktopFrontEnd: runs the engine in an SDL2 window, or offscreen for screenshots.
//
// Window: resizable, 1280 x 720 by default (a landscape phone's 16:9); Screen follows the
// drawable size. The mouse is finger 0 (press, move while held, release) through SimulatedInput,
// so the game sees exactly what a touch would give. Closing the window quits the application;
// minimising pauses it (Engine::Pause(true)) and restoring resumes it. Frames are paced to
// Application::TargetFrameRate() (60 when unset). Sound events become synthesized blips; web
// addresses go to the desktop's browser (see UrlOpener.h).
//
// Offscreen: no display and no sound; frames are drawn by SDL's software renderer into a
// surface of the given size (SDL's video subsystem is not started, so no video driver or display
// is involved) and run back to back at a fixed step, for screenshots and tests.
//
// Frame time: with an input script (and always offscreen) every frame is 1 / frame rate
// seconds, so a script sees the same frames in both modes; a free windowed run uses the real
// time between frames (at most 0.1 s).

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/PngImage.h"

namespace engine {

class Engine;
class ScriptRunner;
class SynthAudio;
class TextureCache;

/// Where the front end draws.
enum class FrontEndMode : int {
    Window = 0,    ///< A window on the display.
    Offscreen = 1  ///< A surface in memory, for scripted runs and screenshots.
};

/// Settings of a front end.
struct FrontEndOptions {
    FrontEndMode mode = FrontEndMode::Window;     ///< Window or offscreen.
    int width = 1280;                             ///< Window or surface width in pixels.
    int height = 720;                             ///< Window or surface height in pixels.
    std::filesystem::path assetsRoot = "assets";  ///< Sprite files are read from its sprites/.
    std::filesystem::path screenshotDir;          ///< Where screenshots go ("" : they are skipped).
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  ///< TTF.
    bool sound = true;              ///< Window mode: open an audio device.
    std::string title = "Townlet";  ///< Window title.
};

/// The SDL front end of one engine; create it after the engine and destroy it first.
class DesktopFrontEnd {
  public:
    /// Keeps the engine and options; nothing opens until Open.
    DesktopFrontEnd(Engine& engine, FrontEndOptions options);
    /// Detaches from the engine and closes the window, sound and fonts.
    ~DesktopFrontEnd();
    /// Not copyable.
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    /// Not copyable.
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    /// Opens the window (or the offscreen surface), the renderer, the font and the sound, and
    /// attaches the engine's RenderModule; false with error when SDL cannot.
    bool Open(std::string& error);
    /// Runs frames until the application quits, maxFrames ran (negative: no limit) or, offscreen,
    /// the script finished (with no script and no limit offscreen runs 120 frames). Ends with
    /// Engine::Quit. Returns the number of frames run.
    int Run(ScriptRunner* script, int maxFrames);
    /// Writes <screenshot dir>/<name>.png after the next frame is drawn (logged and skipped
    /// without a screenshot folder).
    void RequestScreenshot(const std::string& name);
    /// The last drawn frame (nothing before Open).
    std::optional<PngImage> Capture() const;

    /// True when a display can be used: $DISPLAY or $WAYLAND_DISPLAY is set and SDL opens a
    /// window on a real video driver (not its offscreen or dummy fallback).
    static bool DisplayAvailable();

  private:
    bool CreateRenderer(std::string& error);
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SyncScreenSize();
    // Mouse position in the engine's screen pixels (origin bottom-left).
    SDL_FPoint ToScreen(int x, int y) const;
    float FrameSeconds() const;

    Engine& engine_;
    FrontEndOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SynthAudio> audio_;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool paused_ = false;
    bool mouseDown_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace engine
