#pragma once
// RemoteConfigManager: the remote-settings service. It starts only when the analytics service
// is up (designers bind that service's onInitSucceed to OnFirebaseAvailable, which activates
// this object, and its onInitFailed to OnFirebaseUnavailable; the object starts inactive).
//
// At its first frame it registers the current GameSettings as the client's defaults (plain field
// names), fetches with a cache age of zero, and on a successful fetch activates the values, copies
// every remotely set value into GameSettings (key = field name, prefixed with devPrefixKey in a
// development build) and saves "GameSettings.json". Any other fetch outcome fails the service and
// leaves the settings and the file as they were.
//
// The client's answers arrive on the main thread (through the services hub's queue). Each
// reaches this object through a checked handle, so an answer arriving after the object died is
// dropped, and each is taken once: a second answer to one request is ignored with a warning.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Core.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/firebase/RemoteConfigClient.h"
#include "services/framework/firebase/RemoteConfigFieldUpdate.h"
#include "services/framework/utilities/SingletonServiceManager.h"

namespace Orvik::Firebase::RemoteConfig {

/// The remote-settings service.
class RemoteConfigManager : public Orvik::Utilities::SingletonServiceManager<RemoteConfigManager> {
  public:
    /// Editor-set: key prefix of development builds (default "dev_").
    std::string devPrefixKey = "dev_";

    /// Activates this service's object, so its start routine runs (bound to analytics success).
    void OnFirebaseAvailable();
    /// Fails the service without starting it (bound to analytics failure).
    void OnFirebaseUnavailable();
    /// Adds action to onInitSucceed (runs after the settings were updated and saved).
    void OnRemoteConfigUpdated(std::function<void()> action);
    /// Adds action to onInitFailed.
    void OnRemoteConfigUnavailable(std::function<void()> action);

    /// Logs the activation and takes the live GameSettings.
    void OnActivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonServiceManager<RemoteConfigManager>::VisitFields(v);
        v("devPrefixKey", devPrefixKey);
    }
    /// Methods designers bind.
    template <class V>
    void VisitMethods(V& v) {
        v("OnFirebaseAvailable", &RemoteConfigManager::OnFirebaseAvailable);
        v("OnFirebaseUnavailable", &RemoteConfigManager::OnFirebaseUnavailable);
    }

    /// The client's defaults built from settings: every field by its plain name; a record or
    /// list value as its JSON text.
    static ConfigDefaults BuildDefaults(const Orvik::Core::GameSettings& settings);

  protected:
    /// Base start, then defaults, fetch, activation and update as described above.
    engine::Routine StartService() override;

  private:
    void FetchDataAsync();
    void FetchComplete(FetchTask fetchTask);
    void OnActivated(const ConfigInfo& info);
    void ParseData();
    // Copies the value under remoteFieldName into field when the server set it.
    template <class F>
    void UpdateFieldValue(std::string_view fieldName, F& field, const std::string& remoteFieldName);
    // Wraps action as one request's answer: runs it with this object once, while it lives.
    template <class... Args>
    static std::function<void(Args...)> ForThisObject(
        engine::Ref<RemoteConfigManager> self,
        std::function<void(RemoteConfigManager&, Args...)> action);

    engine::Ref<Orvik::Core::GameSettings> _gameSettings;
    std::shared_ptr<RemoteConfigClient> client_;
};

template <class... Args>
std::function<void(Args...)> RemoteConfigManager::ForThisObject(
    engine::Ref<RemoteConfigManager> self,
    std::function<void(RemoteConfigManager&, Args...)> action) {
    auto answered = std::make_shared<bool>(false);
    return [self, answered, action = std::move(action)](Args... args) {
        RemoteConfigManager* manager = self.Get();
        if (!manager)
            return;
        if (*answered) {
            engine::Debug::LogWarning(
                "RemoteConfigManager: a second answer to one request was ignored");
            return;
        }
        *answered = true;
        action(*manager, args...);
    };
}

template <class F>
void RemoteConfigManager::UpdateFieldValue(std::string_view fieldName, F& field,
                                           const std::string& remoteFieldName) {
    const ConfigValue value = client_->GetValue(remoteFieldName);
    engine::Debug::Log("RemoteConfigManager:UpdateFieldValue: " + remoteFieldName + " \n " +
                       FieldTypeName<F>() + " " + std::string(fieldName) + " - " +
                       ValueSourceName(value.source));
    if (value.source != ValueSource::RemoteValue)
        return;
    if (!ConvertRemoteValue(value, field))
        engine::Debug::LogWarning("RemoteConfigManager:UpdateFieldValue: " + remoteFieldName +
                                  ": \"" + value.text + "\" is not a valid " + FieldTypeName<F>() +
                                  "; " + std::string(fieldName) + " keeps its value");
}

}  // namespace Orvik::Firebase::RemoteConfig
