#pragma once
// MobileAdsSettings: the one setting of the simulated AdMob client that the consent step touches:
// whether the client raises its ad events on the main thread (default true, as the client ships).
// The setting belongs to the current engine's services hub, so engines do not share it.

namespace engine::services {

/// Settings of the current engine's simulated AdMob client (main thread).
class MobileAdsSettings {
  public:
    /// Asks the client to raise its ad events on the main thread (true) or on its own threads.
    static void SetRaiseAdEventsOnMainThread(bool value);
    /// Whether ad events are raised on the main thread (default true).
    static bool RaiseAdEventsOnMainThread();
};

}  // namespace engine::services
