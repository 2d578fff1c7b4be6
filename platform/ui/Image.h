#pragma once
// Image: a sprite drawn in its rect, tinted by the colour. Filled images show fillAmount (0..1)
// of the sprite, growing from fillOrigin along fillMethod; the renderer reads the values, and
// hits still cover the whole rect.

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

/// How an image stretches its sprite.
enum class ImageType : int {
    Simple = 0,  ///< Stretched over the rect.
    Sliced = 1,  ///< Corners kept, edges and middle stretched.
    Tiled = 2,   ///< Repeated over the rect.
    Filled = 3   ///< Shown in part, by FillMethod and FillAmount.
};

/// The names of ImageType values, as data files and texts spell them.
inline constexpr EnumName<ImageType> kImageTypeNames[] = {
    {"Simple", ImageType::Simple},
    {"Sliced", ImageType::Sliced},
    {"Tiled", ImageType::Tiled},
    {"Filled", ImageType::Filled},
};
/// The name table of ImageType.
constexpr std::span<const EnumName<ImageType>> EnumNames(ImageType) {
    return kImageTypeNames;
}
/// Direction in which a filled image grows.
enum class FillMethod : int {
    Horizontal = 0,  ///< Grows along x.
    Vertical = 1,    ///< Grows along y.
    Radial90 = 2,    ///< Sweeps a quarter turn around a corner.
    Radial180 = 3,   ///< Sweeps a half turn around an edge's middle.
    Radial360 = 4    ///< Sweeps a full turn around the centre.
};

/// The names of FillMethod values, as data files and texts spell them.
inline constexpr EnumName<FillMethod> kFillMethodNames[] = {
    {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
    {"Radial90", FillMethod::Radial90},     {"Radial180", FillMethod::Radial180},
    {"Radial360", FillMethod::Radial360},
};
/// The name table of FillMethod.
constexpr std::span<const EnumName<FillMethod>> EnumNames(FillMethod) {
    return kFillMethodNames;
}

/// A UI picture.
class Image : public Graphic {
  public:
    /// A simple image with no sprite, filled whole.
    Image() = default;

    /// The sprite (none draws a plain rectangle in the colour).
    Sprite* GetSprite() const { return sprite_.Get(); }
    /// The sprite as a handle (none without one).
    const Ref<Sprite>& SpriteRef() const { return sprite_; }
    /// Sets the sprite (none draws a plain rectangle).
    void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    /// Name of the sprite, "" without one.
    std::string SpriteName() const { return sprite_ ? sprite_->Name() : std::string(); }
    /// Stretch mode (default Simple).
    ImageType Type() const { return type_; }
    /// Sets the stretch mode.
    void SetType(ImageType type) { type_ = type; }
    /// Fill direction for Filled images (default Horizontal).
    FillMethod GetFillMethod() const { return fillMethod_; }
    /// Sets the fill direction.
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// Start edge or corner of the fill, by method (default 0: left, bottom, or first corner).
    int FillOrigin() const { return fillOrigin_; }
    /// Sets the start edge or corner of the fill.
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    /// Shown part of a Filled image, clamped to 0..1 (default 1).
    float FillAmount() const { return fillAmount_; }
    /// Sets the shown part, clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = MathUtil::Clamp01(amount); }
    /// Radial fills turn clockwise (default true).
    bool FillClockwise() const { return fillClockwise_; }
    /// Sets whether radial fills turn clockwise.
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    /// Keeps the sprite's aspect inside the rect (default false).
    bool PreserveAspect() const { return preserveAspect_; }
    /// Sets whether the sprite keeps its aspect inside the rect.
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    /// Sets sizeDelta to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("sprite", sprite_);
        v("type", type_);
        v("fillMethod", fillMethod_);
        v("fillOrigin", fillOrigin_);
        v("fillAmount", fillAmount_, &Image::SetFillAmount);
        v("fillClockwise", fillClockwise_);
        v("preserveAspect", preserveAspect_);
    }

  private:
    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
