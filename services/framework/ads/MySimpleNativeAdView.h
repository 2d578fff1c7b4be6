#pragma once
// MySimpleNativeAdView: the framework's example native ad panel; it renders neither images nor
// rating, so only the text and texture slots show.

#include "services/framework/ads/NativeAdView.h"

namespace Orvik::Ads {

/// The example native ad panel.
class MySimpleNativeAdView : public NativeAdView {
  public:
    /// Does nothing.
    void ImageViewRender() override {}
    /// Does nothing.
    void RatingViewRender() override {}
};

}  // namespace Orvik::Ads
