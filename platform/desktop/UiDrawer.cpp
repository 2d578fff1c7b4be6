#include "platform/desktop/detail/UiDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/desktop/detail/DrawUtil.h"
#include "platform/desktop/detail/PixelFill.h"
#include "platform/desktop/detail/TextureCache.h"
#include "platform/input/Camera.h"
#include "platform/media/SkeletonAnimation2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiTransform.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The four corners of a graphic on screen (SDL pixels, y down): bottom-left, top-left,
// top-right, bottom-right.
using Quad = std::array<SDL_FPoint, 4>;

bool ScreenCorners(const DrawEntry& entry, int screenHeight, Quad& out) {
    Canvas* canvas = entry.canvas.Get();
    const RectPlacement& placed = entry.Placement();  // kept while the rect stays put
    if (!placed.valid || !canvas)
        return false;
    const auto& world = placed.corners;
    const Camera* camera = nullptr;
    if (!entry.overlay) {
        camera = canvas->EventCamera();
        if (!camera)
            camera = Camera::Main().Get();
        if (!camera)
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        Vector3 p = camera ? camera->WorldToScreenPoint(world[i]) : world[i];
        if (camera && p.z <= camera->NearClipPlane())
            return false;
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        out[i] = SDL_FPoint{p.x, static_cast<float>(screenHeight) - p.y};
    }
    return true;
}

// True when the rect stands upright on screen, left to right and top to bottom.
bool Upright(const Quad& q) {
    return q[0].x == q[1].x && q[2].x == q[3].x && q[1].y == q[2].y && q[0].y == q[3].y &&
           q[3].x > q[0].x && q[0].y > q[1].y;
}

// Point at (u, v) of the rect, u to the right and v up, both 0..1.
SDL_FPoint At(const Quad& q, float u, float v) {
    float x =
        q[0].x * (1 - u) * (1 - v) + q[3].x * u * (1 - v) + q[1].x * (1 - u) * v + q[2].x * u * v;
    float y =
        q[0].y * (1 - u) * (1 - v) + q[3].y * u * (1 - v) + q[1].y * (1 - u) * v + q[2].y * u * v;
    return SDL_FPoint{x, y};
}

using UvPolygon = std::vector<std::pair<float, float>>;

const UvPolygon kFullRect = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// A radial fill: a fan from the fill centre, its outline on the rect's edges (with the corners
// the sweep passes kept exact).
UvPolygon RadialFill(const Image& image, float f) {
    // Centre, the angle where the fill starts and the full sweep (degrees, counter-clockwise
    // positive, y up), by method and origin.
    float cx = 0.5f, cy = 0.5f, start = 0, sweep = 360;
    int o = ((image.FillOrigin() % 4) + 4) % 4;
    if (image.GetFillMethod() == FillMethod::Radial90) {
        static constexpr float kCx[4] = {0, 0, 1, 1}, kCy[4] = {0, 1, 1, 0};
        static constexpr float kStart[4] = {90, 0, -90, 180};
        cx = kCx[o], cy = kCy[o], start = kStart[o], sweep = 90;
    } else if (image.GetFillMethod() == FillMethod::Radial180) {
        static constexpr float kCx[4] = {0.5f, 0, 0.5f, 1}, kCy[4] = {0, 0.5f, 1, 0.5f};
        static constexpr float kStart[4] = {180, 90, 0, -90};
        cx = kCx[o], cy = kCy[o], start = kStart[o], sweep = 180;
    } else {
        static constexpr float kStart[4] = {-90, 0, 90, 180};
        start = kStart[o];
    }
    float from = start, to = start - sweep * f;  // clockwise: the angle falls
    if (!image.FillClockwise()) {
        from = start - sweep;
        to = from + sweep * f;
    }
    float lo = std::min(from, to), hi = std::max(from, to);
    std::vector<float> angles;
    for (float a = lo; a < hi; a += 10.0f)
        angles.push_back(a);
    angles.push_back(hi);
    for (auto [u, v] : kFullRect) {
        float a = std::atan2(v - cy, u - cx) * 180.0f / kPi;
        for (float turn = -720; turn <= 720; turn += 360)
            if (a + turn > lo && a + turn < hi)
                angles.push_back(a + turn);
    }
    std::sort(angles.begin(), angles.end());
    UvPolygon polygon = {{cx, cy}};
    for (float a : angles) {
        float dx = std::cos(a * kPi / 180.0f), dy = std::sin(a * kPi / 180.0f);
        float tx = dx > 1e-6f ? (1 - cx) / dx : dx < -1e-6f ? -cx / dx : 1e9f;
        float ty = dy > 1e-6f ? (1 - cy) / dy : dy < -1e-6f ? -cy / dy : 1e9f;
        float t = std::min(tx, ty);
        polygon.emplace_back(cx + dx * t, cy + dy * t);
    }
    return polygon;
}

// The shown part of an image in (u, v), convex as seen from its first point.
UvPolygon FillPolygon(const Image& image) {
    float f = image.FillAmount();
    if (image.Type() != ImageType::Filled || f >= 1.0f)
        return kFullRect;
    if (f <= 0.0f)
        return {};
    bool fromFar = image.FillOrigin() == 1;  // right for horizontal, top for vertical
    float a = fromFar ? 1 - f : 0, b = fromFar ? 1 : f;
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal:
            return {{a, 0}, {a, 1}, {b, 1}, {b, 0}};
        case FillMethod::Vertical:
            return {{0, a}, {0, b}, {1, b}, {1, a}};
        default:
            return RadialFill(image, f);
    }
}

// Copies a picture over target: into the frame in memory when there is one and the fill gives
// the renderer's pixels (after the renderer's queued drawing, so the order stays), else through
// the renderer.
void Copy(SDL_Renderer* renderer, const FillTarget* frame, const CachedTexture& t,
          const SDL_FRect& target, SDL_Color color) {
    if (frame && !t.picture.Empty() && Matches(t.picture, target, color)) {
        SDL_RenderFlush(renderer);
        FillCopy(*frame, t.picture, target, color);
        return;
    }
    SDL_SetTextureColorMod(t.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture, color.a);
    SDL_RenderCopyF(renderer, t.texture, nullptr, &target);
}

// The colour an image draws in: its own with its groups' alpha, times the tint of a 2D skeleton
// on its object (a skeleton has no bones to pose here: it shows through its object's image).
Color ImageColor(const Image& image) {
    Color c = image.GetColor();
    c.a = image.EffectiveAlpha();
    if (const auto* skeleton = image.GetSceneObject().FindComponent<SkeletonAnimation2D>()) {
        const Color& tint = skeleton->GetColor();
        c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    }
    return c;
}

// The sprite picture an image shows (null: it draws a plain rect in its colour).
const CachedTexture* ImageSprite(TextureCache& textures, const Image& image) {
    const engine::Sprite* s = image.GetSprite();
    if (!s || s->File().empty())
        return nullptr;
    const CachedTexture& t = textures.Sprite(s->File());
    return t.texture ? &t : nullptr;
}

bool Whole(const Image& image) {
    return image.Type() != ImageType::Filled || image.FillAmount() >= 1.0f;
}

// Draws an image; false when it draws nothing (fully transparent).
bool DrawImage(SDL_Renderer* renderer, const FillTarget* frame, TextureCache& textures,
               const Image& image, const Quad& q) {
    const Color c = ImageColor(image);
    if (c.a <= 0)
        return false;
    const CachedTexture* sprite = ImageSprite(textures, image);
    SDL_Texture* texture = sprite ? sprite->texture : nullptr;
    // Scratch kept across calls (drawing runs on the main thread only): a steady frame of
    // whole images allocates nothing here.
    static std::vector<SDL_Vertex> polygon, triangles;
    polygon.clear();
    triangles.clear();
    SDL_Color color = ToSdlColor(c);
    const bool whole = Whole(image);
    if (whole && !texture && frame && Upright(q)) {
        SDL_RenderFlush(renderer);
        FillSolid(*frame, q[1].x, q[1].y, q[3].x, q[3].y, color);
        return true;
    }
    // A whole sprite on an upright rect is a plain scaled copy: the renderer's blitter fills it
    // several times faster than the same two triangles.
    if (whole && texture && Upright(q)) {
        Copy(renderer, frame, *sprite, SDL_FRect{q[1].x, q[1].y, q[3].x - q[0].x, q[0].y - q[1].y},
             color);
        return true;
    }
    UvPolygon part;
    if (!whole)
        part = FillPolygon(image);
    for (auto [u, v] : whole ? kFullRect : part) {
        SDL_FPoint p = At(q, u, v);
        polygon.push_back(MakeVertex(p.x, p.y, color, u, 1 - v));
    }
    AppendFan(triangles, polygon);
    if (triangles.empty())
        return false;
    SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()),
                       nullptr, 0);
    return true;
}

// Draws a plain rect in a graphic's colour; false when it draws nothing (fully transparent).
bool DrawRect(SDL_Renderer* renderer, const FillTarget* frame, const Graphic& graphic,
              const Quad& q) {
    Color c = graphic.GetColor();
    c.a = graphic.EffectiveAlpha();
    if (c.a <= 0)
        return false;
    SDL_Color color = ToSdlColor(c);
    if (frame && Upright(q)) {
        SDL_RenderFlush(renderer);
        FillSolid(*frame, q[1].x, q[1].y, q[3].x, q[3].y, color);
        return true;
    }
    static std::vector<SDL_Vertex> polygon, triangles;  // scratch, as in DrawImage
    polygon.clear();
    triangles.clear();
    for (int i = 0; i < 4; ++i)
        polygon.push_back(MakeVertex(q[i].x, q[i].y, color));
    AppendFan(triangles, polygon);
    SDL_RenderGeometry(renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()),
                       nullptr, 0);
    return true;
}

// Draws a text; the rect it was copied to (empty when nothing was drawn).
SDL_FRect DrawText(SDL_Renderer* renderer, const FillTarget* frame, TextureCache& textures,
                   const Text& text, const Quad& q) {
    UiTransform* rect = text.GetUiTransform();
    float localHeight = rect ? rect->GetRect().height : 0;
    float left = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
    float right = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    float top = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
    float bottom = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    float scale = localHeight > 0 ? (bottom - top) / localHeight : 1.0f;
    int pixelSize = std::clamp(static_cast<int>(std::lround(text.FontSize() * scale)), 4, 400);
    Color c = text.GetColor();
    c.a = text.EffectiveAlpha();
    if (c.a <= 0)
        return {};
    int anchor = static_cast<int>(text.Alignment());
    int column = ((anchor % 3) + 3) % 3, row = std::clamp(anchor / 3, 0, 2);
    int wrap = text.HorizontalOverflow() == HorizontalWrapMode::Wrap
                   ? std::max(1, static_cast<int>(right - left))
                   : 0;
    const std::string& shown = text.RichText() ? text.GetParsedText() : text.GetText();
    const CachedTexture& t =
        textures.Text(shown, pixelSize, wrap, static_cast<TextLineAlign>(column));
    if (!t.texture)
        return {};
    float x = column == 0 ? left : column == 1 ? (left + right - t.width) / 2 : right - t.width;
    float y = row == 0 ? top : row == 1 ? (top + bottom - t.height) / 2 : bottom - t.height;
    const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(t.width),
                           static_cast<float>(t.height)};
    Copy(renderer, frame, t, target, ToSdlColor(c));
    return target;
}

// The pixels a quad can touch, with a pixel to spare, within the target.
SDL_Rect Bounds(const Quad& q, int width, int height) {
    float left = q[0].x, right = q[0].x, top = q[0].y, bottom = q[0].y;
    for (const SDL_FPoint& p : q) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const int x0 = static_cast<int>(std::clamp(std::floor(left) - 1, 0.0f, w));
    const int x1 = static_cast<int>(std::clamp(std::ceil(right) + 1, 0.0f, w));
    const int y0 = static_cast<int>(std::clamp(std::floor(top) - 1, 0.0f, h));
    const int y1 = static_cast<int>(std::clamp(std::ceil(bottom) + 1, 0.0f, h));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// The entry as a backdrop when it paints every pixel of a screenWidth x screenHeight target
// opaque: a whole image on an upright rect reaching past every edge, of opaque texels or of an
// opaque colour.
std::optional<UiBackdrop> AsBackdrop(const DrawEntry& entry, TextureCache& textures,
                                     int screenWidth, int screenHeight) {
    const Graphic* graphic = entry.graphic.Get();
    if (!graphic || !graphic->IsActiveAndEnabled())  // before the cast, which costs more
        return std::nullopt;
    const auto* image = dynamic_cast<const Image*>(graphic);
    if (!image || !Whole(*image))
        return std::nullopt;
    Quad q;
    if (!ScreenCorners(entry, screenHeight, q) || !Upright(q))
        return std::nullopt;
    UiBackdrop backdrop;
    backdrop.color = ToSdlColor(ImageColor(*image));
    backdrop.rect = SDL_FRect{q[1].x, q[1].y, q[3].x - q[0].x, q[0].y - q[1].y};
    if (backdrop.color.a != 255)
        return std::nullopt;
    if (const CachedTexture* sprite = ImageSprite(textures, *image)) {
        const SDL_Rect to = FillRect(backdrop.rect);
        if (!sprite->picture.opaque || to.x > 0 || to.y > 0 || to.x + to.w < screenWidth ||
            to.y + to.h < screenHeight)
            return std::nullopt;
        backdrop.picture = &sprite->picture;
        return backdrop;
    }
    if (std::floor(q[1].x) > 0 || std::floor(q[1].y) > 0 ||
        std::floor(q[3].x) < static_cast<float>(screenWidth) ||
        std::floor(q[3].y) < static_cast<float>(screenHeight))
        return std::nullopt;
    return backdrop;
}

}  // namespace

bool UiBackdrop::Same(const UiBackdrop& other) const {
    return picture == other.picture && rect.x == other.rect.x && rect.y == other.rect.y &&
           rect.w == other.rect.w && rect.h == other.rect.h && color.r == other.color.r &&
           color.g == other.color.g && color.b == other.color.b && color.a == other.color.a;
}

std::optional<UiBackdrop> UiDrawer::FindBackdrop(TextureCache& textures, int screenWidth,
                                                 int screenHeight) {
    const std::vector<DrawEntry>& order = EventSystem::Current().DrawOrder();
    for (std::size_t i = order.size(); i-- > 0;)
        if (auto backdrop = AsBackdrop(order[i], textures, screenWidth, screenHeight)) {
            backdrop->entry = i;
            return backdrop;
        }
    return std::nullopt;
}

void UiDrawer::PaintBackdrop(const FillTarget& frame, const UiBackdrop& backdrop,
                             const SDL_Rect& area) {
    if (backdrop.picture)
        FillCopy(frame, *backdrop.picture, backdrop.rect, backdrop.color, &area);
    else
        FillSolid(frame, static_cast<float>(area.x), static_cast<float>(area.y),
                  static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h),
                  backdrop.color);
}

void UiDrawer::Draw(SDL_Renderer* renderer, TextureCache& textures, int screenWidth,
                    int screenHeight, const FillTarget* frame, std::size_t from,
                    std::vector<SDL_Rect>* touched, std::size_t touchedFrom) {
    const std::vector<DrawEntry>& order = EventSystem::Current().DrawOrder();
    for (std::size_t i = from; i < order.size(); ++i) {
        const DrawEntry& entry = order[i];
        const Graphic* graphic = entry.graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled())
            continue;
        Quad q;
        if (!ScreenCorners(entry, screenHeight, q))
            continue;
        // Only what a graphic drew is noted: an invisible full-screen blocker or a text's
        // empty rect would otherwise make the next frame repaint all the backdrop under it.
        const bool note = touched && i >= touchedFrom;
        bool drew = false;
        if (auto* image = dynamic_cast<const Image*>(graphic)) {
            drew = DrawImage(renderer, frame, textures, *image, q);
        } else if (auto* text = dynamic_cast<const Text*>(graphic)) {
            const SDL_FRect r = DrawText(renderer, frame, textures, *text, q);
            if (r.w > 0 && r.h > 0)
                q = Quad{SDL_FPoint{r.x, r.y + r.h}, SDL_FPoint{r.x, r.y},
                         SDL_FPoint{r.x + r.w, r.y}, SDL_FPoint{r.x + r.w, r.y + r.h}};
            drew = r.w > 0 && r.h > 0;
        } else if (dynamic_cast<const TextureImage*>(graphic)) {
            drew = DrawRect(renderer, frame, *graphic, q);
        }
        if (note && drew)
            touched->push_back(Bounds(q, screenWidth, screenHeight));
    }
}

}  // namespace engine
