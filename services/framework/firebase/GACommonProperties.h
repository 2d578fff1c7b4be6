#pragma once
// GACommonProperties: the user-property names the framework offers (the game sets none).

namespace Orvik::Firebase::Analytics {

/// The user-property names.
struct GACommonProperties {
    static constexpr const char* user_level = "user_level";
    static constexpr const char* count_rewarded_ad_viewed = "count_rewarded_ad_viewed";
    static constexpr const char* user_sound_on = "user_sound_on";
};

}  // namespace Orvik::Firebase::Analytics
