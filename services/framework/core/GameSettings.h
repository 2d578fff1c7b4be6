#pragma once
// GameSettings: the remotely tunable advertising and connectivity settings, a settings asset
// loaded by its type name ("GameSettings" in the resources folder). Each field's name is its
// remote-configuration key. Readers take the values from Instance() each time they need them.
// Values stack up: code defaults, then the designer's asset, then the saved copy
// "GameSettings.json" (read when the asset becomes enabled), then the remote values that
// RemoteConfigManager copies in and saves.

#include <string>

#include "services/framework/utilities/singleton/SavedSingletonAsset.h"

namespace Orvik::Core {

/// The remote settings.
class GameSettings : public Orvik::Utilities::Singleton::SavedSingletonAsset<GameSettings> {
  public:
    /// Seconds of the interstitial lock after an interstitial closes.
    int inter_ad_countdown = 20;
    /// Seconds of the app-open lock after an app-open ad or interstitial closes or a reward pays.
    int appopen_ad_countdown = 20;
    /// Seconds of the interstitial lock after a rewarded ad pays.
    int inter_ad_countdown_after_reward = 90;
    /// Seconds of the interstitial lock after an app-open ad closes.
    int inter_ad_countdown_after_aoa = 45;
    /// The connectivity check shows the no-internet panel.
    bool check_internet_connection = true;
    /// A paid reward sets the interstitial lock.
    bool can_update_inter_ad_countdown_after_reward = true;
    /// A closed app-open ad sets the interstitial lock.
    bool can_update_inter_ad_countdown_after_aoa = true;
    /// Seconds of the break lock, and the period of the break timer.
    int break_ad_countdown = 90;
    /// Seconds of the warning countdown before a break advertisement.
    int warning_break_ad_countdown = 3;
    /// Break advertisements run at all.
    bool break_ad_on_off = true;

    /// The saved copy's file name.
    std::string FileName() override { return "GameSettings.json"; }

    /// Saved fields; each name is also the field's remote-configuration key.
    template <class V>
    void VisitFields(V& v) {
        v("inter_ad_countdown", inter_ad_countdown);
        v("appopen_ad_countdown", appopen_ad_countdown);
        v("inter_ad_countdown_after_reward", inter_ad_countdown_after_reward);
        v("inter_ad_countdown_after_aoa", inter_ad_countdown_after_aoa);
        v("check_internet_connection", check_internet_connection);
        v("can_update_inter_ad_countdown_after_reward", can_update_inter_ad_countdown_after_reward);
        v("can_update_inter_ad_countdown_after_aoa", can_update_inter_ad_countdown_after_aoa);
        v("break_ad_countdown", break_ad_countdown);
        v("warning_break_ad_countdown", warning_break_ad_countdown);
        v("break_ad_on_off", break_ad_on_off);
    }

  protected:
    /// Logs "GameSettings:OnEnable" and applies the saved copy (a missing file changes nothing).
    void OnActivate() override;
};

}  // namespace Orvik::Core
