#pragma once
// MaxMediation: the AppLovin MAX back-end. For now a stand-in (see StandInMediation): it starts
// and serves nothing; CreateBannerView only records the banner's unit and background.

#include <string>

#include "platform/core/Core.h"
#include "services/framework/ads/StandInMediation.h"

namespace Orvik::Ads {

/// The AppLovin MAX back-end (stand-in).
class MaxMediation : public StandInMediation {
  public:
    std::string sdkKey;  ///< The mediation SDK key (editor-set account setting).

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdsMediation::VisitFields(v);
        v("sdkKey", sdkKey);
    }

    /// Prepares the banner of adUnitId with this background colour (nothing is drawn yet).
    void CreateBannerView(const std::string& adUnitId, engine::Color background);
    /// The unit of the last CreateBannerView, empty before.
    const std::string& BannerViewAdUnitId() const { return bannerViewAdUnitId_; }

  protected:
    const char* NetworkName() const override { return "AppLovinMax"; }

  private:
    std::string bannerViewAdUnitId_;
    engine::Color bannerBackground_;
};

}  // namespace Orvik::Ads
