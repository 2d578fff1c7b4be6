#include "platform/services/ConsentClient.h"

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
    return "Unknown";
}

ConsentClient& ConsentClient::Instance() {
    static ConsentClient client;
    return client;
}

ConsentClient::~ConsentClient() {
    JoinWorkers();
}

void ConsentClient::Reset(ConsentScript script) {
    JoinWorkers();
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
    status_ = ConsentStatus::Unknown;
    privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    calls_ = {};
    delayed_.clear();
}

void ConsentClient::SetScript(ConsentScript script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void ConsentClient::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                             Callback callback) {
    ScriptedAnswer answer;
    {
        std::lock_guard lock(mutex_);
        ++calls_.updates;
        calls_.lastParameters = parameters;
        answer = script_.update;
    }
    Answer(
        answer,
        [this] {
            std::lock_guard lock(mutex_);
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
    ScriptedAnswer answer;  // nothing to show: success at once
    bool required = false;
    {
        std::lock_guard lock(mutex_);
        ++calls_.formRequests;
        required = status_ == ConsentStatus::Required;
        if (required) {
            ++calls_.formsShown;
            answer = script_.form;
        }
    }
    Answer(
        answer,
        [this, required, failed = answer.error.has_value()] {
            std::lock_guard lock(mutex_);
            if (required && !failed)
                status_ = script_.statusAfterForm;
        },
        std::move(callback));
}

bool ConsentClient::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    if (script_.canRequestAds && status_ != ConsentStatus::Unknown)
        return *script_.canRequestAds;
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

PrivacyOptionsRequirementStatus ConsentClient::GetPrivacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    return privacyOptions_;
}

void ConsentClient::ShowPrivacyOptionsForm(Callback callback) {
    ScriptedAnswer answer;
    {
        std::lock_guard lock(mutex_);
        ++calls_.privacyFormsShown;
        answer = script_.privacyForm;
    }
    Answer(
        answer, [] {}, std::move(callback));
}

int ConsentClient::DeliverDelayed() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(mutex_);
        held.swap(delayed_);
    }
    // Outside the lock: a callback may issue the next request.
    for (auto& answer : held)
        answer();
    return static_cast<int>(held.size());
}

void ConsentClient::JoinWorkers() {
    for (;;) {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        if (workers.empty())
            return;
        for (auto& worker : workers)
            if (worker.joinable())
                worker.join();
    }
}

ConsentCalls ConsentClient::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void ConsentClient::Answer(const ScriptedAnswer& scripted, std::function<void()> apply,
                           Callback callback) {
    auto run = [apply = std::move(apply), callback = std::move(callback), error = scripted.error] {
        if (!error)
            apply();
        if (callback)
            callback(error);
    };
    switch (scripted.mode) {
        case AnswerMode::Immediate:
            run();
            return;
        case AnswerMode::Never:
            return;
        case AnswerMode::Delayed: {
            std::lock_guard lock(mutex_);
            delayed_.push_back(std::move(run));
            return;
        }
        case AnswerMode::WorkerThread: {
            std::lock_guard lock(mutex_);
            workers_.emplace_back(std::move(run));
            return;
        }
    }
}

}  // namespace engine::services
