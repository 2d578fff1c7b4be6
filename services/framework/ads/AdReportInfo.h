#pragma once
// AdReportInfo: the one argument of every per-format event of the ads manager.

#include <optional>
#include <string>

#include "services/framework/ads/AdErrorInfo.h"
#include "services/framework/ads/AdRevenueInfo.h"

namespace Orvik::Ads {

/// What an ad event concerns (plain record); the fields not given stay none.
struct AdReportInfo {
    std::string adUnitId;                        ///< The ad unit the event concerns.
    std::optional<AdErrorInfo> errorInfo;        ///< Set on load and show failures.
    std::optional<AdRevenueInfo> adRevenueInfo;  ///< Set on impressions.

    /// A report of an ad unit without error or revenue.
    explicit AdReportInfo(std::string adUnitId);
    /// A failure report.
    AdReportInfo(std::string adUnitId, AdErrorInfo errorInfo);
    /// An impression report.
    AdReportInfo(std::string adUnitId, AdRevenueInfo adRevenueInfo);
};

}  // namespace Orvik::Ads
