#pragma once
// ConsentFlow: settles the user's consent before any advertising is requested.
//
// At its first frame it shows the product name in the popup title, records the privacy-policy
// agreement ("ConsentFlow_PolicyAgree" = 1), asks the consent library to update the consent
// information, shows the consent form when the library requires one, runs the (empty)
// tracking-permission step and marks itself completed. Advertising waits for that through
// WaitConsentFlowComplete. When the form closes without error while ads may still not be
// requested, the step never completes (and advertising never starts).
//
// The library may answer on any thread; its answers reach the flow on the main thread through the
// services hub's queue (at the next frame's delivery). An answer is dropped when the flow that
// asked has been destroyed by then, and a second answer to one request is ignored with a warning.
// All static operations act on Instance().

#include <optional>
#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ump/ConsentFlowSettings.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::UMP {

/// The consent step of the app's start.
class ConsentFlow : public Orvik::Utilities::Singleton::SingletonComponent<ConsentFlow> {
  public:
    /// Preference key of the privacy-policy agreement (1 agreed, 0 or absent not).
    static constexpr const char* policyKey = "ConsentFlow_PolicyAgree";

    /// Popup title format ({0} = product name); replaced by the formatted title at start.
    std::string titleString =
        "To use {0} you must affirm that you have reviewed and acknowledged our "
        "<link=\"Policy\"><b><u>Privacy Policy</u></b></link>.";
    /// Period of every wait of the flow, in real seconds (default 1).
    float readyCheckInterval = 1;
    /// The privacy-policy agreement.
    bool isPrivacyAgreed = false;
    /// The consent step has finished; false from start until then.
    bool isCompleted = false;
    /// The privacy-policy popup (optional).
    engine::Ref<engine::SceneObject> canvasContainer;
    /// Address of the privacy-policy page.
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;
    /// The popup's title (optional).
    engine::Ref<engine::Text> privacyPolicyTitle;
    /// The popup's Continue button (optional).
    engine::Ref<engine::Button> btnContinue;
    /// Raised when the consent request is about to be sent.
    engine::Event<> onStart;
    /// Raised once the consent step completed.
    engine::Event<> onCompleted;

    /// Ends once the consent step completed (polls every readyCheckInterval real seconds).
    static engine::Routine WaitConsentFlowComplete();
    /// The consent request: waits for the agreement, raises onStart, updates the consent info
    /// and waits for completion.
    static engine::Routine ShowConsentFlowUI();
    /// Starts the privacy-options routine on the instance.
    static void ShowPolicyOptionsForm();
    /// True when the library's privacy-options requirement status is Required.
    static bool IsPrivacyOptionsRequired();
    /// Adds a code listener to onStart.
    void AddOnStartListener(std::function<void()> action);
    /// Adds a code listener to onCompleted.
    void AddOnCompletedListener(std::function<void()> action);
    /// Opens privacyPolicyUrl in the browser, whatever the link (bound to the title's link click).
    void OnPolicyLinkClick(std::string linkID, std::string linkText, int linkIndex);

    /// Runs the start routine.
    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonComponent<ConsentFlow>::VisitFields(v);
        v("titleString", titleString);
        v("readyCheckInterval", readyCheckInterval);
        v("isPrivacyAgreed", isPrivacyAgreed);
        v("isCompleted", isCompleted);
        v("canvasContainer", canvasContainer);
        v("privacyPolicyUrl", privacyPolicyUrl);
        v("privacyPolicyTitle", privacyPolicyTitle);
        v("btnContinue", btnContinue);
        v("onStart", onStart);
        v("onCompleted", onCompleted);
    }
    /// Methods designers bind.
    template <class V>
    void VisitMethods(V& v) {
        v("OnPolicyLinkClick", &ConsentFlow::OnPolicyLinkClick);
        v("OnContinueClick", &ConsentFlow::OnContinueClick);
    }

    /// Sets isPrivacyAgreed and stores 1 or 0 under policyKey.
    void SetPrivacyPolicyAgreement(bool isAgree);
    /// The Continue button: agrees and hides the popup.
    void OnContinueClick();
    /// isCompleted of the instance.
    static bool ConsentFlowCompleted();

  private:
    using ConsentError = engine::services::ConsentError;

    engine::Routine StartFlow();
    static engine::Routine WaitPrivacyPolicyComplete();
    static void OnConsentInfoUpdated(const std::optional<ConsentError>& consentError);
    static void OnConsentFormDismissed(const std::optional<ConsentError>& formError);
    engine::Routine ShowATTPopupRoutine();
    engine::Routine Internal_ShowPolicyOptionsForm();
    void OnFinished();
    // One shared poll of the waits; NextFrame until the start created it.
    static engine::Routine WaitInterval();
    // Binds handler to the flow alive now: it runs once, and only while that flow lives.
    static engine::services::ConsentClient::Callback ForThisFlow(
        void (*handler)(const std::optional<ConsentError>&));

    std::optional<engine::WaitRealSeconds> waitForSecondsRealtime_;
};

}  // namespace Orvik::UMP
