#pragma once
// AdReward: what a rewarded ad grants the player.

#include <concepts>
#include <string>

namespace Orvik::Ads {

/// An AdMob reward: its type and amount.
template <class R>
concept AdmobRewardLike = requires(const R& r) {
    { r.Type } -> std::convertible_to<std::string>;
    { r.Amount } -> std::convertible_to<double>;
};

/// An AppLovin MAX reward: its label and integer amount.
template <class R>
concept MaxRewardLike = requires(const R& r) {
    { r.Label } -> std::convertible_to<std::string>;
    { r.Amount } -> std::convertible_to<long long>;
};

/// A granted reward (value record).
struct AdReward {
    std::string Label;  ///< What the reward is.
    double Amount = 0;  ///< How much.

    /// From an AdMob reward: Label = its type, Amount = its amount.
    template <AdmobRewardLike R>
    static AdReward FromAdmob(const R& reward) {
        return AdReward{std::string(reward.Type), static_cast<double>(reward.Amount)};
    }
    /// From a MAX reward: Label = its label, Amount = its integer amount as a float.
    template <MaxRewardLike R>
    static AdReward FromMax(const R& reward) {
        return AdReward{std::string(reward.Label), static_cast<double>(reward.Amount)};
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("Label", Label);
        v("Amount", Amount);
    }
};

}  // namespace Orvik::Ads
