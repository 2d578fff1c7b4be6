#pragma once
// AdStatus: the framework's vocabulary for an ad's state (no operation reads it).

namespace Orvik::Ads {

/// State of an ad (stored as int).
enum class AdStatus : int {
    None = 0,     ///< Nothing under way.
    Loading = 1,  ///< A load is under way.
};

}  // namespace Orvik::Ads
