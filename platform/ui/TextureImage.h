#pragma once
// TextureImage: a texture drawn in its rect by name (a render target or a loose picture), with the
// part of the texture shown given as a normalised uvRect.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

/// A UI texture.
class TextureImage : public Graphic {
  public:
    /// A graphic with no texture yet: a plain rectangle in the colour.
    TextureImage() = default;

    /// Name of the texture ("" draws the colour).
    const std::string& TextureName() const { return texture_; }
    /// Sets the texture by name ("" draws the colour).
    void SetTextureName(std::string name) { texture_ = std::move(name); }
    /// Shown part of the texture in 0..1 units (default the whole texture).
    const Rect& UvRect() const { return uvRect_; }
    /// Sets the shown part of the texture in 0..1 units.
    void SetUvRect(const Rect& rect) { uvRect_ = rect; }

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("texture", texture_);
        v("uvRect", uvRect_);
    }

  private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
