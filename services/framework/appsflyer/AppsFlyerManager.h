#pragma once
// AppsFlyerManager: the install-attribution service. At its first frame it activates the scene
// object of its configuration (the attribution library's AttributionSettings: dev key and debug
// flag), which starts the library with the key; 0.5 s of game time later it starts the library's
// ad-revenue module with the configuration's debug flag and succeeds. Without a configuration or
// with an empty dev key it fails, and no revenue record is ever sent. Revenue records and events
// are sent only after its success.

#include <map>
#include <string>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdReportInfo.h"
#include "services/framework/utilities/SingletonServiceManager.h"

namespace Orvik::AF {

/// The attribution service.
class AppsFlyerManager : public Orvik::Utilities::SingletonServiceManager<AppsFlyerManager> {
  public:
    /// The live service when there is one (none is made), else null.
    static AppsFlyerManager* Existing();

    /// One revenue record for an impression, when the service has started; the additional
    /// parameters are the MAX country code, the unit, the format and the placement.
    static void MyLogAdRevenue(const Orvik::Ads::AdReportInfo& adReportInfo,
                               engine::services::MediationNetwork mediationNetwork);
    /// An attribution event with text values, when the service has started; the name goes to
    /// the library's own log first.
    static void LogEvent(const std::string& eventName,
                         const std::map<std::string, std::string>& eventValues = {});

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonServiceManager<AppsFlyerManager>::VisitFields(v);
        v("_appsFlyerObjectScript", _appsFlyerObjectScript);
    }

  protected:
    /// Base start, then the library's start as described above.
    engine::Routine StartService() override;

  private:
    static bool Started();

    engine::Ref<engine::services::AttributionSettings> _appsFlyerObjectScript;
};

}  // namespace Orvik::AF
