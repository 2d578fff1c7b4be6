/*
 * Builds the error record for failures that carry no network error.
 */
#include "services/framework/ads/AdErrorInfo.h"

namespace Orvik::Ads {

AdErrorInfo AdErrorInfo::FromFramework(const std::string& text) {
    return AdErrorInfo{0, text, text};
}

}  // namespace Orvik::Ads
