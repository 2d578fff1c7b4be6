#pragma once
// TextureCache: the SDL textures the UI drawer needs, made on first use: sprite files decoded
// from the sprites folder, and rendered text lines in the DejaVu font at each pixel size, each
// with its texels kept for the drawers' own fill (PixelFill.h). A text is rendered once and
// kept while it is drawn every frame; text textures not used during a frame are released at the
// end of it (texts change often); sprite textures live until the cache goes. A file or font that
// cannot be loaded is reported once.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/desktop/detail/PixelFill.h"

namespace engine {

/// A texture and its pixel size.
struct CachedTexture {
    SDL_Texture* texture = nullptr;  ///< Owned by the cache; null when it could not be made.
    int width = 0;                   ///< Pixels.
    int height = 0;                  ///< Pixels.
    FillPicture picture;             ///< The same texels for the drawers' own fill.
};

/// How wrapped text lines align.
enum class TextLineAlign : int { Left = 0, Center = 1, Right = 2 };

/// Textures for the UI drawer.
class TextureCache {
  public:
    /// Uses renderer (not owned); sprites are read from spritesFolder, text uses fontFile.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path spritesFolder,
                 std::filesystem::path fontFile);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a sprite file relative to the sprites folder (null texture when the file is
    /// missing, unreadable or outside the folder).
    const CachedTexture& Sprite(const std::string& file);
    /// White text (tint it with colour and alpha mod) at a pixel size, wrapped at wrapWidth
    /// pixels (0: no wrapping). Null texture for empty text or without a font.
    const CachedTexture& Text(const std::string& text, int pixelSize, int wrapWidth,
                              TextLineAlign align);
    /// Releases text textures not used since the previous call.
    void EndFrame();

  private:
    TTF_Font* Font(int pixelSize);

    using TextKey = std::tuple<std::string, int, int, int>;
    struct TextEntry {
        CachedTexture texture;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path spritesFolder_;
    std::filesystem::path fontFile_;
    std::map<std::string, CachedTexture> sprites_;
    std::map<TextKey, TextEntry, std::less<>> texts_;  // found by a view of the text
    std::map<int, TTF_Font*> fonts_;
    bool fontFailed_ = false;
};

}  // namespace engine
