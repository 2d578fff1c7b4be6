#pragma once
// ConsentClient: the simulated consent-management library. One process-wide client offers the
// operations the game calls (update the consent information, read the status, load and show the
// consent form when required, ask whether ads may be requested, read the privacy-options
// requirement and show that form); what each answers is scripted by a ConsentScript. No network.
//
// Answers run as scripted: inside the request (Immediate), when a test calls DeliverDelayed
// (Delayed), never (Never), or from a worker thread the client owns (WorkerThread). State reads
// and writes are locked, so callbacks may read the client from any thread. Reset joins the
// workers and forgets held answers; call it between tests.

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/services/ConsentTypes.h"

namespace engine::services {

/// What the client was asked, for tests.
struct ConsentCalls {
    int updates = 0;                          ///< Consent-information update requests.
    int formsShown = 0;                       ///< Consent forms actually shown.
    int formRequests = 0;                     ///< Load-and-show-if-required requests.
    int privacyFormsShown = 0;                ///< Privacy-options forms shown.
    ConsentRequestParameters lastParameters;  ///< Parameters of the latest update.
};

/// The simulated consent-management library.
class ConsentClient {
  public:
    /// Callback of the asynchronous operations: an error, or none on success.
    using Callback = std::function<void(const std::optional<ConsentError>&)>;

    /// The process-wide client.
    static ConsentClient& Instance();

    /// Joins the workers, drops held answers, sets the script and clears state and calls.
    void Reset(ConsentScript script = {});
    /// Replaces the script, keeping the state (status) and the calls.
    void SetScript(ConsentScript script);

    /// Updates the consent information; the callback answers as scripted.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Callback callback);
    /// The current consent status.
    ConsentStatus GetConsentStatus() const;
    /// Shows the consent form when the status is Required (answered as scripted), else answers
    /// success at once on the caller's thread.
    void LoadAndShowConsentFormIfRequired(Callback callback);
    /// True when ads may be requested (status NotRequired or Obtained unless the script says).
    bool CanRequestAds() const;
    /// The privacy-options requirement (Unknown before a successful update).
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    /// Shows the privacy-options form; the callback answers as scripted.
    void ShowPrivacyOptionsForm(Callback callback);

    /// Runs every held (Delayed) answer on the calling thread, oldest first; returns how many.
    int DeliverDelayed();
    /// Waits for every worker-thread answer started so far.
    void JoinWorkers();
    /// What the client was asked so far.
    ConsentCalls Calls() const;

  private:
    ConsentClient() = default;
    ~ConsentClient();
    // Runs answer as mode says; apply changes the state right before the callback runs.
    void Answer(const ScriptedAnswer& scripted, std::function<void()> apply, Callback callback);

    mutable std::recursive_mutex mutex_;
    ConsentScript script_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    ConsentCalls calls_;
    std::vector<std::function<void()>> delayed_;
    std::vector<std::thread> workers_;
};

}  // namespace engine::services
