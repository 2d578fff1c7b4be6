#pragma once
// ConsentClient: the simulated consent-management library, one per engine on its ServiceHub. It
// offers the operations the game calls (update the consent information, read the status, load
// and show the consent form when required, ask whether ads may be requested, read the
// privacy-options requirement and show that form, forget the stored consent); what each answers is
// scripted by a ConsentScript, from a test (Reset, SetScript) or from the "Consent" section of the
// services settings file:
//   {"Consent": {"update": {"mode": "Delayed", "delaySeconds": 2}, "statusAfterUpdate": "Required",
//                "form": {"error": {"code": 5, "message": "form failed"}},
//                "statusAfterForm": "Obtained", "canRequestAds": true,
//                "privacyOptions": "Required", "privacyForm": {"mode": "Never"}}}
//
// An answer changes the library's state when it arrives (inside the request, on a worker thread,
// or when a delay is over or a test releases it); its callback always runs later, on the main
// thread, at the hub's next delivery, as "RequestConsentInfoUpdate",
// "LoadAndShowConsentFormIfRequired" or "ShowPrivacyOptionsForm" of service "Consent". State reads
// and writes are locked. No network.

#include <functional>
#include <mutex>
#include <optional>

#include "platform/services/ConsentTypes.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

/// What the client was asked, for tests.
struct ConsentCalls {
    int updates = 0;                          ///< Consent-information update requests.
    int formsShown = 0;                       ///< Consent forms actually shown.
    int formRequests = 0;                     ///< Load-and-show-if-required requests.
    int privacyFormsShown = 0;                ///< Privacy-options forms shown.
    int resets = 0;                           ///< Resets of the stored consent.
    ConsentRequestParameters lastParameters;  ///< Parameters of the latest update.
};

/// The simulated consent-management library.
class ConsentClient {
  public:
    /// Callback of the asynchronous operations: an error, or none on success (main thread).
    using Callback = std::function<void(const std::optional<ConsentError>&)>;
    /// The service's name in log lines and the settings file.
    static constexpr const char* kService = "Consent";

    /// A client on hub, scripted by the settings file's "Consent" section when there is one.
    explicit ConsentClient(ServiceHub& hub);

    /// The current engine's client (main thread); throws std::logic_error without an engine.
    static ConsentClient& Instance();

    /// Drops this service's held and queued answers, sets the script, clears state and calls.
    void Reset(ConsentScript script = {});
    /// Replaces the script, keeping the state (status) and the calls.
    void SetScript(ConsentScript script);

    /// Updates the consent information; the callback answers as scripted.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback callback);
    /// The current consent status.
    ConsentStatus GetConsentStatus() const;
    /// Shows the consent form when the status is Required (answered as scripted), else answers
    /// success at once.
    void LoadAndShowConsentFormIfRequired(Callback callback);
    /// True when ads may be requested (status NotRequired or Obtained unless the script says).
    bool CanRequestAds() const;
    /// The privacy-options requirement (Unknown before a successful update).
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    /// Shows the privacy-options form; the callback answers as scripted.
    void ShowPrivacyOptionsForm(Callback callback);
    /// Forgets the stored consent: status and privacy-options requirement read Unknown again
    /// (so ads may not be requested) until the next successful update. Keeps the script.
    void ResetConsent();

    /// Lets every held (Delayed, no delay) answer of this service arrive now, oldest first;
    /// their callbacks run at the hub's next delivery. Returns how many.
    int DeliverDelayed();
    /// Waits for every worker-thread answer started so far (then only queued on the hub).
    void JoinWorkers();
    /// What the client was asked so far.
    ConsentCalls Calls() const;

  private:
    // Runs the scripted answer; apply changes the state when an answer without error arrives.
    void Answer(const ScriptedAnswer<ConsentError>& scripted, const char* operation,
                std::function<void()> apply, Callback callback);

    ServiceHub& hub_;
    mutable std::mutex mutex_;
    ConsentScript script_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    ConsentCalls calls_;
};

/// Reads a ConsentScript from a settings section; bad values are logged and keep the default.
ConsentScript ReadConsentScript(const Json& section);

}  // namespace engine::services
