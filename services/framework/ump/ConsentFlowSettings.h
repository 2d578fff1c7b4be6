#pragma once
// ConsentFlowSettings: texts of the privacy-policy popup kept as a settings asset
// (resources/ConsentFlowSettings.json). Nothing reads them at run time; they are there for the
// designers and for the build's tracking-permission description. No JSON copy in the data folder.

#include <string>

#include "services/framework/utilities/singleton/SavedSingletonAsset.h"

namespace Orvik::UMP {

/// The publisher's privacy-policy page (shared default of the popup's link).
inline constexpr const char* kDefaultPrivacyPolicyUrl = "https://orvik.example.com/privacy-policy";

/// Texts of the consent popup.
class ConsentFlowSettings
    : public Orvik::Utilities::Singleton::SavedSingletonAsset<ConsentFlowSettings> {
  public:
    /// Popup title; "{app_name}" stands for the application's name.
    std::string PolicyTitle =
        "To use {app_name} you must agree to our privacy policy. We hope you enjoy {app_name}!";
    /// Popup message; "{privacy_policy}" stands for the policy link.
    std::string PolicyMessage =
        "Please press \"Continue\" to agree our {privacy_policy} and start using our app.";
    /// The privacy-policy page.
    std::string PolicyUrl = kDefaultPrivacyPolicyUrl;
    /// Why the app asks for tracking permission.
    std::string NSUserTrackingUsageDescription =
        "This only uses device info for more interesting and relevant ads";

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("PolicyTitle", PolicyTitle);
        v("PolicyMessage", PolicyMessage);
        v("PolicyUrl", PolicyUrl);
        v("NSUserTrackingUsageDescription", NSUserTrackingUsageDescription);
    }
};

}  // namespace Orvik::UMP
