/*
 * Draws at most one frame per Render step into the attached SDL renderer, and reuses the previous
 * frame's pixels when the same opaque backdrop still fills the screen. OnRender starts in one of
 * three ways: clear and draw the scene, repair the kept backdrop, or draw the backdrop afresh. The
 * interface, inset cameras, screenshots and presenting then follow in that order. Areas drawn over
 * a backdrop collect in touched_, which the next frame reads together with the kept backdrop and
 * size. Attach and Detach forget the backdrop, since it describes the pixels of one target only.
 */
#include "platform/desktop/RenderModule.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/desktop/detail/PixelFill.h"
#include "platform/desktop/detail/SceneDrawer.h"
#include "platform/desktop/detail/TextureCache.h"
#include "platform/desktop/detail/UiDrawer.h"
#include "platform/input/Camera.h"

namespace engine {

namespace {

// A negative side counts as empty, so two negative sides cannot multiply into a positive area.
std::int64_t Area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<std::int64_t>(r.w) * r.h : 0;
}

// Joins two areas wherever together they make a rect (one inside the other, two overlapping
// strips of one width or height), so that no pixel there is painted twice; empty areas go. Past
// a few hundred areas they are painted as they are (the joining is quadratic).
void JoinAreas(std::vector<SDL_Rect>& areas) {
    std::erase_if(areas, [](const SDL_Rect& r) { return Area(r) == 0; });
    if (areas.size() > 256)
        return;
    // Passes repeat because an area grown late in the list may now join one before it. Each join
    // removes an entry, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                SDL_Rect both, common{0, 0, 0, 0};
                SDL_UnionRect(&areas[i], &areas[j], &both);
                SDL_IntersectRect(&areas[i], &areas[j], &common);
                // The pair joins only if the bounding rect holds no pixel outside both. Two 10 x
                // 10 squares shifted by 5 in x give 150 against 100 + 100 - 50, so they join;
                // shifted by 5 in x and y they give 225 against 175 and stay apart.
                if (Area(both) > Area(areas[i]) + Area(areas[j]) - Area(common))
                    continue;
                areas[i] = both;
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = i;  // the grown area may now join those before j
            }
    }
}

}  // namespace

RenderModule::RenderModule(Engine& engine) {
    // The callback holds this, so the module must stay at its address while the engine can still
    // run the step.
    engine.Frame().Add(FrameStep::Render, FramePriority::kRender, "RenderModule",
                       [this] { OnRender(); });
}

void RenderModule::Attach(SDL_Renderer* renderer, TextureCache* textures, bool present,
                          SDL_Surface* frame) {
    renderer_ = renderer;
    textures_ = textures;
    present_ = present;
    keptBackdrop_.reset();
    // Direct fills write through frame->pixels without locking and in R, G, B, A byte order. A
    // surface that does not fit is ignored, and all drawing then goes through the renderer.
    frame_ = frame && frame->format && frame->format->format == SDL_PIXELFORMAT_RGBA32 &&
                     !SDL_MUSTLOCK(frame)
                 ? frame
                 : nullptr;
}

void RenderModule::Detach() {
    renderer_ = nullptr;
    textures_ = nullptr;
    frame_ = nullptr;
    keptBackdrop_.reset();
}

void RenderModule::RequestScreenshot(std::filesystem::path file) {
    pending_.push_back(std::move(file));
}

std::optional<PngImage> RenderModule::Capture() const {
    if (!renderer_)
        return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return std::nullopt;
    PngImage image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             w * 4) != 0)
        return std::nullopt;
    // Blending can leave other alpha values in the target, which would make the saved picture
    // see-through.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;  // opaque frame
    return image;
}

void RenderModule::OnRender() {
    if (!renderer_ || !textures_)
        return;
    // A skipped frame leaves the target, touched_ and the kept backdrop alone, so they still match
    // at the next drawn frame.
    if (drawOnlyForScreenshots_ && pending_.empty())
        return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    FillTarget memory;
    if (pixelFill_ && frame_)
        memory = FillTarget{static_cast<std::uint8_t*>(frame_->pixels), frame_->w, frame_->h,
                            frame_->pitch};
    // Null here sends only scene faces through the renderer; the interface still gets memory.
    const FillTarget* sceneMemory = memory.pixels && sceneFill_ ? &memory : nullptr;
    // An opaque full-screen backdrop in the interface hides the sky, the scene and every graphic
    // before it: the frame starts with the backdrop. When the previous frame was drawn over the
    // same backdrop, the frame still holds it wherever that frame drew nothing else: only what
    // that frame touched is painted again.
    std::optional<UiBackdrop> backdrop;
    if (memory.pixels)
        backdrop = UiDrawer::FindBackdrop(*textures_, w, h);
    std::size_t from = 0;
    if (!backdrop) {
        SDL_SetRenderDrawColor(renderer_, 154, 196, 226, 255);  // a light sky behind everything
        SDL_RenderClear(renderer_);
        if (const Camera* camera = Camera::Main().Get())
            SceneDrawer::Draw(renderer_, *camera, h, textures_, sceneMemory);
    } else if (keptBackdrop_ && keptBackdrop_->Same(*backdrop) && keptWidth_ == w &&
               keptHeight_ == h) {
        // Drawing still queued in the renderer would otherwise land on top of the backdrop painted
        // straight into memory below.
        SDL_RenderFlush(renderer_);
        JoinAreas(touched_);
        for (const SDL_Rect& area : touched_)
            UiDrawer::PaintBackdrop(memory, *backdrop, area);
        // The surface already shows the backdrop, so drawing resumes after it. For a backdrop at
        // entry 4 this gives 5, while the fresh start below gives 4 and draws it again.
        from = backdrop->entry + 1;
    } else {
        from = backdrop->entry;
    }
    // Cleared only now, because the repair above needed the previous frame's areas; from here it
    // collects this frame's.
    touched_.clear();
    std::vector<SDL_Rect>* touched = backdrop ? &touched_ : nullptr;
    UiDrawer::Draw(renderer_, *textures_, w, h, memory.pixels ? &memory : nullptr, from, touched,
                   backdrop ? backdrop->entry + 1 : 0);
    DrawInsetCameras(w, h, sceneMemory, touched);
    // Without a backdrop this stores nothing, so the next frame that has one starts afresh instead
    // of repairing pixels that show the scene.
    keptBackdrop_ = backdrop;
    keptWidth_ = w;
    keptHeight_ = h;
    textures_->EndFrame();
    // Must come before presenting, after which the back buffer's contents are no longer
    // dependable.
    WriteScreenshots();
    if (present_)
        SDL_RenderPresent(renderer_);
}

void RenderModule::DrawInsetCameras(int screenWidth, int screenHeight, const FillTarget* memory,
                                    std::vector<SDL_Rect>* touched) {
    const Ref<Camera> main = Camera::Main();
    Camera::AllCameras(cameras_);
    for (const Ref<Camera>& ref : cameras_) {
        const Camera* camera = ref.Get();
        if (!camera || ref == main)
            continue;
        const Rect& viewport = camera->ViewportRect();
        if (viewport.x <= 0 && viewport.y <= 0 && viewport.width >= 1 && viewport.height >= 1)
            continue;  // a full-screen camera is not an inset
        const Rect pixels = camera->PixelRect();
        // PixelRect measures y from the bottom, SDL from the top. On a screen 600 high, y 400 and
        // height 150 give a top edge of 600 - 400 - 150 = 50.
        const SDL_Rect clip{
            static_cast<int>(pixels.x),
            static_cast<int>(static_cast<float>(screenHeight) - pixels.y - pixels.height),
            static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
        if (clip.w <= 0 || clip.h <= 0)
            continue;
        if (touched) {
            // Recorded with a margin of one pixel, cut to the screen: x 100 and width 200 become
            // 99 to 301. Repainting a little too much costs only time, while too little would
            // leave stale pixels. An inset wholly off screen shrinks to an empty area, which
            // JoinAreas drops.
            const int x0 = std::clamp(clip.x - 1, 0, screenWidth);
            const int y0 = std::clamp(clip.y - 1, 0, screenHeight);
            const int x1 = std::clamp(clip.x + clip.w + 1, 0, screenWidth);
            const int y1 = std::clamp(clip.y + clip.h + 1, 0, screenHeight);
            touched->push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        // The clip is passed as well as set on the renderer, because fills made straight into
        // memory bypass the renderer's own clip.
        SceneDrawer::Draw(renderer_, *camera, screenHeight, textures_, memory, &clip);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void RenderModule::WriteScreenshots() {
    if (pending_.empty())
        return;
    // One read-back serves every pending file, so requests made for the same frame get identical
    // pixels.
    std::optional<PngImage> frame = Capture();
    for (const auto& file : pending_) {
        std::string error;
        if (!frame) {
            Debug::LogError("Screenshot not written: " + file.string() +
                            ": cannot read the frame (" + SDL_GetError() + ")");
        } else if (!WritePngFile(file, *frame, error)) {
            Debug::LogError("Screenshot not written: " + error);
        } else {
            ++written_;
            Debug::Log("Screenshot written: " + file.string());
        }
    }
    // Failed requests are dropped too: each is logged once and not retried on the next frame.
    pending_.clear();
}

}  // namespace engine
