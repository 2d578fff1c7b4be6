#pragma once
// NewMySimpleAdController: the game's ad controller. For now no advertisement is ever ready: the
// app-open queries answer false and the show requests do nothing; the advertising arrives with
// the ads manager. Tests can mark an app-open advertisement ready to drive its callers.
//
// Rewarded requests: in test mode the success action runs at the main-thread dispatcher's next
// drain without an advertisement; otherwise, until the ads manager arrives, a rewarded
// advertisement is ready only when a test marks it so (the request then waits for the test to
// finish it); when none is ready the failure action runs at once and the NoVideo panel opens.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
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
    /// Asks for a rewarded advertisement for placement; success runs on the main thread after the
    /// reward, fail (when given) at once when none is ready, then the NoVideo panel opens.
    void NewShowRewardedAd(const std::string& placement, std::function<void()> successAction,
                           std::function<void()> preShowAction = {},
                           std::function<void()> failAction = {});

    /// Marks the default app-open advertisement ready (tests); a show uses it up.
    void SetAppOpenAdReadyForTesting(bool ready) { appOpenReadyForTesting_ = ready; }
    /// Marks one rewarded advertisement ready (tests); the next request shows it and waits.
    void SetRewardedAdReadyForTesting(bool ready) { rewardedReadyForTesting_ = ready; }
    /// Ends the shown rewarded advertisement (tests): with the reward its success action runs at
    /// the dispatcher's next drain; without, nothing runs. No-op when none is showing.
    void FinishRewardedAdForTesting(bool rewarded);
    /// Placements of the rewarded requests so far, in order.
    const std::vector<std::string>& RewardedRequests() const { return rewardedRequests_; }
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
    bool rewardedReadyForTesting_ = false;
    std::function<void()> pendingRewardSuccess_;
    bool rewardedShowing_ = false;
    std::vector<std::string> rewardedRequests_;
    int appOpenShown_ = 0;
    int bannerRequests_ = 0;
};

}  // namespace Orvik::Ads::ScenarioExample
