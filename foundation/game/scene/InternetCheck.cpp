/*
 * Polls reachability on a timer and touches the NoInternet panel only when its state disagrees
 * with the network.
 */
#include "foundation/game/scene/InternetCheck.h"

#include "foundation/game/UIManager.h"
#include "services/framework/core/GameSettings.h"

void InternetCheck::OnFirstFrame() {
    CallRepeating(&InternetCheck::CheckInternet, 1.0f, 1.0f);
}

void InternetCheck::CheckInternet() {
    // Read at each tick, so the setting can change while the game runs; switching it off also
    // leaves a panel that is already shown in place.
    if (!Orvik::Core::GameSettings::Instance()->check_internet_connection)
        return;
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    const bool online =
        engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    const bool shown = ui->UIActive(UIType::NoInternet);
    if (online && shown)
        ui->HideUI(UIType::NoInternet);
    else if (!online && !shown)
        ui->ShowUI(UIType::NoInternet);
}

void InternetCheck::OpenWifi() {
    if (!engine::Application::IsAndroid())
        return;
    // This build has no Android activity to start the settings screen from.
    engine::Debug::LogError("Không mở được cài đặt Wi-Fi: no Android activity in this build");
}
