/*
 * Drives the consent step as a chain of routines and library callbacks. OnFirstFrame starts
 * StartFlow, which prepares the popup and then awaits ShowConsentFlowUI; that routine sends the
 * request and afterwards only polls. The answers carry the chain on: OnConsentInfoUpdated asks for
 * the form, OnConsentFormDismissed takes its result, and both can start ShowATTPopupRoutine, whose
 * OnFinished sets the isCompleted flag that the polling looks at. The privacy-options form is a
 * separate path that shares the agreement wait and leaves isCompleted alone.
 */
#include "services/framework/ump/ConsentFlow.h"

#include <memory>
#include <utility>

namespace Orvik::UMP {

using engine::Debug;
using engine::services::ConsentClient;
using engine::services::MobileAdsSettings;

void ConsentFlow::OnFirstFrame() {
    StartRoutine(StartFlow());
}

engine::Routine ConsentFlow::StartFlow() {
    titleString = engine::Format(titleString, engine::Application::ProductName());
    // The popup is optional: a scene without it still has to settle consent.
    if (privacyPolicyTitle)
        privacyPolicyTitle->SetText(titleString);
    if (btnContinue)
        btnContinue->OnClick().AddListener(this, &ConsentFlow::OnContinueClick);
    SetPrivacyPolicyAgreement(true);
    // isCompleted is a saved field and may have been loaded as true; unless it is cleared before
    // the routine below runs, WaitConsentFlowComplete would end at its first check.
    isCompleted = false;
    // Built once from readyCheckInterval, so changing that field later does not alter the polling.
    waitForSecondsRealtime_ = engine::WaitRealSeconds{readyCheckInterval};
    co_await ShowConsentFlowUI();
}

engine::Routine ConsentFlow::ShowConsentFlowUI() {
    Debug::Log("ConsentFlow:ShowConsentFlowUI");
    co_await WaitPrivacyPolicyComplete();
    Instance()->onStart.Invoke();
    engine::services::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    MobileAdsSettings::SetRaiseAdEventsOnMainThread(true);
    ConsentClient::Instance().RequestConsentInfoUpdate(parameters,
                                                       ForThisFlow(&OnConsentInfoUpdated));
    co_await WaitConsentFlowComplete();
}

engine::Routine ConsentFlow::WaitInterval() {
    ConsentFlow* flow = Instance();
    if (flow->waitForSecondsRealtime_)
        co_await *flow->waitForSecondsRealtime_;
    else
        co_await engine::NextFrame{};
}

engine::Routine ConsentFlow::WaitPrivacyPolicyComplete() {
    while (!Instance()->isPrivacyAgreed)
        co_await WaitInterval();
    Debug::Log("ConsentFlow:WaitPrivacyPolicyComplete: completed");
}

// The flag is tested before each wait, so a finished flow costs no interval. With an interval of
// 1, a completion 0.3 s after one check is noticed about 0.7 s later.
engine::Routine ConsentFlow::WaitConsentFlowComplete() {
    while (!ConsentFlowCompleted())
        co_await WaitInterval();
    Debug::Log("ConsentFlow:WaitConsentFlowComplete: completed");
}

bool ConsentFlow::ConsentFlowCompleted() {
    return Instance()->isCompleted;
}

ConsentClient::Callback ConsentFlow::ForThisFlow(
    void (*handler)(const std::optional<ConsentError>&)) {
    engine::Ref<ConsentFlow> asker(Instance());
    // Held through a shared pointer so that copies of the callback see one flag; a flag captured
    // by value would let each copy pass an answer on.
    auto answered = std::make_shared<bool>(false);
    return [asker, handler, answered](const std::optional<ConsentError>& error) {
        // An answer for a flow that is gone must not conjure a new one; a library answering one
        // request twice must not run the rest of the step twice.
        if (!asker)
            return;
        if (*answered) {
            Debug::LogWarning("ConsentFlow: a second answer to one request was ignored");
            return;
        }
        *answered = true;
        handler(error);
    };
}

void ConsentFlow::OnConsentInfoUpdated(const std::optional<ConsentError>& consentError) {
    ConsentFlow* flow = Instance();
    if (consentError) {
        Debug::LogError("ConsentFlow:OnConsentInfoUpdated: " + consentError->ToString());
        // A failed update does not hold up the start: the form is skipped and the last step still
        // runs, which releases the waiting routines.
        flow->StartRoutine(flow->ShowATTPopupRoutine());
        return;
    }
    Debug::Log(std::string("ConsentFlow:OnConsentInfoUpdated: ") +
               engine::services::ConsentStatusName(ConsentClient::Instance().GetConsentStatus()));
    ConsentClient::Instance().LoadAndShowConsentFormIfRequired(
        ForThisFlow(&OnConsentFormDismissed));
}

void ConsentFlow::OnConsentFormDismissed(const std::optional<ConsentError>& formError) {
    ConsentFlow* flow = Instance();
    if (formError) {
        Debug::LogError("ConsentFlow:OnConsentInfoUpdated: " + formError->ToString());
        flow->StartRoutine(flow->ShowATTPopupRoutine());
        return;
    }
    if (ConsentClient::Instance().CanRequestAds()) {
        Debug::Log("ConsentFlow:OnConsentInfoUpdated: Completed");
        flow->StartRoutine(flow->ShowATTPopupRoutine());
    }
}

engine::Routine ConsentFlow::ShowATTPopupRoutine() {
    // Nothing to ask on this platform.
    Debug::Log("ConsentFlow:ShowATTPopup: done");
    OnFinished();
    co_return;
}

void ConsentFlow::OnFinished() {
    Debug::Log("ConsentFlow:OnFinished");
    // Set before the event is raised, so a listener that calls ConsentFlowCompleted() already gets
    // true.
    isCompleted = true;
    onCompleted.Invoke();
}

void ConsentFlow::ShowPolicyOptionsForm() {
    ConsentFlow* flow = Instance();
    flow->StartRoutine(flow->Internal_ShowPolicyOptionsForm());
}

engine::Routine ConsentFlow::Internal_ShowPolicyOptionsForm() {
    Debug::Log("ConsentFlow: Showing privacy options form.");
    co_await WaitPrivacyPolicyComplete();
    // Nothing waits for the form to close: the routine ends after this call, and a failure is only
    // logged.
    ConsentClient::Instance().ShowPrivacyOptionsForm(
        ForThisFlow([](const std::optional<ConsentError>& error) {
            if (error)
                Debug::LogError("ConsentFlow: Error showing privacy options form with error: " +
                                error->message);
        }));
}

bool ConsentFlow::IsPrivacyOptionsRequired() {
    return ConsentClient::Instance().GetPrivacyOptionsRequirementStatus() ==
           engine::services::PrivacyOptionsRequirementStatus::Required;
}

void ConsentFlow::AddOnStartListener(std::function<void()> action) {
    onStart.AddListener(this, std::move(action));
}

void ConsentFlow::AddOnCompletedListener(std::function<void()> action) {
    onCompleted.AddListener(this, std::move(action));
}

void ConsentFlow::OnPolicyLinkClick(std::string, std::string, int) {
    engine::Application::OpenURL(privacyPolicyUrl);
}

void ConsentFlow::SetPrivacyPolicyAgreement(bool isAgree) {
    // WaitPrivacyPolicyComplete tests this in-memory flag, not the stored preference, so both are
    // written together to stay in agreement.
    isPrivacyAgreed = isAgree;
    engine::PreferenceStore::SetInt(policyKey, isAgree ? 1 : 0);
}

void ConsentFlow::OnContinueClick() {
    SetPrivacyPolicyAgreement(true);
    if (canvasContainer)
        canvasContainer->SetActive(false);
}

}  // namespace Orvik::UMP
