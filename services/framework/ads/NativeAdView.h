#pragma once
// NativeAdView: the panel that shows one native ad. A designer lays out its slots; AdRender fills
// each from the ad and registers each slot's object with the native-ad library, which counts
// touches there as touches on the ad. Every registered slot needs a BoxCollider on its object:
// that is the area the library watches.
//
// The layout check runs once, before the first render and otherwise at the first frame after the
// view's object first became active: a required slot (icon, headline, ad choices, call to action)
// without its collider stops it with MissingComponentError; an optional image or text without one
// is warned about and switched off, so later renders skip it. A concrete view supplies the image
// and rating renders.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/exception/BaseException.h"

namespace Orvik::Ads {

/// AdRender's error when the library refuses an asset; the message is the asset's slot name.
class RegisterNativeAdviewException : public Orvik::Exception::BaseException {
  public:
    /// The refusal of the slot named asset ("icon", "headline", ...).
    explicit RegisterNativeAdviewException(const std::string& asset) : BaseException(asset) {}
};

/// The layout check's error: a required slot's object lacks its collider.
class MissingComponentError : public std::runtime_error {
  public:
    /// An error with this text.
    explicit MissingComponentError(const std::string& text) : std::runtime_error(text) {}
};

/// The panel of one native ad (abstract).
class NativeAdView : public engine::Component {
  public:
    engine::Ref<engine::TextureImage> icon;       ///< Required: the ad's icon.
    engine::Ref<engine::Text> headline;           ///< Required: the ad's headline.
    engine::Ref<engine::TextureImage> adChoises;  ///< Required: the ad-choices logo.
    engine::Ref<engine::Button> callToAction;     ///< Required: the call-to-action asset.
    engine::Ref<engine::Text> callToActionText;   ///< Required: the call-to-action text.
    std::vector<engine::Ref<engine::SceneObject>> imageViews;  ///< Optional images.
    engine::Ref<engine::Text> advertiser;                      ///< Optional advertiser text.
    engine::Ref<engine::Text> bodyText;                        ///< Optional body text.
    engine::Ref<engine::Text> store;                           ///< Optional store text.
    engine::Ref<engine::Text> price;                           ///< Optional price text.
    engine::Ref<engine::SceneObject> ratingView;               ///< Optional rating display.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("icon", icon);
        v("headline", headline);
        v("adChoises", adChoises);
        v("callToAction", callToAction);
        v("callToActionText", callToActionText);
        v("imageViews", imageViews);
        v("advertiser", advertiser);
        v("bodyText", bodyText);
        v("store", store);
        v("price", price);
        v("ratingView", ratingView);
    }

    NativeAdView() = default;
    /// Destroys the held ad (also for a view whose object never became active).
    ~NativeAdView() override;

    /// Runs the layout check when it has not run yet.
    void OnFirstFrame() override;
    /// Destroys the held ad.
    void OnDestroyed() override;

    /// Shows nativeAd: destroys the held one, then fills and registers each slot in order; throws
    /// RegisterNativeAdviewException at the first refused asset (the ones before stay). Does not
    /// activate the view.
    void AdRender(std::shared_ptr<engine::services::NativeAd> nativeAd);
    /// Destroys the held ad in the library, if any, and forgets it.
    void DestroyAd();
    /// The ad shown now (null when none).
    const std::shared_ptr<engine::services::NativeAd>& NativeAd() const { return _nativeAd; }

    /// Fills the image views (called before they are registered).
    virtual void ImageViewRender() = 0;
    /// Fills the rating view.
    virtual void RatingViewRender() = 0;

  private:
    void CheckLayout();

    std::shared_ptr<engine::services::NativeAd> _nativeAd;
    bool layoutChecked_ = false;
};

}  // namespace Orvik::Ads
