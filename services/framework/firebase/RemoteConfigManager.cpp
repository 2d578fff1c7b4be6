/*
 * Runs the start as a chain of answers: StartService registers the defaults, that answer starts
 * the fetch, FetchComplete reads the outcome, and a success leads through activation to ParseData.
 * client_ is set at the head of the chain, and the later steps use it without checking. An
 * answered chain ends in OnInitSucceedHandler or OnInitFailedHandler, and nothing here retries.
 */
#include "services/framework/firebase/RemoteConfigManager.h"

#include <utility>

#include "platform/data/Data.h"
#include "services/framework/core/BuildSettings.h"

namespace Orvik::Firebase::RemoteConfig {

using Orvik::Core::BuildSettings;
using Orvik::Core::GameSettings;

void RemoteConfigManager::OnFirebaseAvailable() {
    GetSceneObject().SetActive(true);
}

void RemoteConfigManager::OnFirebaseUnavailable() {
    OnInitFailedHandler();
}

void RemoteConfigManager::OnRemoteConfigUpdated(std::function<void()> action) {
    onInitSucceed.AddListener(this, std::move(action));
}

void RemoteConfigManager::OnRemoteConfigUnavailable(std::function<void()> action) {
    onInitFailed.AddListener(this, std::move(action));
}

void RemoteConfigManager::OnActivate() {
    engine::Debug::Log("RemoteConfigManager:OnEnable");
    // StartService depends on this handle and fails the service when it is empty, so activation
    // has to come first.
    _gameSettings = GameSettings::Instance();
}

ConfigDefaults RemoteConfigManager::BuildDefaults(const GameSettings& settings) {
    ConfigDefaults defaults;
    const engine::Json json = engine::ToJsonValue(settings);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const engine::Json& value = it.value();
        // is_number() also holds for integers, so signed ones are picked out before it: a signed 5
        // stays a 64-bit integer, while 0.5 and unsigned numbers become doubles. A null matches no
        // branch and gets no default.
        if (value.is_boolean())
            defaults[it.key()] = value.get<bool>();
        else if (value.is_number_integer() && !value.is_number_unsigned())
            defaults[it.key()] = value.get<std::int64_t>();
        else if (value.is_number())
            defaults[it.key()] = value.get<double>();
        else if (value.is_string())
            defaults[it.key()] = value.get<std::string>();
        else if (value.is_structured())
            defaults[it.key()] = engine::DumpJson(value);
    }
    return defaults;
}

engine::Routine RemoteConfigManager::StartService() {
    co_await SingletonServiceManager<RemoteConfigManager>::StartService();
    engine::Debug::Log("RemoteConfigManager: InitializeRemoteConfig");
    client_ = RemoteConfigClient::Current();
    // When both are missing, the message names the client.
    if (!client_ || !_gameSettings) {
        engine::Debug::LogError(std::string("RemoteConfigManager: InitializeRemoteConfig: no ") +
                                (client_ ? "GameSettings" : "remote-configuration client"));
        OnInitFailedHandler();
        co_return;
    }
    engine::Ref<RemoteConfigManager> self(this);
    // The routine ends here without waiting for the answer. Fetching starts inside that answer, so
    // the defaults are registered before the fetch is requested.
    client_->SetDefaultsAsync(
        BuildDefaults(*_gameSettings),
        ForThisObject<>(self, {[](RemoteConfigManager& manager) {
                            engine::Debug::Log(
                                "RemoteConfigManager: RemoteConfig configured and ready!");
                            manager.FetchDataAsync();
                        }}));
}

void RemoteConfigManager::FetchDataAsync() {
    engine::Debug::Log("RemoteConfigManager: Fetching data...");
    engine::Ref<RemoteConfigManager> self(this);
    client_->FetchAsync(
        engine::TimeSpan::Zero(),
        ForThisObject<FetchTask>(self, {[](RemoteConfigManager& manager, FetchTask task) {
                                     manager.FetchComplete(task);
                                 }}));
}

void RemoteConfigManager::FetchComplete(FetchTask fetchTask) {
    // The task's end is just logged; the branch taken below depends on the client's fetch
    // information.
    if (fetchTask.IsCanceled())
        engine::Debug::Log("RemoteConfigManager:FetchComplete: Fetch canceled.");
    else if (fetchTask.IsFaulted())
        engine::Debug::Log("RemoteConfigManager:FetchComplete: Fetch encountered an error.");
    else
        engine::Debug::Log("RemoteConfigManager:FetchComplete: Fetch completed successfully!");

    const ConfigInfo info = client_->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            engine::Ref<RemoteConfigManager> self(this);
            // info is captured by value because this function may have returned by the time the
            // answer runs. The flag for changed values is ignored: even an unchanged set is
            // copied, saved and reported as success.
            client_->ActivateAsync(ForThisObject<bool>(
                self, {[info](RemoteConfigManager& manager, bool) { manager.OnActivated(info); }}));
            return;
        }
        case LastFetchStatus::Failure:
            OnInitFailedHandler();
            switch (info.lastFetchFailureReason) {
                case FetchFailureReason::Throttled:
                    engine::Debug::Log("RemoteConfigManager: Fetch throttled until " +
                                       info.throttledEndTime.ToString());
                    break;
                case FetchFailureReason::Error:
                    engine::Debug::Log("RemoteConfigManager: Fetch failed for unknown reason");
                    break;
                case FetchFailureReason::Invalid:
                    break;
            }
            return;
        case LastFetchStatus::Pending:
            engine::Debug::Log("RemoteConfigManager: Latest Fetch call still pending.");
            OnInitFailedHandler();
            return;
    }
    // Each case above returns, so this is reached by a status outside the three and still ends the
    // start as failed.
    OnInitFailedHandler();
}

void RemoteConfigManager::OnActivated(const ConfigInfo& info) {
    engine::Debug::Log(
        "RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time " +
        info.fetchTime.ToString() + ").");
    // Must precede OnInitSucceedHandler, whose listeners would otherwise read the old settings.
    ParseData();
    engine::Debug::Log(
        "RemoteConfigManager:FetchComplete: Update GameSettings values successfully");
    OnInitSucceedHandler();
}

void RemoteConfigManager::ParseData() {
    engine::Debug::Log("RemoteConfigManager:ParseData");
    GameSettings* settings = _gameSettings.Get();
    if (!settings)
        settings = GameSettings::Instance();
    // With the default prefix, a field named speed is looked up as dev_speed in a development
    // build and as speed otherwise. A key found just among the defaults is skipped by
    // UpdateFieldValue.
    const std::string prefix = BuildSettings::Instance()->IsDevelopment() ? devPrefixKey : "";
    // The generic parameter keeps the field's own type, which selects its conversion in
    // ConvertRemoteValue.
    auto updater = [this, &prefix](std::string_view name, auto& field) {
        UpdateFieldValue(name, field, prefix + std::string(name));
    };
    settings->VisitFields(updater);
    // Saved once after the visit, even when no field changed.
    settings->SaveToPersistentData();
}

}  // namespace Orvik::Firebase::RemoteConfig
