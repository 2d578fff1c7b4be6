/*
 * Drives the engine from an SDL window or an in-memory surface. Open builds SDL, the renderer,
 * fonts and, for a window, sound and the URL opener, then attaches them to the engine's
 * RenderModule. Run then loops: handle window events, choose the frame time, let the script act,
 * step the engine and wait out the rest of the frame. Mouse input reaches the engine as a
 * simulated finger, in the pixel size that SyncScreenSize last stored. The destructor undoes Open
 * in dependency order and also copes with an Open that stopped halfway.
 */
#include "platform/desktop/DesktopFrontEnd.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/desktop/RenderModule.h"
#include "platform/desktop/ScriptRunner.h"
#include "platform/desktop/SynthAudio.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/desktop/detail/TextureCache.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
// Used when there is neither a script nor a frame limit; at the default rate these frames make two
// simulated seconds.
constexpr int kOffscreenDefaultFrames = 120;
// Caps the step after a stall: if two seconds pass between frames, the engine still advances by
// only 0.1 s.
constexpr float kLongestFrame = 0.1f;
constexpr int kFinger = 0;
}  // namespace

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, FrontEndOptions options)
    : engine_(engine), options_(std::move(options)) {}

// The order matters. The RenderModule lets go of the renderer, textures and surface before they
// are destroyed, textures go before the renderer that made them, the renderer goes before its
// surface or window, and SDL itself goes last. Each step is guarded, since Open may have failed
// before reaching it.
DesktopFrontEnd::~DesktopFrontEnd() {
    if (auto* module = engine_.FindModule<RenderModule>())
        module->Detach();
    // The sink is cleared before the audio object dies, and only if it is still this one, so a
    // sink set by someone else stays in place.
    if (audio_ && AudioOutput::Sink() == audio_.get())
        AudioOutput::SetSink(nullptr);
    audio_.reset();
    // The opener was installed only for a window, and it is removed only while this engine is the
    // current one.
    if (window_ && Engine::TryCurrent() == &engine_)
        Application::SetUrlOpener(nullptr);
    textures_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (ttfStarted_)
        TTF_Quit();
    if (sdlStarted_)
        SDL_Quit();
}

bool DesktopFrontEnd::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset.
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        return false;
    // SDL counts subsystem starts, so the matching quit below does not shut down video that was
    // already running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a reachable server SDL falls back to its offscreen driver: no display after all.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool real = driver != "offscreen" && driver != "dummy";
    if (real) {
        // A driver can start and still fail to open windows, so a small hidden one is tried and
        // destroyed at once.
        SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        real = probe != nullptr;
        if (probe)
            SDL_DestroyWindow(probe);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

bool DesktopFrontEnd::CreateRenderer(std::string& error) {
    if (options_.mode == FrontEndMode::Window) {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("SDL window: ") + SDL_GetError();
            return false;
        }
        // The offscreen and dummy drivers have no GPU: probing the accelerated renderers there
        // only loads GL libraries for nothing.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        bool gpu = driver != "offscreen" && driver != "dummy";
        if (gpu)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // Reached without a renderer when there is no GPU driver or the accelerated renderer could
        // not be made.
        if (!renderer_)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        if (surface_)
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

// On failure, whatever has been opened stays in the members, and the destructor releases it. The
// started flags are set only after their library has come up, so no quit runs without its init.
bool DesktopFrontEnd::Open(std::string& error) {
    if (options_.width < 1 || options_.height < 1) {
        error = "the screen size must be at least 1 x 1";
        return false;
    }
    bool window = options_.mode == FrontEndMode::Window;
    if (SDL_Init(window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!CreateRenderer(error))
        return false;
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttfStarted_ = true;
    textures_ = std::make_unique<TextureCache>(renderer_, options_.assetsRoot / "sprites",
                                               options_.fontFile);
    if (window && options_.sound) {
        audio_ = std::make_unique<SynthAudio>();
        AudioOutput::SetSink(audio_.get());
    }
    if (window)
        Application::SetUrlOpener([](const std::string& url) { OpenUrlWithSystem(url); });
    // Needs the renderer made above, and gives the engine its screen size before the first frame
    // runs.
    SyncScreenSize();
    engine_.GetModule<RenderModule>().Attach(renderer_, textures_.get(), window, surface_);
    return true;
}

// Asks the renderer and not the window, because on a high-DPI display a 1280-wide window may have
// 2560 pixels. A failed query or an empty size keeps the last good one, and an unchanged size is
// not sent again.
void DesktopFrontEnd::SyncScreenSize() {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1)
        return;
    if (w == screenWidth_ && h == screenHeight_)
        return;
    screenWidth_ = w;
    screenHeight_ = h;
    Screen::SetSize(w, h);
}

// SDL gives window units with y pointing down, so both axes are scaled and y is flipped. With a
// 1280 x 720 window and 2560 x 1440 pixels, (100, 50) becomes (200, 1340). The lower bound of 1
// prevents a division by zero.
SDL_FPoint DesktopFrontEnd::ToScreen(int x, int y) const {
    int ww = 1, wh = 1;
    if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(screenWidth_) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(screenHeight_) / static_cast<float>(std::max(wh, 1));
    return SDL_FPoint{static_cast<float>(x) * sx, static_cast<float>(screenHeight_) - y * sy};
}

void DesktopFrontEnd::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag lets the engine hear of each change once. Several events can mean the
            // window is back, and a shown event with no pause before it does nothing.
            if (!paused_) {
                paused_ = true;
                engine_.Pause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (paused_) {
                paused_ = false;
                engine_.Pause(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncScreenSize();
            break;
        default:
            break;
    }
}

void DesktopFrontEnd::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The flag keeps press, move and release in step: a second press is ignored,
                // motion without the button held is dropped, and a release counts only after a
                // press seen here.
                if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    SDL_FPoint p = ToScreen(event.button.x, event.button.y);
                    SimulatedInput::Press(kFinger, Vector2(p.x, p.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) {
                    SDL_FPoint p = ToScreen(event.motion.x, event.motion.y);
                    SimulatedInput::Move(kFinger, Vector2(p.x, p.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    SimulatedInput::Release(kFinger);
                }
                break;
            default:
                break;
        }
    }
}

// A target rate of 30 gives 1/30 s; zero or a negative rate falls back to the default of 60.
float DesktopFrontEnd::FrameSeconds() const {
    int fps = Application::TargetFrameRate();
    return 1.0f / static_cast<float>(fps > 0 ? fps : kDefaultFrameRate);
}

int DesktopFrontEnd::Run(ScriptRunner* script, int maxFrames) {
    bool window = window_ != nullptr;
    if (!window && !script && maxFrames < 0)
        maxFrames = kOffscreenDefaultFrames;
    // Offscreen, a script's frames are seen only through its screenshots.
    if (auto* module = engine_.FindModule<RenderModule>())
        module->SetDrawOnlyForScreenshots(!window && script);
    int frames = 0;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!Application::QuitRequested() && !engine_.HasEnded()) {
        if (maxFrames >= 0 && frames >= maxFrames)
            break;
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (window) {
            HandleEvents();
            if (paused_) {
                // Sleeps up to 100 ms or until an event comes, so a paused window does not spin.
                // Passing null leaves the event in the queue for HandleEvents.
                SDL_WaitEventTimeout(nullptr, 100);
                // Restarting the clock keeps the paused time out of the next frame's step. Paused
                // rounds do not count towards maxFrames.
                last = SDL_GetPerformanceCounter();
                continue;
            }
        }
        float dt = FrameSeconds();
        // Only a window without a script uses measured time, kept between 0.001 and 0.1 s. All
        // other runs keep the fixed step.
        if (window && !script) {
            double real = static_cast<double>(frameStart - last) / static_cast<double>(frequency);
            dt = std::clamp(static_cast<float>(real), 0.001f, kLongestFrame);
        }
        last = frameStart;
        bool stopAtScriptEnd = !window && maxFrames < 0;
        // The script is called before every step, but its end stops the loop only offscreen and
        // without a frame limit. Otherwise frames go on after it has finished.
        if (script && !script->BeforeFrame(dt) && stopAtScriptEnd)
            break;
        // A window event or the script may have asked to quit since the loop's own test; the
        // engine is then not stepped again.
        if (Application::QuitRequested())
            break;
        engine_.Step(dt);
        ++frames;
        if (window) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(frequency);
            // At 60 frames a second a frame that took 6 ms leaves about 10.67 ms, and the cast
            // cuts the delay to 10 ms. A frame that ran over its time gets no delay.
            double rest = FrameSeconds() - spent;
            if (rest > 0)
                SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
    // Every way out of the loop ends here, so the engine is told to quit even when only the frame
    // limit was reached.
    engine_.Quit();
    return frames;
}

void DesktopFrontEnd::RequestScreenshot(const std::string& name) {
    if (options_.screenshotDir.empty()) {
        Debug::LogWarning("Screenshot '" + name + "' skipped: no screenshot folder");
        return;
    }
    engine_.GetModule<RenderModule>().RequestScreenshot(options_.screenshotDir / (name + ".png"));
}

std::optional<PngImage> DesktopFrontEnd::Capture() const {
    auto* module = engine_.FindModule<RenderModule>();
    // Gives nothing when the engine has no RenderModule; unlike GetModule in Open, the lookup
    // result is tested here.
    return module ? module->Capture() : std::nullopt;
}

}  // namespace engine
