#pragma once
// UiScaler: picks a root canvas's scale factor. ScaleWithScreenSize (the default) matches a
// reference resolution of 1920 x 1080, blending width and height logarithmically by
// matchWidthOrHeight (0, the default, matches the width: 1920 canvas units always span the screen).

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/math/Math.h"

namespace engine {

/// How a UiScaler chooses the scale.
enum class ScaleMode : int {
    ConstantPixelSize = 0,   ///< A fixed scale factor.
    ScaleWithScreenSize = 1  ///< Scales the reference resolution to the screen.
};

/// The names of ScaleMode values, as data files and texts spell them.
inline constexpr EnumName<ScaleMode> kScaleModeNames[] = {
    {"ConstantPixelSize", ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize},
};
/// The name table of ScaleMode.
constexpr std::span<const EnumName<ScaleMode>> EnumNames(ScaleMode) {
    return kScaleModeNames;
}

/// Chooses the scale factor of the canvas on its object.
class UiScaler : public Component {
  public:
    /// Scales a 1920 x 1080 reference to the screen, matching the width.
    UiScaler() = default;

    /// Scale mode (default ScaleWithScreenSize).
    ScaleMode UiScaleMode() const { return uiScaleMode_; }
    /// Sets the scale mode.
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    /// Reference resolution in canvas units (default 1920 x 1080).
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    /// Sets the reference resolution in canvas units.
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    /// 0 matches the width, 1 the height (default 0).
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    /// Sets the width/height blend; the scale uses it clamped to 0..1.
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    /// Scale for ConstantPixelSize (default 1).
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    /// Screen pixels per canvas unit for a canvas covering pixelSize; 1 for a degenerate input.
    float ComputeScaleFactor(Vector2 pixelSize) const;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("uiScaleMode", uiScaleMode_);
        v("referenceResolution", referenceResolution_);
        v("matchWidthOrHeight", matchWidthOrHeight_);
        v("scaleFactor", scaleFactor_);
    }

  private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1920.0f, 1080.0f};
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
