#pragma once
// AdRevenueInfo: what one paid impression earned, for the analytics and attribution services.

#include <concepts>
#include <string>

namespace Orvik::Ads {

/// The AppLovin MAX client's information on a shown ad.
template <class I>
concept MaxAdInfoLike = requires(const I& i) {
    { i.NetworkName } -> std::convertible_to<std::string>;
    { i.AdUnitIdentifier } -> std::convertible_to<std::string>;
    { i.AdFormat } -> std::convertible_to<std::string>;
    { i.Revenue } -> std::convertible_to<double>;
    { i.RevenuePrecision } -> std::convertible_to<std::string>;
    { i.Placement } -> std::convertible_to<std::string>;
};

/// The revenue of one impression (plain record).
struct AdRevenueInfo {
    std::string AdPlatform;        ///< The mediation platform ("AppLovin" or "admob").
    std::string AdSource;          ///< The network that filled the impression.
    std::string AdUnitName;        ///< The ad unit id.
    std::string AdFormat;          ///< The format as the network names it.
    double Value = 0;              ///< The revenue of the impression, in Currency.
    std::string Currency;          ///< The currency of Value.
    std::string Placement;         ///< The placement, where the network reports one.
    std::string RevenuePrecision;  ///< The network's precision label of Value.

    /// From a MAX ad information; currency is the ads manager's currencyCode ("USD" by default).
    template <MaxAdInfoLike I>
    static AdRevenueInfo FromMax(const I& info, const std::string& currency = "USD") {
        AdRevenueInfo r;
        r.AdPlatform = "AppLovin";
        r.AdSource = std::string(info.NetworkName);
        r.AdUnitName = std::string(info.AdUnitIdentifier);
        r.AdFormat = std::string(info.AdFormat);
        r.Value = static_cast<double>(info.Revenue);
        r.RevenuePrecision = std::string(info.RevenuePrecision);
        r.Placement = std::string(info.Placement);
        r.Currency = currency;
        return r;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("AdPlatform", AdPlatform);
        v("AdSource", AdSource);
        v("AdUnitName", AdUnitName);
        v("AdFormat", AdFormat);
        v("Value", Value);
        v("Currency", Currency);
        v("Placement", Placement);
        v("RevenuePrecision", RevenuePrecision);
    }
};

}  // namespace Orvik::Ads
