/*
 * Keeps SDL textures for sprite files and rendered text, plus the fonts the text needs, so that
 * repeated requests avoid loading or rendering again. Sprites and fonts stay until the cache is
 * destroyed. Text entries last only while they are asked for: Text marks an entry as used, and
 * EndFrame, meant to run once per frame, drops the unmarked ones and clears the marks. A failed
 * load or render leaves an entry without a texture, which is returned like any other.
 */
#include "platform/desktop/detail/TextureCache.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/desktop/PngImage.h"

namespace engine {

namespace {

// The surface only borrows the image's pixels, while the texture gets its own copy, so surface and
// image may both go afterwards. Returns null on failure.
SDL_Texture* FromRgba(SDL_Renderer* renderer, const PngImage& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// True when the relative path stays inside its folder (no absolute path, no "..").
bool StaysInside(const std::filesystem::path& relative) {
    // The root name test also catches Windows paths such as "C:a.png", which are not absolute but
    // still leave the folder.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name())
        return false;
    // Works on the path text alone. After normalising, "a/../b" is "b" and passes, while
    // "a/../../b" is "../b" and fails.
    for (const auto& part : relative.lexically_normal())
        if (part == "..")
            return false;
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path spritesFolder,
                           std::filesystem::path fontFile)
    : renderer_(renderer),
      spritesFolder_(std::move(spritesFolder)),
      fontFile_(std::move(fontFile)) {}

// Must run while the renderer and SDL_ttf are still up, since both own state behind these handles.
TextureCache::~TextureCache() {
    for (auto& [file, t] : sprites_)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    for (auto& [key, e] : texts_)
        if (e.texture.texture)
            SDL_DestroyTexture(e.texture.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
}

const CachedTexture& TextureCache::Sprite(const std::string& file) {
    auto it = sprites_.find(file);
    if (it != sprites_.end())
        return it->second;
    // The entry is made before any check, so a bad or missing file is looked up and warned about
    // once; a file that appears later is not picked up.
    CachedTexture& entry = sprites_[file];
    // Downloaded content keeps its full path inside the data folder's content cache.
    const std::filesystem::path cache =
        (Application::PersistentDataPath() / "AddressedCache").lexically_normal();
    // A file outside the cache folder comes out with leading ".." or empty, and StaysInside
    // refuses both.
    const std::filesystem::path inCache =
        std::filesystem::path(file).lexically_normal().lexically_relative(cache);
    // A relative name is always taken from the sprites folder.
    const bool downloaded = std::filesystem::path(file).is_absolute() && StaysInside(inCache);
    if (!downloaded && !StaysInside(file)) {
        Debug::LogWarning("Desktop: sprite file '" + file + "' is outside the sprites folder");
        return entry;
    }
    std::filesystem::path path = downloaded ? std::filesystem::path(file) : spritesFolder_ / file;
    if (!std::filesystem::exists(path))
        return entry;  // drawn as a plain rectangle
    std::string error;
    auto image = ReadPngFile(path, error);
    if (!image) {
        Debug::LogWarning("Desktop: sprite not drawn: " + error);
        return entry;
    }
    entry.texture = FromRgba(renderer_, *image);
    // The size is set even when texture creation failed, so test the texture, not the width.
    entry.width = image->width;
    entry.height = image->height;
    if (entry.texture) {
        entry.picture.Assign(image->width, image->height, image->pixels.data(), image->width * 4);
        SDL_QueryTexture(entry.texture, &entry.picture.rendererFormat, nullptr, nullptr, nullptr);
    }
    return entry;
}

TTF_Font* TextureCache::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    // One failure stops further attempts for every size, which keeps the warning from repeating
    // each frame. Sizes already open are still served by the lookup above.
    if (fontFailed_)
        return nullptr;
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!font) {
        fontFailed_ = true;
        Debug::LogWarning("Desktop: no text drawn, cannot open font " + fontFile_.string() + ": " +
                          TTF_GetError());
        return nullptr;
    }
    fonts_[pixelSize] = font;
    return font;
}

const CachedTexture& TextureCache::Text(const std::string& text, int pixelSize, int wrapWidth,
                                        TextLineAlign align) {
    // A key that views the text lets a hit avoid copying the string; its fields must keep the same
    // order as TextKey.
    const std::tuple<std::string_view, int, int, int> wanted{text, pixelSize, wrapWidth,
                                                             static_cast<int>(align)};
    auto it = texts_.find(wanted);
    if (it != texts_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    TextEntry& entry = texts_[TextKey{text, pixelSize, wrapWidth, static_cast<int>(align)}];
    entry.used = true;
    // Empty text or a size of zero or less gets an entry with no texture and never opens a font.
    TTF_Font* font = text.empty() || pixelSize <= 0 ? nullptr : Font(pixelSize);
    if (!font)
        return entry.texture;
    // Alignment is state on the font, shared by all texts of that size, so it is set before each
    // render.
    TTF_SetFontWrappedAlign(font, align == TextLineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
    // Colour is not part of the key; white can take any tint through SDL's colour modulation.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (!surface)
        return entry.texture;
    entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.texture.width = surface->w;
    entry.texture.height = surface->h;
    // The rendered surface has another channel order, so the picture is filled from an RGBA copy.
    // Its pitch is passed along because rows may be padded.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
        entry.texture.picture.Assign(rgba->w, rgba->h,
                                     static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
        SDL_FreeSurface(rgba);
    }
    if (entry.texture.texture)
        SDL_QueryTexture(entry.texture.texture, &entry.texture.picture.rendererFormat, nullptr,
                         nullptr, nullptr);
    SDL_FreeSurface(surface);
    if (entry.texture.texture)
        SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

// Text drawn in frame 1 but not in frame 2 survives the first call, which clears its mark, and is
// destroyed by the second. References returned by Text must therefore not be kept across frames.
void TextureCache::EndFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            if (it->second.texture.texture)
                SDL_DestroyTexture(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
