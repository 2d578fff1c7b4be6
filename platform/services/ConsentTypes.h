#pragma once
// Values of the simulated consent-management library: consent states, the privacy-options
// requirement, request parameters, errors and the script of its answers.

#include <optional>
#include <string>

#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

/// The user's consent state as the library holds it (Unknown before any update).
enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// Whether the app must offer an entry point to the privacy-options form.
enum class PrivacyOptionsRequirementStatus : int { Unknown = 0, NotRequired = 1, Required = 2 };

/// The parameters of a consent-information update.
struct ConsentRequestParameters {
    /// Tag for users under the age of consent (default false).
    bool tagForUnderAgeOfConsent = false;
};

/// An error the library reports to a callback.
struct ConsentError {
    /// Library error code.
    int code = 0;
    /// Human-readable message.
    std::string message;
    /// The library's text form: "FormError(code=<code>, message=<message>)".
    std::string ToString() const {
        return "FormError(code=" + std::to_string(code) + ", message=" + message + ")";
    }
};

/// Name of a consent state as the library gives it ("Unknown", "NotRequired", ...).
const char* ConsentStatusName(ConsentStatus status);

/// What the simulated library does; set by tests (the default: consent obtained, no form, ads ok).
struct ConsentScript {
    /// Answer of the consent-information update.
    ScriptedAnswer<ConsentError> update;
    /// Status after a successful update.
    ConsentStatus statusAfterUpdate = ConsentStatus::Obtained;
    /// Answer of the consent form (used only when the status after the update is Required).
    ScriptedAnswer<ConsentError> form;
    /// Status after the form was answered without error.
    ConsentStatus statusAfterForm = ConsentStatus::Obtained;
    /// Ads may be requested once the status is NotRequired or Obtained; this overrides it when set.
    std::optional<bool> canRequestAds;
    /// Privacy-options requirement after a successful update.
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::NotRequired;
    /// Answer of the privacy-options form.
    ScriptedAnswer<ConsentError> privacyForm;
};

}  // namespace engine::services
