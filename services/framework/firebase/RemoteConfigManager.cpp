#include "services/framework/firebase/RemoteConfigManager.h"

#include <utility>

#include "platform/data/Data.h"
#include "services/framework/core/BuildSettings.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Firebase::RemoteConfig {

using Orvik::Core::BuildSettings;
using Orvik::Core::GameSettings;
using Orvik::Utilities::MainThreadDispatcher;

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
    _gameSettings = GameSettings::Instance();
}

ConfigDefaults RemoteConfigManager::BuildDefaults(const GameSettings& settings) {
    ConfigDefaults defaults;
    const engine::Json json = engine::ToJsonValue(settings);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const engine::Json& value = it.value();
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

void RemoteConfigManager::OnMainThread(engine::Ref<RemoteConfigManager> self,
                                       std::function<void(RemoteConfigManager&)> action) {
    MainThreadDispatcher::Instance()->RunOnMainThread(
        std::function<void()>([self, action = std::move(action)] {
            if (RemoteConfigManager* manager = self.Get())
                action(*manager);
        }));
}

engine::Routine RemoteConfigManager::StartService() {
    co_await SingletonServiceManager<RemoteConfigManager>::StartService();
    engine::Debug::Log("RemoteConfigManager: InitializeRemoteConfig");
    // The dispatcher must first be reached on the main thread; the answers reach it from others.
    MainThreadDispatcher::Instance();
    client_ = RemoteConfigClient::Current();
    if (!client_ || !_gameSettings) {
        engine::Debug::LogError(std::string("RemoteConfigManager: InitializeRemoteConfig: no ") +
                                (client_ ? "GameSettings" : "remote-configuration client"));
        OnInitFailedHandler();
        co_return;
    }
    engine::Ref<RemoteConfigManager> self(this);
    client_->SetDefaultsAsync(BuildDefaults(*_gameSettings), [self] {
        engine::Debug::Log("RemoteConfigManager: RemoteConfig configured and ready!");
        // The fetch is asked from the main thread: this object may be gone on other threads.
        OnMainThread(self, [](RemoteConfigManager& manager) { manager.FetchDataAsync(); });
    });
}

void RemoteConfigManager::FetchDataAsync() {
    engine::Debug::Log("RemoteConfigManager: Fetching data...");
    engine::Ref<RemoteConfigManager> self(this);
    client_->FetchAsync(engine::TimeSpan::Zero(), [self](FetchTask task) {
        OnMainThread(self, [task](RemoteConfigManager& manager) { manager.FetchComplete(task); });
    });
}

void RemoteConfigManager::FetchComplete(FetchTask fetchTask) {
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
            client_->ActivateAsync([self, info](bool) {
                OnMainThread(self,
                             [info](RemoteConfigManager& manager) { manager.OnActivated(info); });
            });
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
    OnInitFailedHandler();
}

void RemoteConfigManager::OnActivated(const ConfigInfo& info) {
    engine::Debug::Log(
        "RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time " +
        info.fetchTime.ToString() + ").");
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
    const std::string prefix = BuildSettings::Instance()->IsDevelopment() ? devPrefixKey : "";
    auto updater = [this, &prefix](std::string_view name, auto& field) {
        UpdateFieldValue(name, field, prefix + std::string(name));
    };
    settings->VisitFields(updater);
    settings->SaveToPersistentData();
}

}  // namespace Orvik::Firebase::RemoteConfig
