#pragma once
// Sprite: a named picture asset. Its size is in pixels; the file (optional) is the image a
// front end draws. Sprites load by name from the assets folder:
//   sprites/<name>.json  {"size": {"x": 64, "y": 64}, "file": "coin.png", "border": {...}}
//   sprites/<name>.png   the size is read from the PNG header
// A PNG file of downloaded content loads too (its File() is then the file's full path).
// A sprite made in code is added with AssetStore::Add.

#include <string>

#include "platform/core/math/Math.h"
#include "platform/data/Asset.h"

namespace engine {

class AssetStore;

/// A named picture.
class Sprite : public Asset {
  public:
    /// A sprite of the given pixel size; file is the image path relative to sprites/ ("" none).
    explicit Sprite(std::string name = "", Vector2 size = Vector2::Zero(), std::string file = "");

    /// Size in pixels.
    Vector2 Size() const { return size_; }
    /// The sprite's rect in pixels, at the origin.
    Rect GetRect() const { return Rect(0, 0, size_.x, size_.y); }
    /// Image file relative to the sprites folder, or "".
    const std::string& File() const { return file_; }
    /// Nine-slice borders in pixels: left, bottom, right, top (default zero).
    Vector4 Border() const { return border_; }
    /// Sets the nine-slice borders in pixels.
    void SetBorder(Vector4 border) { border_ = border; }
    /// Pixels per world unit (default 100).
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Sets the pixels per world unit.
    void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value; }

    /// Registers the sprite loader with the asset store.
    static void RegisterLoader(AssetStore& store);

  private:
    Vector2 size_;
    std::string file_;
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
