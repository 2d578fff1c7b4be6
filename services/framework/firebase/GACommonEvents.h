/*
 * Holds advertising event names as compile-time strings, each spelled like its constant, for
 * GAManager's handlers to send. Changing a text changes the name under which the event is both
 * sent and recorded.
 */
#pragma once
// GACommonEvents: the analytics event names of advertising.

namespace Orvik::Firebase::Analytics {

/// The advertising event names.
struct GACommonEvents {
    // The per-format impression names go through LogImpression, which attaches revenue parameters
    // and sends further events beside them.
    static constexpr const char* ad_appopen_impression = "ad_appopen_impression";
    static constexpr const char* ad_banner_impression = "ad_banner_impression";
    static constexpr const char* ad_inter_call = "ad_inter_call";
    // The interstitial and rewarded failure names carry the error code and message as well as the
    // ad unit; ad_native_load_fail carries the ad unit only.
    static constexpr const char* ad_inter_load_fail = "ad_inter_load_fail";
    static constexpr const char* ad_inter_load_success = "ad_inter_load_success";
    static constexpr const char* ad_inter_show_success = "ad_inter_show_success";
    static constexpr const char* ad_inter_show_fail = "ad_inter_show_fail";
    static constexpr const char* ad_inter_click = "ad_inter_click";
    static constexpr const char* ad_inter_impression = "ad_inter_impression";
    static constexpr const char* ad_mrec_impression = "ad_mrec_impression";
    static constexpr const char* ad_rewarded_call = "ad_rewarded_call";
    static constexpr const char* ad_rewarded_load_success = "ad_rewarded_load_success";
    static constexpr const char* ad_rewarded_load_fail = "ad_rewarded_load_fail";
    static constexpr const char* ad_rewarded_click = "ad_rewarded_click";
    static constexpr const char* ad_rewarded_show_success = "ad_rewarded_show_success";
    static constexpr const char* ad_rewarded_show_fail = "ad_rewarded_show_fail";
    static constexpr const char* ad_rewarded_complete = "ad_rewarded_complete";
    static constexpr const char* ad_rewarded_impression = "ad_rewarded_impression";
    static constexpr const char* ad_native_load_success = "ad_native_load_success";
    static constexpr const char* ad_native_load_fail = "ad_native_load_fail";
    static constexpr const char* ad_native_impression = "ad_native_impression";
    // Sent by LogImpression for every format after the format's own event, with placement and
    // country code added.
    static constexpr const char* ad_impression_quendo_max = "ad_impression_quendo_max";
};

}  // namespace Orvik::Firebase::Analytics
