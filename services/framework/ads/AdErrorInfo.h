#pragma once
// AdErrorInfo: why a load or a display of an ad failed, as a back-end reports it.

#include <concepts>
#include <string>

namespace Orvik::Ads {

/// An AdMob client error: its code, its message and its whole text form.
template <class E>
concept AdmobErrorLike = requires(const E& e) {
    { e.GetCode() } -> std::convertible_to<int>;
    { e.GetMessage() } -> std::convertible_to<std::string>;
    { e.ToString() } -> std::convertible_to<std::string>;
};

/// An AppLovin MAX client error: a numeric code, a message and the load-failure detail.
template <class E>
concept MaxErrorLike = requires(const E& e) {
    static_cast<int>(e.Code);
    { e.Message } -> std::convertible_to<std::string>;
    { e.AdLoadFailureInfo } -> std::convertible_to<std::string>;
};

/// A failure of an ad request (plain record).
struct AdErrorInfo {
    int Code = 0;                   ///< The network's error code.
    std::string Message;            ///< The network's error message.
    std::string AdLoadFailureInfo;  ///< Further failure detail.

    /// From an AdMob error: its code, its message, and the whole error as text.
    template <AdmobErrorLike E>
    static AdErrorInfo FromAdmob(const E& error) {
        return AdErrorInfo{static_cast<int>(error.GetCode()), std::string(error.GetMessage()),
                           std::string(error.ToString())};
    }
    /// From a MAX error: the code's numeric value, its message and its load-failure detail.
    template <MaxErrorLike E>
    static AdErrorInfo FromMax(const E& error) {
        return AdErrorInfo{static_cast<int>(error.Code), std::string(error.Message),
                           std::string(error.AdLoadFailureInfo)};
    }
    /// A failure raised by the framework itself: code 0, the text as message and detail.
    static AdErrorInfo FromFramework(const std::string& text);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("Code", Code);
        v("Message", Message);
        v("AdLoadFailureInfo", AdLoadFailureInfo);
    }
};

}  // namespace Orvik::Ads
