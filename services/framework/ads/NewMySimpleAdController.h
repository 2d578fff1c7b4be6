#pragma once
// NewMySimpleAdController: the game's ad controller. For now no advertisement is ever ready: the
// app-open queries answer false and the show requests do nothing; the advertising arrives with
// the ads manager. Tests can mark an app-open advertisement ready to drive its callers.

#include "core/Core.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Ads::ScenarioExample {

/// The game's ad controller.
class NewMySimpleAdController
    : public Orvik::Utilities::Singleton::SingletonComponent<NewMySimpleAdController> {
  public:
    /// Whether the default app-open advertisement is ready (none yet: false).
    bool CanShowAppOpenAd();
    /// Shows the default app-open advertisement; false when none was shown (always, for now).
    bool ShowAppOpenAd();
    /// Shows the default banner (nothing yet).
    void ShowBanner();

    /// Marks the default app-open advertisement ready (tests); a show uses it up.
    void SetAppOpenAdReadyForTesting(bool ready) { appOpenReadyForTesting_ = ready; }
    /// App-open advertisements shown so far.
    int AppOpenAdsShown() const { return appOpenShown_; }
    /// Banner requests so far.
    int BannerRequests() const { return bannerRequests_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonComponent<NewMySimpleAdController>::VisitFields(v);
    }

  private:
    bool appOpenReadyForTesting_ = false;
    int appOpenShown_ = 0;
    int bannerRequests_ = 0;
};

}  // namespace Orvik::Ads::ScenarioExample
