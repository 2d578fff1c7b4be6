#pragma once
// AdmobClient: the simulated AdMob library. Full-screen ads (app-open, interstitial, rewarded) are
// objects the caller holds once a load answered with one; each raises its own events. A banner
// view is an object the caller creates at a size and position and asks to load. Answers are
// scripted per ad unit (ScriptedAnswer), in code by tests or in the "AdMob" section of the
// services settings file:
//   "AdMob": {"initialize": {"error": {...}}, "adapters": {"GADMobileAds": "Ready"},
//             "units": {"ca-app-pub-0000000000000000/0000000001": {"load": {"mode": "Delayed",
//                        "delaySeconds": 1}, "show": {}, "revenueMicros": 1500}},
//             "default": {...}}
// Without a "default" a load never answers (no fill). Every answer and event reaches its
// callback on the main thread through the services hub's delivery; the main-thread flag of
// MobileAdsSettings is recorded and handed over, and changes nothing about that.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/ClientEvent.h"
#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

class ServiceHub;

/// A full-screen ad format of the AdMob library.
enum class AdmobFormat : int { AppOpen = 0, Interstitial = 1, Rewarded = 2 };

/// The library's error.
struct AdmobAdError {
    int code = 0;         ///< Error code.
    std::string message;  ///< Message.
    /// The code.
    int GetCode() const { return code; }
    /// The message.
    std::string GetMessage() const { return message; }
    /// The whole error as text.
    std::string ToString() const;
};

/// What a paid impression earned, in micro-units of currencyCode.
struct AdmobAdValue {
    long long valueMicros = 0;  ///< Amount in millionths.
    std::string currencyCode;   ///< Currency.
};

/// A granted reward.
struct AdmobReward {
    std::string Type;   ///< What is granted.
    double Amount = 0;  ///< How much.
};

/// The scripted answers of one ad unit.
struct AdmobUnitScript {
    ScriptedAnswer<ServiceError> load;  ///< A load: an ad, or the error.
    bool loadAnswersNeither = false;    ///< A load answers with neither ad nor error.
    ScriptedAnswer<ServiceError> show;  ///< A show: opened, or failed with the error.
    long long revenueMicros = 1000;     ///< Paid value of one impression.
    std::string currencyCode = "USD";   ///< Its currency.
    AdmobReward reward{"coin", 1};      ///< The reward of a rewarded ad.
};

/// A loaded full-screen ad.
class AdmobAd {
  public:
    /// Made by the client.
    AdmobAd(AdmobFormat format, std::string unit) : format_(format), unit_(std::move(unit)) {}
    ClientEvent<const AdmobAdValue&> paid;          ///< An impression paid.
    ClientEvent<> impressionRecorded;               ///< An impression was recorded.
    ClientEvent<> clicked;                          ///< The user clicked.
    ClientEvent<> opened;                           ///< Full-screen content opened.
    ClientEvent<> closed;                           ///< Full-screen content closed.
    ClientEvent<const AdmobAdError&> failedToShow;  ///< Full-screen content failed.
    /// True until shown or destroyed.
    bool CanShowAd() const;
    /// Destroys the ad; it can no longer be shown.
    void Destroy();
    /// True after Destroy.
    bool Destroyed() const;
    /// The ad's format.
    AdmobFormat Format() const { return format_; }
    /// The unit it was loaded for.
    const std::string& Unit() const { return unit_; }

  private:
    friend class AdmobClient;
    AdmobFormat format_;
    std::string unit_;
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
};

/// A banner view.
class AdmobBannerView {
  public:
    /// Made by the client.
    explicit AdmobBannerView(std::string unit) : unit_(std::move(unit)) {}
    ClientEvent<> loaded;                         ///< Its ad loaded.
    ClientEvent<const AdmobAdError&> loadFailed;  ///< Its load failed.
    ClientEvent<const AdmobAdValue&> paid;        ///< An impression paid.
    ClientEvent<> clicked;                        ///< The user clicked.
    ClientEvent<> opened;                         ///< It opened full-screen content.
    ClientEvent<> closed;                         ///< It closed it again.
    bool shown = false;                           ///< On screen.
    bool destroyed = false;                       ///< Destroyed.
    /// True once its ad arrived (set when the answer arrives, on whatever thread).
    bool Filled() const { return filled_.load(); }
    /// The unit it was created for.
    const std::string& Unit() const { return unit_; }

  private:
    friend class AdmobClient;
    std::string unit_;
    std::atomic<bool> filled_{false};
};

/// The simulated AdMob library of one services hub.
class AdmobClient {
  public:
    /// The settings-file section and log name.
    static constexpr const char* kService = "AdMob";
    /// The initialise status: adapter name to state; none = no status delivered.
    using Status = std::optional<std::map<std::string, std::string>>;
    /// A load answer: an ad, an error, or (in principle) neither.
    using LoadCallback =
        std::function<void(std::shared_ptr<AdmobAd>, const std::optional<AdmobAdError>&)>;

    /// A client of hub; reads its section of the settings file.
    explicit AdmobClient(ServiceHub& hub);

    /// Records the main-thread flag handed over at start.
    void SetRaiseAdEventsOnMainThread(bool value);
    /// Records the pause-on-background flag handed over at start.
    void SetIosAppPauseOnBackground(bool value);
    /// The pause-on-background flag handed over last.
    bool IosAppPauseOnBackground() const { return pauseOnBackground_; }
    /// Starts the library; done gets the status (none when initialise is scripted to fail).
    void Initialize(std::function<void(const Status&)> done);

    /// Loads a full-screen ad of format for unit; done gets the answer.
    void Load(AdmobFormat format, const std::string& unit, LoadCallback done);
    /// Loads made for unit.
    int LoadCalls(const std::string& unit) const;
    /// Shows ad (opened, paid, impression recorded); it stays on screen until Close. onReward
    /// runs at a close of an earned rewarded ad.
    void Show(const std::shared_ptr<AdmobAd>& ad, std::function<void(const AdmobReward&)> onReward);
    /// The ad on screen, if any.
    std::shared_ptr<AdmobAd> OnScreen() const { return onScreen_; }
    /// Closes the ad on screen; earned: a rewarded ad grants its reward first.
    void Close(bool earned);

    /// Creates a banner view for unit (standard size, bottom of the screen).
    std::shared_ptr<AdmobBannerView> CreateBanner(const std::string& unit);
    /// Banner views created so far.
    int BannersCreated() const { return bannersCreated_; }
    /// The banner views created and not destroyed whose owner still holds them.
    std::vector<std::shared_ptr<AdmobBannerView>> BannerViews() const;
    /// Asks view for its ad as unit's script says.
    void LoadBanner(const std::shared_ptr<AdmobBannerView>& view);

    /// The script of unit (made from the default on first use).
    AdmobUnitScript& Script(const std::string& unit);
    /// The script of units without their own (until scripted, loads never answer).
    AdmobUnitScript defaults;
    /// The initialise answer.
    ScriptedAnswer<ServiceError> initialize;
    /// Adapter states the initialise status lists.
    std::map<std::string, std::string> adapters{{"GADMobileAds", "Ready"}};

  private:
    ServiceHub& hub_;
    bool pauseOnBackground_ = true;
    std::map<std::string, AdmobUnitScript> scripts_;
    std::map<std::string, int> loadCalls_;
    std::shared_ptr<AdmobAd> onScreen_;
    std::function<void(const AdmobReward&)> onScreenReward_;
    int bannersCreated_ = 0;
    std::vector<std::weak_ptr<AdmobBannerView>> banners_;
};

}  // namespace engine::services
