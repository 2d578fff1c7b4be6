#pragma once
// InternetCheck: every second (from 1 s after its first frame) shows the NoInternet panel while
// the device has no network and hides it once the network is back, when the remote setting
// check_internet_connection is on. The panel is shown only when hidden and hidden only when
// shown, so a steady state leaves it alone. OpenWifi opens the system's Wi-Fi settings.

#include "platform/core/Core.h"

/// The connectivity check and the Wi-Fi shortcut.
class InternetCheck : public engine::Component {
  public:
    /// First frame: schedules CheckInternet after 1 s, then every 1 s.
    void OnFirstFrame() override;
    /// Shows or hides the NoInternet panel by the device's reachability.
    void CheckInternet();
    /// Opens the Wi-Fi settings (Android only); a failure is logged, never thrown.
    void OpenWifi();

    /// Saved fields.
    template <class V>
    void VisitFields(V&) {}
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("CheckInternet", &InternetCheck::CheckInternet);
        v("OpenWifi", &InternetCheck::OpenWifi);
    }
};
