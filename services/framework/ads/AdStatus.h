#pragma once
// AdStatus: the framework's vocabulary for an ad's state (no operation reads it).

#include "platform/core/Core.h"

namespace Orvik::Ads {

/// State of an ad (stored as int).
enum class AdStatus : int {
    None = 0,     ///< Nothing under way.
    Loading = 1,  ///< A load is under way.
};

/// The names of AdStatus values, as data files and texts spell them.
inline constexpr engine::EnumName<AdStatus> kAdStatusNames[] = {
    {"None", AdStatus::None},
    {"Loading", AdStatus::Loading},
};
/// The name table of AdStatus.
constexpr std::span<const engine::EnumName<AdStatus>> EnumNames(AdStatus) {
    return kAdStatusNames;
}

}  // namespace Orvik::Ads
