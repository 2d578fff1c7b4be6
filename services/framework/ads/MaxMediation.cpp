#include "services/framework/ads/MaxMediation.h"

namespace Orvik::Ads {

void MaxMediation::CreateBannerView(const std::string& adUnitId, engine::Color background) {
    bannerViewAdUnitId_ = adUnitId;
    bannerBackground_ = background;
}

}  // namespace Orvik::Ads
