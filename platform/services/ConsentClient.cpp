/*
 * Plays back a scripted consent flow. A request copies its scripted answer under the lock, then
 * sends it through the private Answer to the hub with two steps: one that changes the stored state
 * on arrival, and one that runs the caller's callback at delivery. A successful update sets the
 * status, and that status decides whether a later form request shows anything. The settings
 * section becomes a ConsentScript at construction, which Reset and SetScript can replace. The
 * mutex guards script, state and counters, and is released before each call into the hub.
 */
#include "platform/services/ConsentClient.h"

#include <initializer_list>
#include <utility>

namespace engine::services {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value outside the enum, such as a cast integer. Leaving out a default
    // label lets a compiler warn when a new state has no case.
    return "Unknown";
}

namespace {

const char* PrivacyOptionsName(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown:
            return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required:
            return "Required";
    }
    return "Unknown";
}

// Reads a named state from section[key] into out; logs and keeps out on a bad name.
template <class Status, class NameOf>
void ReadStatus(const Json& section, const char* key, std::initializer_list<Status> all,
                NameOf nameOf, Status& out) {
    auto it = section.find(key);
    if (it == section.end())
        return;
    // Names must match exactly: "Required" is accepted, while "required" or the number 2 falls
    // through to the log line and leaves out as it was.
    if (it->is_string())
        for (Status status : all)
            if (it->template get<std::string>() == nameOf(status)) {
                out = status;
                return;
            }
    Debug::LogError(ServiceHub::SettingsWhere(ConsentClient::kService, key) + ": unknown state " +
                    DumpJson(*it) + "; the setting is ignored");
}

void ReadAnswer(const Json& section, const char* key, ScriptedAnswer<ConsentError>& answer) {
    if (auto it = section.find(key); it != section.end())
        ReadScriptedAnswer(*it, ServiceHub::SettingsWhere(ConsentClient::kService, key), answer);
}

}  // namespace

ConsentScript ReadConsentScript(const Json& section) {
    ConsentScript script;
    if (!section.is_object())
        return script;
    using S = ConsentStatus;
    // ReadStatus receives only a view of this list; the array behind it lives as long as this
    // variable.
    const auto statuses = {S::Unknown, S::NotRequired, S::Required, S::Obtained};
    using P = PrivacyOptionsRequirementStatus;
    ReadAnswer(section, "update", script.update);
    ReadStatus(section, "statusAfterUpdate", statuses, ConsentStatusName, script.statusAfterUpdate);
    ReadAnswer(section, "form", script.form);
    ReadStatus(section, "statusAfterForm", statuses, ConsentStatusName, script.statusAfterForm);
    if (auto it = section.find("canRequestAds"); it != section.end()) {
        // An explicit null counts as absent: the optional stays empty and CanRequestAds decides
        // from the status.
        if (it->is_boolean())
            script.canRequestAds = it->get<bool>();
        else if (!it->is_null())
            Debug::LogError(ServiceHub::SettingsWhere(ConsentClient::kService, "canRequestAds") +
                            ": expected true, false or null; the setting is ignored");
    }
    ReadStatus(section, "privacyOptions", {P::Unknown, P::NotRequired, P::Required},
               PrivacyOptionsName, script.privacyOptions);
    ReadAnswer(section, "privacyForm", script.privacyForm);
    return script;
}

ConsentClient::ConsentClient(ServiceHub& hub) : hub_(hub) {
    if (const Json* section = hub.Settings(kService))
        script_ = ReadConsentScript(*section);
}

ConsentClient& ConsentClient::Instance() {
    return ServiceHub::Current().Client<ConsentClient>();
}

void ConsentClient::Reset(ConsentScript script) {
    // Pending answers go before the state is cleared, so a held one cannot be released later and
    // write its status over the fresh Unknown.
    hub_.DropPending(kService);
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
    status_ = ConsentStatus::Unknown;
    privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    calls_ = {};
}

void ConsentClient::SetScript(ConsentScript script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void ConsentClient::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             Callback callback) {
    ScriptedAnswer<ConsentError> answer;
    {
        std::lock_guard lock(mutex_);
        ++calls_.updates;
        calls_.lastParameters = parameters;
        answer = script_.update;
    }
    // The lock must be released by now: an answer that arrives inside the request runs the step
    // below at once, and that step locks the same non-recursive mutex.
    Answer(
        answer, "RequestConsentInfoUpdate",
        [this] {
            std::lock_guard lock(mutex_);
            // Read from the script on arrival, unlike the error and timing copied at the request.
            // If SetScript changes this status from Required to Obtained while an answer is held,
            // its release stores Obtained.
            status_ = script_.statusAfterUpdate;
            privacyOptions_ = script_.privacyOptions;
        },
        std::move(callback));
}

ConsentStatus ConsentClient::GetConsentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void ConsentClient::LoadAndShowConsentFormIfRequired(Callback callback) {
    ScriptedAnswer<ConsentError> answer;  // nothing to show: success at once
    bool required = false;
    {
        std::lock_guard lock(mutex_);
        ++calls_.formRequests;
        // Decided once, at the request, and captured below, so a status change before the answer
        // arrives neither adds nor cancels a form. When it is false, the arrival step leaves the
        // status alone.
        required = status_ == ConsentStatus::Required;
        if (required) {
            ++calls_.formsShown;
            answer = script_.form;
        }
    }
    Answer(
        answer, "LoadAndShowConsentFormIfRequired",
        [this, required] {
            std::lock_guard lock(mutex_);
            if (required)
                status_ = script_.statusAfterForm;
        },
        std::move(callback));
}

bool ConsentClient::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // The override waits until the status has left Unknown: scripted true still gives false before
    // the first update, but gives true at Required, where the status alone would refuse.
    if (script_.canRequestAds && status_ != ConsentStatus::Unknown)
        return *script_.canRequestAds;
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

PrivacyOptionsRequirementStatus ConsentClient::GetPrivacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    return privacyOptions_;
}

void ConsentClient::ShowPrivacyOptionsForm(Callback callback) {
    ScriptedAnswer<ConsentError> answer;
    {
        std::lock_guard lock(mutex_);
        ++calls_.privacyFormsShown;
        answer = script_.privacyForm;
    }
    // No arrival step is passed, so this form changes neither the status nor the requirement.
    Answer(answer, "ShowPrivacyOptionsForm", nullptr, std::move(callback));
}

void ConsentClient::ResetConsent() {
    // Unlike Reset, this leaves pending answers, the script and the other counters in place, so an
    // update still under way can set the status again when it arrives.
    std::lock_guard lock(mutex_);
    ++calls_.resets;
    status_ = ConsentStatus::Unknown;
    privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
}

int ConsentClient::DeliverDelayed() {
    // Called without the lock, because the released answers take it in their arrival steps.
    return hub_.ReleaseHeld(kService);
}

void ConsentClient::JoinWorkers() {
    hub_.JoinWorkers();
}

ConsentCalls ConsentClient::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void ConsentClient::Answer(const ScriptedAnswer<ConsentError>& scripted, const char* operation,
                           std::function<void()> apply, Callback callback) {
    std::function<void()> arrive;
    // With a scripted error the arrival step stays empty: the state keeps its old values and only
    // the callback learns of the failure.
    if (!scripted.error && apply)
        arrive = std::move(apply);
    // The error is copied into the closure because the scripted answer is a local of the
    // requesting method and is gone by delivery.
    hub_.Answer(scripted.Timing(), kService, operation, std::move(arrive),
                [callback = std::move(callback), error = scripted.error] {
                    // Callers may pass no callback; invoking an empty std::function would throw.
                    if (callback)
                        callback(error);
                });
}

}  // namespace engine::services
