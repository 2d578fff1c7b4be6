/*
 * Builds the event reports; arguments are taken by value and moved in, and an optional that is not
 * given stays empty.
 */
#include "services/framework/ads/AdReportInfo.h"

#include <utility>

namespace Orvik::Ads {

AdReportInfo::AdReportInfo(std::string id) : adUnitId(std::move(id)) {}

AdReportInfo::AdReportInfo(std::string id, AdErrorInfo error)
    : adUnitId(std::move(id)), errorInfo(std::move(error)) {}

AdReportInfo::AdReportInfo(std::string id, AdRevenueInfo revenue)
    : adUnitId(std::move(id)), adRevenueInfo(std::move(revenue)) {}

}  // namespace Orvik::Ads
