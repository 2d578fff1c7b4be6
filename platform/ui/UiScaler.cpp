#include "platform/ui/UiScaler.h"

#include <cmath>

namespace engine {

float UiScaler::ComputeScaleFactor(Vector2 pixelSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || referenceResolution_.x <= 0 ||
        referenceResolution_.y <= 0)
        return 1.0f;
    // Logarithmic blend, so that matching halfway between a wide and a tall screen is symmetric.
    float logWidth = std::log2(pixelSize.x / referenceResolution_.x);
    float logHeight = std::log2(pixelSize.y / referenceResolution_.y);
    float match = MathUtil::Clamp01(matchWidthOrHeight_);
    return std::pow(2.0f, MathUtil::Lerp(logWidth, logHeight, match));
}

}  // namespace engine
